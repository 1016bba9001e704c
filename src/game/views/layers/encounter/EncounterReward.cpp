#include "game/views/layers/encounter/EncounterReward.h"

#include "frame/ui/Factories.h"
#include "game/views/layers/ladder/LadderWindow.h"

namespace qm {
namespace {

constexpr double kMargin = 40;

} // namespace

EncounterReward::EncounterReward() {
    Node& window = addLadderWindow(*this, "shake.rewardsummry_title");
    ui::createSprite(
        {.pic = "combat_ui/line.png", .pos = {kLadderWindow.width / 2, kLadderWindow.height - 64}, .parent = &window});
    ui::createLabel({.language = "shake.reward.rule",
                     .size = 20,
                     .color = COLOR::FONT4,
                     .anchor = Anchor::left,
                     .pos = {kMargin, kLadderWindow.height - 96},
                     .parent = &window});
    // Anchored at its top, so that a long text runs downwards.
    ui::createLabel({.language = "shake.rule.content",
                     .size = 18,
                     .color = COLOR::FONT1,
                     .dimensions = {kLadderWindow.width - 2 * kMargin, 0},
                     .anchor = Anchor::topLeft,
                     .pos = {kMargin, kLadderWindow.height - 120},
                     .parent = &window});
}

} // namespace qm
