#include "platform/engine/nodes/Shapes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace qm {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, kDesignSize) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setSize(size);
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fill(localBounds(), Color::white());
}

namespace {

/// Fills the window but the hole, in window coordinates, with the pen's tint.
void fillAround(Canvas& canvas, const Rect& hole) {
    const Rect window({}, windowSize());
    canvas.setPen({}, canvas.tint());
    if (hole.empty())
        return canvas.fill(window, Color::white());
    for (const Rect& side :
         {Rect(0, 0, window.width, hole.y), Rect(0, hole.top(), window.width, window.top() - hole.top()),
          Rect(0, hole.y, hole.x, hole.height), Rect(hole.right(), hole.y, window.right() - hole.right(), hole.height)})
        canvas.fill(side, Color::white());
}

} // namespace

void Veil::draw(Canvas& canvas) {
    const Rect window({}, windowSize());
    // One that a container clips to the design area counts too, for the frames cover the margins all the same; one
    // clipped to a part of it, as within a list, does not.
    const Rect reach = canvas.clip().intersection(window);
    if (!shadeOnly_ && reach.width >= kDesignSize.width && reach.height >= kDesignSize.height)
        canvas.addVeil(canvas.tint().a / 255.0);
    fillAround(canvas, hole_ ? canvas.transform().apply(*hole_).intersection(window) : Rect());
}

void MarginVeil::draw(Canvas& canvas) {
    const auto alpha = static_cast<std::uint8_t>(std::lround(255 * canvas.veiled()));
    if (alpha == 0)
        return;
    const Rect designArea = canvas.transform().apply(Rect({}, kDesignSize));
    canvas.setPen({}, Color::black().withAlpha(alpha));
    fillAround(canvas, designArea);
}

void LineNode::draw(Canvas& canvas) {
    constexpr int kCapCorners = 7;
    std::array<Canvas::Corner, 2 * kCapCorners> outline;
    for (const Segment& segment : segments_) {
        const Vec2 along = segment.to - segment.from;
        const double heading = std::atan2(along.y, along.x);
        for (int i = 0; i < kCapCorners; ++i) {
            const double angle = heading + toRadians(180.0 * i / (kCapCorners - 1) - 90);
            const Vec2 spoke = Vec2(std::cos(angle), std::sin(angle)) * segment.radius;
            outline[i].point = segment.to + spoke;
            outline[kCapCorners + i].point = segment.from - spoke;
        }
        canvas.fan(nullptr, outline, segment.color);
    }
}

} // namespace qm
