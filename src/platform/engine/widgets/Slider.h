#pragma once

#include "platform/engine/nodes/Progress.h"

#include <functional>

namespace qm {

/// A track with a bar and a knob that follow the finger from left to right. The knob's height is that of its touches.
class Slider : public Sprite {
public:
    Slider(std::string_view trackPicture, std::string_view barPicture, std::string_view knobPicture);

    double percent() const { return bar_.percent(); }
    /// Tells nobody.
    void setPercent(double percent);

    /// Called after a finger has changed it.
    std::function<void(double percent)> onChange;

private:
    bool grab(const Touch& touch);
    void follow(const Touch& touch);

    Progress& bar_;
    Sprite& knob_;
};

} // namespace qm
