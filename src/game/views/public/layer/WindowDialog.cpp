#include "game/views/public/layer/WindowDialog.h"

#include "frame/managers/AudioManager.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {

WindowDialog::WindowDialog(Look look, std::function<void()> close) : close_(std::move(close)) {
    add<Veil>(look.veil);
    TouchListener& touches = blockTouches();
    if (look.closing != Closing::Buttons) {
        touches.ended = [this, sound = look.sound](const Touch&) {
            if (sound)
                playEffect(Effect::CloseButton);
            this->close();
        };
    }
    window_ = ui::addWindow(*this, look.picture, look.size);
    window_->setPosition(look.place);
    window_->setTouchEnabled(look.closing != Closing::Anywhere);
}

void WindowDialog::close() {
    if (close_)
        close_();
    else
        removeFromParent();
}

} // namespace qm
