#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/draw/Texture.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr char kRegularFont[] = "fonts/FZLTZH_GBK.TTF";
inline constexpr char kBoldFont[] = "fonts/FZLTTHJW.TTF";

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// The share of the spare room that lies before what is aligned.
constexpr double shareBefore(Align align) {
    return static_cast<int>(align) / 2.0;
}

/// A text in a TrueType font, in the node's colour, anchored at its middle. Its size follows its text at once, and its
/// glyphs are rasterised for the pixels that they really cover. Emoji keep their own colours, with the outline behind.
class Label : public Node {
public:
    /// A line is this much higher than its font size.
    static constexpr double kLeading = 5;

    explicit Label(std::string_view text = {}, double fontSize = 20, std::string_view font = kRegularFont);

    /// The width of a text on one line.
    static double widthOf(std::string_view text, double fontSize, std::string_view font = kRegularFont);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setText(std::integral auto number) { setText(std::to_string(number)); }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    const std::string& font() const { return font_; }
    void setFont(std::string_view path);

    /// The text wraps at a width above 0. A dimension of 0 follows the text.
    void setDimensions(Size dimensions);
    void setAlignment(Align align, VAlign verticalAlign = VAlign::Top);
    /// A line that would be wider is set in smaller type; 0 for no limit. For names in a place of fixed width.
    void setMaxWidth(double width);
    /// The outline lies outside the label's size. A width of 0 takes it away.
    void setOutline(double width, Color color = Color::black());

    int lineCount() const { return lineCount_; }
    /// The part of its box that its lines take, in its own coordinates. It reaches past the box where they don't fit.
    Rect textBounds() const { return textBounds_; }
    std::string_view shownText() const override { return text_; }

protected:
    void draw(Canvas& canvas) override;

private:
    /// One cluster of `characters_`.
    struct Letter {
        std::size_t begin;
        std::size_t length;
        Vec2 pen;
    };
    struct Quad {
        SpriteFrame frame;
        Rect area;
        bool inColour;
    };

    void layOut();
    std::vector<Quad> rasterise(double pixelsPerPoint, int outline) const;

    std::string text_;
    std::string font_;
    double fontSize_;
    Size dimensions_;
    Align align_ = Align::Left;
    VAlign verticalAlign_ = VAlign::Top;
    double maxWidth_ = 0;
    double outline_ = 0;
    Color outlineColor_;

    std::u32string characters_;
    std::vector<Letter> letters_;
    double fittedSize_ = 0;
    int lineCount_ = 1;
    Rect textBounds_;

    std::vector<Quad> fill_;
    std::vector<Quad> stroke_;
    /// The pixels to the point that the quads were made for; 0 when they are stale.
    double rasterScale_ = 0;
    std::optional<double> lastDrawnScale_;
};

} // namespace qm
