/*
 * Two small views: a dialog that names the price of a revival and hands each answer to the
 * callback it was given, and a fixed row of buff pictures.
 */
#include "game/views/layers/combat/pve/CombatReviceLayer.h"

#include "frame/ui/Factories.h"

namespace qm {

CombatReviceLayer::CombatReviceLayer(std::function<void()> giveUp, std::function<void()> revive)
    : WindowDialog({.size = Size{480, 280}, .place = {480, 320}, .closing = Closing::Buttons}) {
    ui::createLabel({.txt = ui::textOf("combat.revive.offer", kPrice),
                     .size = 26,
                     .color = COLOR::FONT1,
                     .dimensions = {400, 0},
                     .align = Align::Center,
                     .pos = {480, 364},
                     .parent = this});
    // Both buttons differ only in text, place and callback. Their x values, 376 and 584, lie 104
    // to either side of the dialog's middle at 480.
    const auto addButton = [this](std::string_view textKey, double x, std::function<void()> tapped) {
        ui::createButton(
            {.stem = "common/btn/a_windowbtn", .font = {{.txt = zq::text(textKey)}}, .pos = {x, 248}, .parent = this},
            onRelease(std::move(tapped)));
    };
    addButton("combat.revive.giveup", 376, std::move(giveUp));
    addButton("combat.revive.accept", 584, std::move(revive));
}

CombatBufferLayer::CombatBufferLayer() {
    constexpr int kPictures = 4;
    constexpr double kPitch = 54;
    setPositionY(558);
    // The pictures stand at x 40, 94, 148 and 202.
    for (int i = 0; i < kPictures; ++i)
        ui::createSprite({.pic = "combat_ui/buff_1.png", .pos = {40 + i * kPitch, 0}, .parent = this});
}

} // namespace qm
