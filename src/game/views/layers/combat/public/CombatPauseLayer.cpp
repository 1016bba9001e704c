/*
 * Builds the shade, the pause screen and the button that leads to it. The choices pass straight to
 * CombatHostLogic, and nothing here stops or resumes the fight by itself. The button callbacks
 * hold the host by reference, so it must outlive these nodes.
 */
#include "game/views/layers/combat/public/CombatPauseLayer.h"

#include "frame/ui/Factories.h"
#include "game/logic/CombatHostLogic.h"
#include "game/views/layers/container/LayerContainer.h"

namespace qm {

CombatShaderLayer::CombatShaderLayer() : Veil(150) {
    // Starts hidden, so the screen can be built together with the battle and shown later.
    setVisible(false);
    blockTouches();
}

CombatPauseLayer::CombatPauseLayer(CombatHostLogic& host) {
    addChoice("combat.pause.exit", {330, 320}, [&host] {
        // The frame is shown again before the host is told to leave.
        layerContainer().showFrame();
        host.fun_ReturnTo();
    });
    addChoice("combat.pause.continue", {630, 320}, [&host] { host.fun_CombatResume(); });
}

void CombatPauseLayer::addChoice(std::string_view textKey, Vec2 place, std::function<void()> chosen) {
    ui::createButton({.norPic = "combat_ui/btn_improve_n.png",
                      .font = {{.txt = zq::text(textKey), .size = 36, .color = COLOR::YELLOW, .stroke = 2}},
                      .pos = place,
                      .parent = this},
                     onRelease(std::move(chosen)));
}

Button& addPauseButton(Node& parent, Vec2 place, CombatHostLogic& host) {
    Button& button = ui::createButton({.stem = "common/btn/battlebtn", .pos = place, .parent = &parent},
                                      onRelease([&host] { host.fun_CombatPause(true); }));
    // A child of the button, so its place is measured from the button and it moves along with it.
    ui::createSprite({.pic = "combat_ui/pause_n.png", .pos = button.size().center(), .parent = &button});
    return button;
}

} // namespace qm
