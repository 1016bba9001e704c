/*
 * Places a message box at the window's middle and sends every way of closing it through one path.
 * A button or a touch beside the panel calls requestClose, which starts a short timer; fun_close
 * then asks the listener for a verdict and removes the dialog unless told to stay. One of the init
 * methods must run after creation, since it sets the listener and makes the label and buttons.
 */
#include "game/views/public/layer/DialogLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Timers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/nodes/Shapes.h"

#include <stdexcept>
#include <tuple>

namespace qm {
namespace {

constexpr int kOnScene = 5;
constexpr int kAboveAll = 1235;
constexpr double kCloseDelay = 0.03;
constexpr double kFontSize = 28;
constexpr double kTextWidth = 450;

} // namespace

DialogLayer& DialogLayer::create() {
    DialogContainer* container = findDialogContainer();
    return container ? createIn(*container, 0) : createOnScene();
}

DialogLayer& DialogLayer::createOnScene() {
    Scene* scene = Engine::fun_Instance().scene();
    if (!scene)
        throw std::logic_error("a dialog needs a running scene");
    return createIn(*scene, kOnScene);
}

DialogLayer& DialogLayer::createIn(Node& parent, int z) {
    // The window's middle becomes the dialog's origin, which kDialogFrame and the WindowPlace
    // offsets are measured from.
    auto& dialog = parent.addAt<DialogLayer>(parent.toLocal(windowSize().center()));
    dialog.setZOrder(z);
    return dialog;
}

DialogLayer::DialogLayer() : touches_(blockTouches()) {
    add<Veil>(ui::kDimOpacity);
    ui::addWindowPicture(*this, ui::kWindowPicture);
    touches_.began = [this](const Touch& touch) {
        // Reacts as the touch begins, not on release. Once insist has set needReset_, only the
        // buttons can close the dialog.
        if (!needReset_ && !ui::kDialogFrame.contains(toLocal(touch.location)))
            requestClose(Result::Cancel);
        return true;
    };
}

void DialogLayer::init(std::string_view text, bool twoButtons, Listener listener) {
    using namespace ui::WindowPlace;
    listener_ = std::move(listener);
    // insist has to follow init: this line would undo its flag, and btnOk does not exist before.
    needReset_ = false;
    lbl = ui::addWindowMessage(*this, text, kFontSize, kTextWidth, message, Align::Left);
    btnOk = ui::addWindowButton(*this, zq::text("common_qiding"), twoButtons ? rightButton : onlyButton,
                                onRelease([this] { requestClose(Result::Ok); }));
    if (twoButtons) {
        btnCancel = ui::addWindowButton(*this, zq::text("char_qu_xiao"), leftButton,
                                        onRelease([this] { requestClose(Result::Cancel); }));
    }
}

void DialogLayer::init2(std::string_view text, bool twoButtons, Listener listener, bool centred) {
    init(text, twoButtons, std::move(listener));
    if (centred)
        lbl->setAlignment(Align::Center);
}

void DialogLayer::initRestart(std::string_view text) {
    init(text, false, [](Result) {
        gameManager().restartGame();
        // The dialog stays up after asking for the restart instead of removing itself.
        return kStayOpen;
    });
    fun_BtnOkTextWithExit();
}

void DialogLayer::insist(std::string_view okTextKey) {
    btnOk->lbl->setText(zq::text(okTextKey));
    needReset_ = true;
    setZOrder(kAboveAll);
}

void DialogLayer::requestClose(Result result) {
    // In real time: a server error may come while a battle is paused.
    if (!std::exchange(closing_, true))
        Timers::fun_Instance().after(
            *this, kCloseDelay, [this, result] { fun_close(result); }, Pace::Real);
}

void DialogLayer::fun_close(Result result) {
    // Cleared so that a dialog whose listener answers StayOpen can take another button press.
    closing_ = false;
    playEffect(Effect::CloseButton);
    touches_.enabled = false;
    // Close is the starting value, so a listener that fails before giving a verdict still lets the
    // dialog go.
    Verdict verdict = Verdict::Close;
    std::ignore = guarded([&] { verdict = listener_(result); });
    if (verdict == Verdict::Close)
        removeFromParent();
}

} // namespace qm
