/*
 * Builds a confirm box in two steps: the constructor makes the mask and the panel, and init adds
 * the message and one or two buttons. Each button goes through addButton, which plays a sound,
 * runs the callback if there is one and then removes the dialog. A tap on the mask follows its own
 * path and runs neither callback.
 */
#include "game/views/public/layer/CommonConfirmLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/core/Diagnostics.h"
#include "platform/engine/nodes/Shapes.h"

#include <tuple>

namespace qm {
namespace {

constexpr Vec2 kMiddle = kDesignSize.center();
constexpr double kFontSize = 25;
constexpr double kTextWidth = 430;

} // namespace

CommonConfirmLayer::CommonConfirmLayer() {
    auto& mask = add<Veil>(ui::kDimOpacity);
    mask.setName("mask");
    mask.blockTouches().ended = [this](const Touch&) {
        playEffect(Effect::CloseButton);
        // The sound plays even when the tap does not close the dialog. Until init sets maskClose_,
        // no tap here closes it.
        if (maskClose_)
            removeFromParent();
    };
    bg = ui::addWindow(*this, ui::kWindowPicture);
    bg->setPosition(kMiddle);
}

CommonConfirmLayer& CommonConfirmLayer::init(std::string_view text, std::function<void()> okFunc,
                                             ConfirmOptions options) {
    namespace place = ui::WindowPlace;
    const bool withCancel = options.type == ConfirmType::OkCancel;
    // An explicit choice wins; otherwise Ok gives true and OkCancel gives false, so a two-button
    // question needs a button.
    maskClose_ = options.maskClose.value_or(!withCancel);

    // A message of several lines reads from the left; a short one stands in the middle.
    message = ui::addWindowMessage(*this, text, kFontSize, kTextWidth, kMiddle + place::message,
                                   options.msgMultiLine ? Align::Left : Align::Center);

    btnOk = addButton(options.btnOkText.empty() ? zq::text("lchar_que_ding") : options.btnOkText,
                      withCancel ? place::rightButton : place::onlyButton, Effect::NormalCommit, std::move(okFunc));
    btnOk->setName("ok");
    if (withCancel) {
        btnCancel = addButton(options.btnCancelText.empty() ? zq::text("common_quxiao") : options.btnCancelText,
                              place::leftButton, Effect::CloseButton, std::move(options.cancelFunc));
        btnCancel->setName("cancel");
    }
    return *this;
}

Button& CommonConfirmLayer::addButton(std::string_view caption, Vec2 place, std::string_view sound,
                                      std::function<void()> callback) {
    // The sound is captured as a view, so its characters must outlive the button.
    return ui::addWindowButton(*this, caption, kMiddle + place,
                               onRelease([this, sound, callback = std::move(callback)] {
                                   playEffect(sound);
                                   // The outcome of the guarded callback is dropped: the dialog is
                                   // removed whatever it reports. The callback runs while the
                                   // dialog is still in place.
                                   if (callback)
                                       std::ignore = guarded(callback);
                                   removeFromParent();
                               }));
}

} // namespace qm
