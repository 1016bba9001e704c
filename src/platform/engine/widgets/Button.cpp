/*
 * Swaps a button's picture with its state while its size stays the same. setPictures, setBright
 * and a change of press all end in showState, and draw adds the zoom and the shade.
 */
#include "platform/engine/widgets/Button.h"

namespace qm {
namespace {

constexpr double kPressZoom = 1.08;
constexpr Color kPressShade{210, 210, 210};

} // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPictures(normal, pressed, disabled);
    setCascadeOpacity(true);
    setTouchEnabled(true);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    normal_ = normal;
    pressed_ = pressed.empty() ? normal : pressed;
    disabled_ = disabled.empty() ? normal : disabled;
    // Comes first, so that showState finds the normal picture's size to keep.
    setPicture(normal_);
    showState();
}

void Button::setBright(bool bright) {
    bright_ = bright;
    showState();
}

void Button::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    setBright(enabled);
}

void Button::showState() {
    const Size kept = size();
    setGrey(!bright_ && disabled_ == normal_);
    // The disabled look outranks the pressed one.
    setPicture(!bright_ ? disabled_ : isPressed() ? pressed_ : normal_);
    setSize(kept);
}

void Button::draw(Canvas& canvas) {
    if (isPressed() && bright_) {
        const double zoom = pressZoom_ ? kPressZoom : 1;
        // The shift keeps the middle in place: at full zoom a width of 100 spans -4 to 104.
        canvas.setPen(canvas.transform() * Transform::of(size().center() * (1 - zoom), 0, {zoom, zoom}),
                      pressed_ == normal_ ? canvas.tint() * kPressShade : canvas.tint());
    }
    ImageView::draw(canvas);
}

} // namespace qm
