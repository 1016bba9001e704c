#include "frame/base/BaseLayer.h"

#include "frame/base/BaseContainer.h"
#include "frame/base/BaseLogic.h"
#include "frame/base/BaseNetHandle.h"
#include "frame/managers/AudioManager.h"
#include "frame/managers/ContainerManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LayerCacheManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SchedulerManager.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Mailbox.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/native/ui/Wait.h"
#include "util/Log.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace qm {
namespace {

constexpr std::size_t kMebibyte = 1 << 20;
/// Below this, the textures of screens that were left stay cached for the way back.
constexpr std::size_t kTextureBudget = 50 * kMebibyte;

/// A removed screen's nodes, and the textures that they show, are freed after the frame: only then can they be purged.
void trimTextures() {
    Mailbox::fun_Instance().post(gameManager(), [] {
        auto& textures = TextureCache::fun_Instance();
        const std::size_t bytes = textures.bytes();
        cclog(nullptr, "current cacheTextureSize:%.2f", static_cast<double>(bytes) / kMebibyte);
        if (bytes > kTextureBudget)
            textures.purgeUnused();
    });
}

} // namespace

BaseLayer::BaseLayer(const ScreenTraits& traits) : m_sId(traits.id) {
    if (m_sId.empty())
        throw std::invalid_argument("baselayer:自己的ID标识无效");
}

bool BaseLayer::isCurrent() const {
    return gameManager().CurrentLayer == this;
}

void BaseLayer::fun_CloseToMainUiLayer() {
    ContainerManager::fun_Instance().at(Container::ROOT).fun_Show("Main");
}

void BaseLayer::returnTo(std::string name, std::function<void()> back) {
    returnType = std::move(name);
    if (back) {
        returnFunction = std::move(back);
        return;
    }
    returnFunction = [this] {
        playEffect(Effect::CloseButton);
        ContainerManager::fun_Instance().at(Container::ROOT).fun_Show(returnType);
    };
}

void BaseLayer::fun_execInited() {
    cclog(this, "self.mInited = %s", mInited ? "true" : "false");
    if (!mInited)
        fun_Inited();
}

void BaseLayer::fun_ShowTips() {
    if (!uiTipsData.tips.empty())
        fun_Notifier(LOGIC::MENU, LOGIC_ACTION::PushTips, uiTipsData.tips);
}

BaseLayer* BaseLayer::open(const ScreenTraits& traits, const std::function<BaseLayer&()>& build) {
    GameManager& game = gameManager();
    auto& cache = LayerCacheManager::fun_Instance();

    if (BaseLayer* current = game.CurrentLayer.get(); current && current->m_sId == traits.id) {
        if (game.NextLayer && game.NextLayer != current)
            return nullptr; // It is on its way out.
        current->mInited |= traits.initsOnce;
        return traits.nullIfCurrent ? nullptr : current;
    }
    // The first screen of a game scene becomes current without a switch.
    const bool opensScene = !game.CurrentLayer;
    if (!opensScene && !maySwitch())
        return nullptr;

    if (BaseLayer* hidden = traits.cached ? cache.fun_poll(traits.id) : nullptr) {
        hidden->mInited |= traits.initsOnce;
        return hidden->fun_loading(traits.cachedTag.value_or(traits.tag)) ? hidden : nullptr;
    }

    BaseLayer& screen = build();
    // Asked again, because a constructor may itself have started a switch.
    if (!opensScene && !maySwitch()) {
        screen.removeFromParent();
        return nullptr;
    }
    screen.removeForgottenTwins();
    if (traits.cached)
        cache.fun_offer(screen);
    if (opensScene) {
        game.CurrentLayer = screen;
    } else if (!screen.fun_loading(traits.tag)) {
        screen.removeFromParent();
        return nullptr;
    }
    return &screen;
}

/// A screen that stayed hidden but is not, or no longer, in the cache would otherwise pile up beside its successors.
void BaseLayer::removeForgottenTwins() {
    for (Node* sibling : parent()->children()) {
        if (sibling != this && typeid(*sibling) == typeid(*this) && !static_cast<BaseLayer*>(sibling)->isCurrent())
            sibling->removeFromParent();
    }
}

bool BaseLayer::maySwitch() {
    const GameManager& game = gameManager();
    return game.CurrentLayer && !game.NextLayer && game.CurrentLayer->fun_CanExit();
}

bool BaseLayer::fun_loading(int tag) {
    cclog(this, "fun_loading:%s", m_sId);
    if (isCurrent() || !maySwitch())
        return false;

    mLayerTag = tag;
    ui::wait::lock();
    tutorial().close_newer();
    setVisible(false);
    gameManager().NextLayer = *this;

    BaseLayer& leaving = *gameManager().CurrentLayer;
    if (!guarded([&] { leaving.fun_exit(tag); }))
        leaving.fun_onExitActionWith();
    return true;
}

void BaseLayer::fun_exit(int) {
    fun_onExitActionWith();
}

void BaseLayer::fun_onExitAction(double delay) {
    scheduler::performWithDelayGlobal(
        *this, [this] { fun_onExitActionWith(); }, delay);
}

void BaseLayer::fun_onExitActionWith() {
    GameManager& game = gameManager();
    if (!isCurrent() || game.NextLayer == this)
        return;
    if (!game.NextLayer) {
        // The next screen was removed during the exit step, so this one stays.
        ui::wait::unlock();
        return;
    }
    fun_unloading();
    game.CurrentLayer = game.NextLayer;
    game.CurrentLayer->enter();
}

void BaseLayer::fun_unloading() {
    cclog(this, "fun_unloading:%s", m_sId);
    if (!mIsRemove) {
        setVisible(false);
        return;
    }
    // Kept in the cache, a screen without a parent would be switched to again and never be seen.
    LayerCacheManager::fun_Instance().fun_remove(m_sId);
    if (!parent()) {
        cclog(this, "本层未获取到父层");
        return;
    }
    removeFromParent();
    trimTextures();
}

void BaseLayer::enter() {
    setVisible(true);
    const bool entered = guarded([this] {
        fun_ShowTips();
        fun_enter(mLayerTag);
    });
    if (!entered)
        fun_onEnterActionWith();
}

void BaseLayer::leaveIfRefused(const SentRequest& sent) {
    sent.onRefused(*this, [this] {
        refused_ = true;
        leaveAfterRefusal();
    });
}

void BaseLayer::leaveAfterRefusal() {
    if (!refused_ || !isCurrent() || gameManager().NextLayer)
        return;
    refused_ = false;
    // Leaving replaces this screen, which may be halfway through its entering: the leave waits for the next frame.
    scheduler::performWithDelayGlobal(
        *this,
        [this] {
            if (!isCurrent() || gameManager().NextLayer)
                return;
            if (returnFunction)
                returnFunction();
            else
                fun_CloseToMainUiLayer();
        },
        0);
}

void BaseLayer::fun_enter(int) {
    fun_onEnterActionWith();
}

void BaseLayer::fun_onEnterAction(double delay) {
    scheduler::performWithDelayGlobal(
        *this,
        [this] {
            cclog(this, "callEnterAction");
            fun_onEnterActionWith();
        },
        delay);
}

void BaseLayer::fun_onEnterActionWith() {
    if (gameManager().NextLayer != this)
        return;
    gameManager().NextLayer.reset();
    ui::wait::unlock();
    leaveAfterRefusal();
}

} // namespace qm
