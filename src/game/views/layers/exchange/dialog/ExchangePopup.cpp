#include "game/views/layers/exchange/dialog/ExchangePopup.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/engine/widgets/ImageView.h"

namespace qm {
namespace {

/// Below the heads-up bar.
constexpr Vec2 kMiddle{480, 292};

} // namespace
ExchangePopup::ExchangePopup() {
    ui::addCover(*this, [this] {
        playEffect(Effect::CloseButton);
        closedByMask();
        close_Layer();
    });
    window_ = ui::addWindow(*this, "common/window_bg2.png", kWindow);
    window_->setPosition(kMiddle);
}

Vec2 ExchangePopup::at(Vec2 inWindow) {
    return kMiddle - Vec2(kWindow.width / 2, kWindow.height / 2) + inWindow;
}

} // namespace qm
