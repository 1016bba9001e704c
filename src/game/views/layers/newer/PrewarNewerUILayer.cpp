/*
 * Sets up a new player's first screen from a backdrop, a title and the role creation form, which
 * does all the further work.
 */
#include "game/views/layers/newer/PrewarNewerUILayer.h"

#include "frame/managers/GameManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/newer/CreateRoleUILayer.h"

namespace qm {

PrewarNewerUILayer::PrewarNewerUILayer() {
    setPosition(gameManager().margins());
    ui::addBackdrop(*this, "loading/loading_bg.jpg");
    ui::createLabel({.txt = zq::text("newer.prewar.title"),
                     .size = 50,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT7,
                     .stroke = 3,
                     .pos = {480, 592},
                     .parent = this,
                     .z = 1});
    // The form lays itself out around its own origin, so that origin goes to the middle of the
    // design area.
    addAt<CreateRoleUILayer>(kDesignSize.center());
}

} // namespace qm
