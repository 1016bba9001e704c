#pragma once

#include "platform/engine/nodes/Sprite.h"

#include <optional>

namespace qm {

/// A picture that takes any size and keeps its corners. Set the size after the picture.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    /// `capInsets` is the part that stretches, in pixels from the picture's top left; by default its middle third.
    NineSlice(std::string_view path, Size size, std::optional<Rect> capInsets = {});

    void setCapInsets(std::optional<Rect> capInsets) { capInsets_ = capInsets; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::optional<Rect> capInsets_;
};

} // namespace qm
