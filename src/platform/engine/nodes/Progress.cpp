/*
 * Draws the share of a sprite that the percentage asks for, as a bar from one side or as a sector
 * around the middle. Node and picture are cut at the same fractions, so the visible part isn't
 * squeezed. At 0 nothing is drawn, and at 100 the plain sprite.
 */
#include "platform/engine/nodes/Progress.h"

#include <array>

namespace qm {

void Progress::draw(Canvas& canvas) {
    const double share = percent_ / 100;
    if (share == 0 || !drawnTexture())
        return;
    if (share == 1)
        return Sprite::draw(canvas);
    switch (fill_) {
    case Fill::FromLeft:
        return drawBar(canvas, {0, 0}, {share, 1});
    case Fill::FromRight:
        return drawBar(canvas, {1 - share, 0}, {1, 1});
    case Fill::FromBottom:
        return drawBar(canvas, {0, 0}, {1, share});
    case Fill::FromTop:
        // Fractions count from the bottom left: a share of 0.25 covers the heights from 0.75 to 1.
        return drawBar(canvas, {0, 1 - share}, {1, 1});
    case Fill::Clockwise:
        return drawSector(canvas, 1);
    case Fill::Anticlockwise:
        return drawSector(canvas, -1);
    }
}

void Progress::drawBar(Canvas& canvas, Vec2 from, Vec2 to) const {
    const auto partOf = [&](Size whole) {
        const Vec2 extent = whole.at(to - from);
        return Rect(whole.at(from), {extent.x, extent.y});
    };
    drawPart(canvas, partOf(size()), partOf(frame().rect.size()));
}

void Progress::drawSector(Canvas& canvas, double direction) const {
    // At most the middle, the start, four corners of the picture and the end.
    std::array<Canvas::Corner, 7> corners;
    std::size_t count = 0;
    const auto addCorner = [&](Vec2 fromMiddle) {
        const Vec2 share = Anchor::center + fromMiddle;
        // The picture's y runs down from its top, the node's runs up.
        corners[count++] = {size().at(share), frame().rect.at({share.x, 1 - share.y})};
    };
    const auto addEdgePoint = [&](double degrees) {
        const Vec2 ray(direction * std::sin(toRadians(degrees)), std::cos(toRadians(degrees)));
        // Pushes the ray out to the edge: at 45 degrees (0.71, 0.71) becomes (0.5, 0.5), the top
        // right corner.
        addCorner(ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    const double sweep = percent_ * 3.6;
    addCorner({});
    addEdgePoint(0);
    // At 50 percent the sweep is 180, which passes the corners at 45 and 135. A corner right at
    // the sweep is left to the last point.
    for (int corner = 45; corner < sweep; corner += 90)
        addEdgePoint(corner);
    addEdgePoint(sweep);
    canvas.fan(drawnTexture(), std::span(corners).first(count));
}

} // namespace qm
