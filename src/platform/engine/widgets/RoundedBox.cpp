/*
 * Draws a rounded rectangle of any size from one small white texture, cut into nine parts and
 * tinted with the fill colour. The corners keep their size while the parts between them stretch.
 */
#include "platform/engine/widgets/RoundedBox.h"

#include "platform/core/Run.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/Texture.h"

namespace qm {
namespace {

constexpr int kRadius = 14;
/// The straight stretch between two corners of the texture.
constexpr int kMiddle = 2;
constexpr int kSide = 2 * kRadius + kMiddle;

Image cornersImage() {
    Image image(kSide, kSide);
    const auto beyondMiddle = [](int pixel) {
        // The distance from the straight stretch along one axis: 0 for pixels 14 and 15, and 13.5
        // for pixel 0.
        return std::max(0.0, std::abs(pixel + 0.5 - kSide / 2.0) - kMiddle / 2.0);
    };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Gives an edge one pixel wide: at distance 13.5 the pixel is opaque, at 14 half so,
            // and at 14.5 clear.
            const double inside = kRadius + 0.5 - Vec2(beyondMiddle(x), beyondMiddle(y)).length();
            image.at(x, y) = Color::white().withAlpha(static_cast<int>(inside * 255));
        }
    }
    return image;
}

struct Corners : Singleton<Corners> {
    Texture texture{cornersImage()};
};

} // namespace

RoundedBox::RoundedBox(Color fill, Size size) : Node(size), fill_(fill) {
    setAnchor(Anchor::center);
    setCascadeOpacity(true);
}

void RoundedBox::draw(Canvas& canvas) {
    const auto [width, height] = size();
    // A box smaller than two corners shrinks them: 20 by 40 gives radius 10 and a middle column of
    // no width.
    const double radius = std::min({double{kRadius}, width / 2, height / 2});
    const double xs[] = {0, radius, width - radius, width};
    const double ys[] = {0, radius, height - radius, height};
    constexpr double kCuts[] = {0, kRadius, kRadius + kMiddle, kSide};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            // Rows count upward in the node but downward in the texture, so row 0 takes 16 to 30.
            const Rect source(kCuts[column], kCuts[2 - row], kCuts[column + 1] - kCuts[column],
                              kCuts[3 - row] - kCuts[2 - row]);
            canvas.quad(Corners::fun_Instance().texture, area, source, fill_);
        }
    }
}

} // namespace qm
