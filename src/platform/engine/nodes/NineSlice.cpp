/*
 * Draws a picture as three columns by three rows, so that the corners keep their size while the
 * rest stretches. Four cuts along each axis divide the picture, and are then laid out over the
 * node's size. Each part goes from its cell in the first grid to the same cell in the second. At
 * the picture's own size, one plain draw does.
 */
#include "platform/engine/nodes/NineSlice.h"

#include <array>

namespace qm {
namespace {

using Cuts = std::array<double, 4>;

/// Where the cuts of the picture fall on a length. Caps that don't fit shrink in proportion.
Cuts stretched(const Cuts& picture, double length) {
    // Cuts at 0, 10, 20, 30 become 0, 10, 90, 100 on a length of 100. On a length of 10 the caps
    // halve, which gives 0, 5, 5, 10 and no middle.
    const double first = picture[1];
    const double last = picture[3] - picture[2];
    const double fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

Rect cell(const Cuts& columns, const Cuts& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

NineSlice::NineSlice(std::string_view path, Size size, std::optional<Rect> capInsets)
    : Sprite(path), capInsets_(capInsets) {
    setSize(size);
}

void NineSlice::draw(Canvas& canvas) {
    const Size picture = frame().rect.size();
    if (size() == picture)
        return Sprite::draw(canvas);

    // Insets are cut to the picture; if nothing is left, the middle third serves.
    Rect middle = capInsets_.value_or(Rect()).intersection({{}, picture});
    if (middle.empty()) {
        // Whole pixels for the caps: a width of 32 gives caps of 10 and a middle of 12.
        const Vec2 cap(std::floor(picture.width / 3), std::floor(picture.height / 3));
        middle = {cap, {picture.width - 2 * cap.x, picture.height - 2 * cap.y}};
    }
    const Cuts columns{0, middle.x, middle.right(), picture.width};
    // Insets count from the top, these cuts from the bottom: at a height of 30, insets from 5 to
    // 20 give 0, 10, 25, 30.
    const Cuts rows{0, picture.height - middle.top(), picture.height - middle.y, picture.height};
    const Cuts shownColumns = stretched(columns, size().width);
    const Cuts shownRows = stretched(rows, size().height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            drawPart(canvas, cell(shownColumns, shownRows, column, row), cell(columns, rows, column, row));
    }
}

} // namespace qm
