#pragma once

#include "platform/engine/Node.h"

#include <string>

namespace qm {

/// A text in the game's own markup, wrapped at a width. Its origin is the text's top left, and it never changes.
///
/// A piece in braces holds fields joined by "|": `txt=` a text or `img=` a picture, `s=` the font size, `c=` the
/// colour, `f=1` for bold, `sc=` the picture's scale, and `a=` 0, 1 or 2 for the top, middle or bottom of the row.
/// "{{", "}}" and
/// "||" show as single characters.
class RichText : public Node {
public:
    struct Setup {
        std::string txt;
        double size = 20;
        Color color;
        double width = 0;
        /// Added to the height of every row.
        double rowInterval = 0;
    };

    explicit RichText(const Setup& setup);

    double width() const { return size().width; }
    double height() const { return size().height; }
    Rect localBounds() const override { return {0, -height(), width(), height()}; }
};

} // namespace qm
