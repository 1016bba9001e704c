#pragma once

#include "platform/engine/Node.h"
#include "util/Colors.h"

#include <string_view>

namespace qm {
class BitmapLabel;
class Label;
class Sprite;
} // namespace qm

/// What the panels about another player share: the power of his team, and rows of a caption with a value beside it.
namespace qm::ui {

/// The power icon, at `place`, and beside it the figure, which the caller fills.
struct PowerFigure {
    Sprite& icon;
    BitmapLabel& figure;
};
PowerFigure addPowerFigure(Node& parent, Vec2 place);

/// Where a panel puts its captions and their values, and how they look.
struct DetailColumns {
    double captionX = 0;
    double valueX = 0;
    /// A longer value is set in smaller type; 0 for none.
    double valueWidth = 0;
    Color caption = COLOR::FONT5;
    Color value = COLOR::FONT1;
};

/// A caption on the line at `y`, left-aligned, for a value that the caller places otherwise.
Label& addDetailCaption(Node& parent, const DetailColumns& columns, std::string_view caption, double y);
/// A caption and, beside it, the label of its value, which the caller fills.
Label& addDetailRow(Node& parent, const DetailColumns& columns, std::string_view caption, double y,
                    std::string_view value = {});

} // namespace qm::ui
