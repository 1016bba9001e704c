/*
 * Sets up a veil that blocks touches and a window over it, and binds closing to the start or the
 * end of a touch on the veil, or to neither. Whichever is bound ends in `close`.
 */
#include "game/views/public/layer/WindowDialog.h"

#include "frame/managers/AudioManager.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {

WindowDialog::WindowDialog(Look look, std::function<void()> close) : close_(std::move(close)) {
    TouchListener& touches = add<Veil>(look.veil).blockTouches();
    if (look.closing == Closing::PressBeside) {
        touches.began = [this, sound = look.sound](const Touch&) {
            // A second touch during the delay must not schedule another close.
            if (!isRunning(closing_)) {
                closing_ = run(act::sequence({act::delay(ui::kCloseDelay), act::call([this, sound] {
                                                  if (sound)
                                                      playEffect(Effect::CloseButton);
                                                  // The constructor's parameter `close` hides the
                                                  // method of that name, hence `this->`.
                                                  this->close();
                                              })}));
            }
            return true;
        };
    } else if (look.closing != Closing::Buttons) {
        touches.ended = [this, sound = look.sound](const Touch&) {
            if (sound)
                playEffect(Effect::CloseButton);
            this->close();
        };
    }
    window_ = ui::addWindow(*this, look.picture, look.size);
    window_->setPosition(look.place);
    // A window that keeps its touches lets only those beside it close the dialog.
    window_->setTouchEnabled(look.closing != Closing::Anywhere);
}

void WindowDialog::close() {
    // With a callback given, nothing here removes the dialog; that is left to the callback.
    if (close_)
        close_();
    else
        removeFromParent();
}

} // namespace qm
