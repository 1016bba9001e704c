/*
 * Draws particle bursts for touches and sends a heartbeat when a touch ends. While the network
 * manager's stop flag is set, a new touch brings up the restart dialog and draws nothing.
 */
#include "game/views/layers/container/TouchEffectLayer.h"

#include "frame/managers/NetHandleManager.h"
#include "game/views/public/layer/DialogLayer.h"
#include "platform/engine/animation/Particles.h"
#include "platform/zq/InstructionControl.h"
#include "platform/zq/LanguageProperties.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr int kTapBurst = 1;
constexpr int kTrailBurst = 2;
constexpr int kMovesPerBurst = 4;

} // namespace

TouchEffectLayer::TouchEffectLayer()
    : listener(listenTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                              .moved = [this](const Touch& touch) { touchMoved(touch); },
                              .ended = [](const Touch&) { zq::InstructionControl::fun_Instance().sendHeart(); }})) {}

bool TouchEffectLayer::touchBegan(const Touch& touch) {
    if (NetHandleManager::fun_Instance().appStop) {
        appStop();
        return false;
    }
    showBurst(kTapBurst, touch);
    return true;
}

void TouchEffectLayer::touchMoved(const Touch& touch) {
    // Every fourth move draws a burst. The count is not reset when a touch begins: after a drag of
    // three moves, the first move of the next one draws.
    moveCount = (moveCount + 1) % kMovesPerBurst;
    if (moveCount == 0)
        showBurst(kTrailBurst, touch);
}

void TouchEffectLayer::showBurst(int number, const Touch& touch) {
    // The touch is converted to this layer's coordinates before the burst is placed. Each burst
    // removes itself when finished, or they would pile up for as long as the scene lives.
    addAt<Particles>(toLocal(touch.location), fmt::format("particles/Burst{}.plist", number))
        .setRemoveWhenFinished(true);
}

void TouchEffectLayer::appStop() {
    DialogLayer::createOnScene().initRestart(zq::text("sys.time.out"));
}

} // namespace qm
