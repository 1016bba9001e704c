/*
 * Shows how a sea fight ended and leads out of the fight container. The constructor builds what
 * all outcomes share, and initLayer adds the page for the result to content_. It also stores the
 * return screen and the post, which the buttons need, so it must run before the player can tap.
 * Both ways out call updateMap first, which looks up the waiting map by returnType; next then goes
 * back to that screen, while jumpTo drops it. SeaWinLayer is the page of a win.
 */
#include "game/views/layers/sea/result/SeaResultUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LayerCacheManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/BattleFiles.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/container/UIContainer.h"
#include "game/views/layers/sea/main/SeaUILayer.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/public/node/CardSprite.h"
#include "platform/engine/nodes/Shapes.h"
#include "rules/tables/CardRows.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kBack{916, 606};
constexpr Vec2 kNextAfterWin{898, 76};
constexpr Vec2 kNextAfterLoss = kNextAfterWin - Vec2(40, 3);
constexpr Vec2 kBanner{480, 530};
constexpr double kFadeSeconds = 1.5;

constexpr Vec2 kVictory{0, 110};
constexpr Vec2 kCards{0, -40};
constexpr int kCardsInRow = 6;
constexpr double kCardPitch = 88;
constexpr double kRowPitch = 80;
constexpr double kFirstCardX = -203;
constexpr double kCardsDelay = 0.5;

} // namespace

SeaResultUILayer::SeaResultUILayer() : BaseLayer(kScreen), content_(add()) {
    layerContainer().showFrame();
    ui::addBackdrop(*this, "ladder_ui/rankwar_bg.jpg").setZOrder(-2);
    add<Veil>(kResultPageDimming).setZOrder(-1);
    ui::createButton(
        {.norPic = "top_ui/backtomain_n.png", .selPic = "top_ui/backtomain_s.png", .pos = kBack, .parent = this},
        onRelease([this] {
            playEffect(Effect::CloseButton);
            jumpTo("Main");
        }));
    fun_ShowNewer();
}

void SeaResultUILayer::initLayer(std::string returnScreen, int postId, int result,
                                 const std::vector<SeaResultCard>& cards) {
    setReturnType(std::move(returnScreen));
    postId_ = postId;
    result_ = result;
    if (result == 2) {
        content_.addAt<SeaWinLayer>(kDesignSize.center(), cards);
        return addNextButton(kNextAfterWin);
    }
    // A time-up shares this page with a loss, although passed() counts it with the wins and the
    // map moves on.
    content_.addAt<Sprite>(kBanner, result == 3 ? "combat_ui/timeup_t.png" : "combat_ui/faile_t.png");
    addWaysToImprove(content_, [this](std::string_view screen) { jumpTo(screen); });
    addNextButton(kNextAfterLoss);
}

void SeaResultUILayer::addNextButton(Vec2 place) {
    Button& button = ui::createButton({.norPic = "combat_ui/next_section.png", .pos = place, .parent = &content_},
                                      onRelease([this] { next(); }));
    button.setOpacity(0);
    button.run(act::fadeIn(kFadeSeconds));
}

void SeaResultUILayer::updateMap() const {
    if (!passed())
        return;
    // The cast is null if nothing waits under that name or if it is not the map; there is then
    // nothing to move.
    if (auto* map = dynamic_cast<SeaUILayer*>(LayerCacheManager::fun_Instance().fun_poll(returnType)))
        map->openNextPost(postId_);
}

void SeaResultUILayer::next() {
    // The map is moved on before the container is left, so that it already stands at the next post
    // when it appears.
    updateMap();
    fightContainer().leave(returnType);
}

void SeaResultUILayer::jumpTo(std::string_view screen) {
    updateMap();
    // If leaving fails and this screen is still the current one, the player stays here and the map
    // must be kept for the next button.
    if (!fightContainer().leave(screen) && isCurrent())
        return;
    // The map, kept hidden for the way back, would otherwise live on unseen.
    auto& cache = LayerCacheManager::fun_Instance();
    // The pointer is fetched before the entry is removed, since the cache could not find the map
    // by name afterwards. Taking it out of the cache does not replace detaching it from its
    // parent.
    BaseLayer* map = cache.fun_poll(returnType);
    cache.fun_remove(returnType);
    if (map)
        map->removeFromParent();
}

SeaWinLayer::SeaWinLayer(const std::vector<SeaResultCard>& cards) {
    const display::FrameRun victory{
        .folder = kOtherEffectFolder, .prefix = "combat_win", .count = 10, .delay = 0.05, .pos = kVictory};
    // The animation may be null, in which case the page shows the cards alone. The order of 1
    // keeps the frames above the cards, although those are added later.
    if (Sprite* animation = display::startAnimationNoScale(*this, victory))
        animation->setZOrder(1);
    Node& group = addRisingGroup(*this, kCards, kCardsDelay);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const SeaResultCard& fighter = cards[index];
        // Rows fill from the left and grow downwards. Index 7 gives row 1 and column 1, so x =
        // -203 + 88 = -115 and y = -80.
        const int row = static_cast<int>(index) / kCardsInRow;
        const int column = static_cast<int>(index) % kCardsInRow;
        auto& card = group.addAt<CardSprite>({kFirstCardX + column * kCardPitch, -row * kRowPitch});
        card.setCascadeOpacity(true);
        // A fighter without card data gets no picture, but keeps his place and his health bar.
        if (fighter.cardData)
            card.initCardWithId(fighter.cardData->sysId);
        // Health below 0 is shown as 0: a fighter left at -35 of 200 appears as 0 of 200.
        card.initHp(std::max(fighter.blood, 0.0), fighter.maxBlood);
    }
}

} // namespace qm
