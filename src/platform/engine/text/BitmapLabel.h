#pragma once

#include "platform/engine/Node.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct BitmapFont;

/// One line in a bitmap font (see docs/formats.md), anchored at its middle. A font that is absent or damaged, and a
/// character that the font lacks, are reported and drawn as markers.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string_view font, std::string_view text = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setText(std::integral auto number) { setText(std::to_string(number)); }
    void setFont(std::string_view path);

    std::string_view shownText() const override { return text_; }

protected:
    void draw(Canvas& canvas) override;

private:
    struct Quad {
        Rect area;
        /// Empty for a marker.
        Rect source;
    };

    void layOut();

    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    std::vector<Quad> quads_;
};

} // namespace qm
