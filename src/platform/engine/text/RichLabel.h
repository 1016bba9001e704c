#pragma once

#include "platform/engine/text/Label.h"

#include <string>
#include <vector>

namespace qm {

/// A run of text, or else a picture, in a `RichLabel`.
struct RichElement {
    /// The nodes that show the element carry it.
    int tag = 0;
    std::string text;
    std::string picture;
    Color color;
    /// A picture that would tower over text of this size is scaled down.
    double fontSize = 20;
    std::string font = kRegularFont;
    double outline = 0;
};

/// Coloured runs of text and pictures that flow through lines of a fixed width, from the top. It is anchored at its
/// middle. A dimension of 0 follows the content.
class RichLabel : public Node {
public:
    explicit RichLabel(Size dimensions, std::vector<RichElement> elements = {}, Align align = Align::Left);

    const std::vector<RichElement>& elements() const { return elements_; }
    void setElements(std::vector<RichElement> elements);

    /// The texts of all elements, joined.
    std::string_view shownText() const override { return text_; }

private:
    Size dimensions_;
    Align align_;
    std::vector<RichElement> elements_;
    std::string text_;
};

} // namespace qm
