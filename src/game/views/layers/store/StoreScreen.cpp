/*
 * Gives the store screens their common look and their way to other screens. The base constructor
 * adds the backdrop and then the frame, so both are in place before a subclass adds its own
 * content.
 */
#include "game/views/layers/store/StoreScreen.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/container/RootContainerLayer.h"

namespace qm {
namespace {

constexpr Vec2 kFrameMiddle{480, 290};
constexpr Vec2 kCornerButton{772, 60};

} // namespace

StoreScreen::StoreScreen(const ScreenTraits& traits) : BaseTitleBodyLayer(traits) {
    ui::addBackdrop(*this, kBackdrop);
    addAt<Sprite>(kFrameMiddle, "store_ui/shop_bg.png");
}

// The caption is a text key that is looked up here, so callers pass the key and not the translated
// text. Every such button has the same place, which leaves room for one on a screen.
void StoreScreen::addCornerButton(std::string_view captionKey, std::function<void()> onTap) {
    ui::createButton({.norPic = "ladder_ui/windowbtn_n.png",
                      .selPic = "ladder_ui/windowbtn_s.png",
                      .font = {{.txt = zq::text(captionKey), .color = COLOR::WHITE, .pos = {0, 2}, .stroke = 2}},
                      .pos = kCornerButton,
                      .parent = this},
                     onRelease(std::move(onTap)));
}

void leadTo(std::string_view screen) {
    playEffect(Effect::NormalCommit);
    rootContainer().fun_Show(screen);
}

} // namespace qm
