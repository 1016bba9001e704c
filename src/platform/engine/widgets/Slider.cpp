/*
 * Turns the finger's place along the track into a percentage that the bar stores, and places the
 * knob from the value read back from the bar.
 */
#include "platform/engine/widgets/Slider.h"

namespace qm {

Slider::Slider(std::string_view trackPicture, std::string_view barPicture, std::string_view knobPicture)
    : Sprite(trackPicture), bar_(addAt<Progress>(size().center(), barPicture)), knob_(add<Sprite>(knobPicture)) {
    setPercent(0);
    listenTouches({.began = [this](const Touch& touch) { return grab(touch); },
                   .moved = [this](const Touch& touch) { follow(touch); },
                   .swallow = true});
}

void Slider::setPercent(double percent) {
    bar_.setPercent(percent);
    knob_.setPosition(size().at({bar_.percent() / 100, 0.5}));
}

bool Slider::grab(const Touch& touch) {
    // The knob's box counts too, as it may stick out of the track.
    if (!localBounds().united(knob_.boundingBox()).contains(toLocal(touch.location)))
        return false;
    follow(touch);
    return true;
}

void Slider::follow(const Touch& touch) {
    const double before = percent();
    // A finger at 50 on a track 200 wide gives 25.
    setPercent(toLocal(touch.location).x / size().width * 100);
    if (onChange && percent() != before)
        onChange(percent());
}

} // namespace qm
