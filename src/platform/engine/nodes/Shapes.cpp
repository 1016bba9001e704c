#include "platform/engine/nodes/Shapes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"

#include <array>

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

void Veil::draw(Canvas& canvas) {
    const Rect window({}, windowSize());
    const Rect hole = hole_ ? canvas.transform().apply(*hole_).intersection(window) : Rect();
    canvas.setPen({}, canvas.tint());
    if (hole.empty())
        return canvas.fill(window, Color::white());
    for (const Rect& side :
         {Rect(0, 0, window.width, hole.y), Rect(0, hole.top(), window.width, window.top() - hole.top()),
          Rect(0, hole.y, hole.x, hole.height), Rect(hole.right(), hole.y, window.right() - hole.right(), hole.height)})
        canvas.fill(side, Color::white());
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
