/*
 * Puts a veil, a picture, a title and a close button straight into the parent, with no node of its
 * own. The caller's `close` decides what closing means.
 */
#include "game/views/layers/login/LoginBoard.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "platform/engine/nodes/Shapes.h"

#include <utility>

namespace qm {

void addLoginBoard(Node& parent, std::string_view picture, std::string_view titleKey, std::function<void()> close) {
    parent.add<Veil>(150);
    // The title and the button are placed from the picture's edges, so boards of different sizes
    // need no numbers of their own.
    const Rect board = ui::createSprite({.pic = picture, .parent = &parent}).boundingBox();
    ui::createLabel({.language = titleKey,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT7,
                     .stroke = 2,
                     .pos = board.at(Anchor::top) - Vec2(0, 32),
                     .parent = &parent});
    ui::createButton({.norPic = "common/a_windowclose_n.png",
                      .selPic = "common/a_windowclose_s.png",
                      .pos = board.at(Anchor::topRight) - Vec2(20, 40),
                      .parent = &parent,
                      .z = 1},
                     onRelease([close = std::move(close)] {
                         playEffect(Effect::FunctionButton);
                         // Comes last, since closing may remove the parent and this button with
                         // it.
                         close();
                     }));
}

} // namespace qm
