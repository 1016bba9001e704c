/*
 * Makes reel symbols and gives them their way in and out, both half a second long.
 */
#include "game/views/layers/lottery/SlotIcon.h"

#include "game/data/lottery/TigerMainInfo.h"
#include "util/Format.h"

namespace qm {
namespace {

constexpr double kFadeSeconds = 0.5;

} // namespace

SlotIcon::SlotIcon(int symbol) : Sprite(ReelStrip::has(symbol) ? formatText("lottery_ui/%s.png", symbol) : "") {
    setScale(0.6);
}

// The icon removes itself at the end, so the caller must not use it afterwards.
void SlotIcon::remove_FadeOut() {
    using namespace act;
    run(sequence({parallel({fadeOut(kFadeSeconds), scaleTo(kFadeSeconds - 0.1, 1.2)}), remove()}));
}

void act_FadeIn(Node& node, int fromOpacity) {
    node.setOpacity(fromOpacity);
    node.run(act::fadeTo(kFadeSeconds, 255));
}

} // namespace qm
