/*
 * Fills a window dialog with a title, a line, a heading and the text of the encounter's rules.
 * Everything is placed once, in the constructor, by its distance from the top of the window.
 */
#include "game/views/layers/encounter/EncounterReward.h"

#include "frame/ui/Factories.h"

namespace qm {
namespace {

/// The wide window, 640 x 540, its top clear of the heads-up bar.
constexpr Size kWindow{640, 540};
constexpr Vec2 kPlace{480, 296};
// Kept free on both sides of the rules, which leaves them 640 - 2 * 40 = 560 to wrap in.
constexpr double kMargin = 40;

} // namespace

EncounterReward::EncounterReward() : WindowDialog({.picture = ui::kWideWindowPicture, .place = kPlace}) {
    // Positions are worked out from `kWindow`, not measured from the picture, so the two must
    // agree in size.
    Node& inside = window();
    ui::createLabel({.language = "shake.rewardsummry_title",
                     .size = 30,
                     .color = COLOR::FONT4,
                     .pos = {kWindow.width / 2, kWindow.height - 40},
                     .parent = &inside});
    ui::createSprite({.pic = "combat_ui/line.png", .pos = {kWindow.width / 2, kWindow.height - 72}, .parent = &inside});
    // The heading stands at y 540 - 104 = 436, and the rules start below it at 540 - 128 = 412.
    ui::createLabel({.language = "shake.reward.rule",
                     .size = 20,
                     .color = COLOR::FONT4,
                     .anchor = Anchor::left,
                     .pos = {kMargin, kWindow.height - 104},
                     .parent = &inside});
    // Anchored at its top, so that a long text runs downwards.
    ui::createLabel({.language = "shake.rule.content",
                     .size = 18,
                     .color = COLOR::FONT1,
                     .dimensions = {kWindow.width - 2 * kMargin, 0},
                     .anchor = Anchor::topLeft,
                     .pos = {kMargin, kWindow.height - 128},
                     .parent = &inside});
}

} // namespace qm
