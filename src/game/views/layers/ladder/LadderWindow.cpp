#include "game/views/layers/ladder/LadderWindow.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {

Node& addLadderWindow(Layer& panel, std::string_view titleKey) {
    ui::addCover(panel, [&panel] {
        playEffect(Effect::CloseButton);
        panel.removeFromParent();
    });
    // Taps on the window stay there; those beside it reach the cover, which closes the panel.
    Node& window = ui::addWindow(panel, ui::kWindowPicture, kLadderWindow);
    window.setPosition(kDesignSize.center());
    ui::createLabel({.language = titleKey,
                     .size = 28,
                     .color = COLOR::FONT4,
                     .pos = {kLadderWindow.width / 2, kLadderWindow.height - 36},
                     .parent = &window});
    return window;
}

} // namespace qm
