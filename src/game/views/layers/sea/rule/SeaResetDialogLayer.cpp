/*
 * Lays out the question and its two buttons, and leaves both the reset and the closing to the
 * callbacks of its owner.
 */
#include "game/views/layers/sea/rule/SeaResetDialogLayer.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

/// A little below the middle of the screen, round which the dialog is laid out.
constexpr Vec2 kWindowPlace{0, -10};

constexpr double kMessageWidth = 440;
constexpr Vec2 kMessage{0, 40};

} // namespace

// `close` is copied to the window and to both buttons, as each of the three may have to call it;
// `startReset` has a single user and is moved there.
SeaResetDialogLayer::SeaResetDialogLayer(std::function<void()> startReset, std::function<void()> close)
    : WindowDialog({.picture = ui::kWindowPicture, .place = kWindowPlace, .sound = false}, close) {
    ui::addWindowMessage(*this, zq::text("sea.reset.info"), 26, kMessageWidth, kMessage);
    ui::addWindowButton(*this, zq::text("common_quxiao"), ui::WindowPlace::leftButton, onRelease(close));
    ui::addWindowButton(*this, zq::text("combat.pause.continue"), ui::WindowPlace::rightButton,
                        onRelease([startReset = std::move(startReset), close] {
                            // The reset is asked for before closing, since closing may take away
                            // the dialog and this button with it.
                            startReset();
                            close();
                        }));
}

} // namespace qm
