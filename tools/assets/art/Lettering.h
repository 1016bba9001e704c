#pragma once

#include "tools/assets/art/Canvas.h"

#include <memory>
#include <string>

namespace qm::assets {

enum class Typeface { Bold, Regular, Serif };

/// How letters are coloured.
struct Ink {
    Rgba color;
    Rgba outline;
    /// A second line round the outline.
    Rgba halo = {0, 0, 0, 0};
    double outlineWidth = 0;
    Typeface typeface = Typeface::Bold;

    /// `defaults` with what `recipe` says under `colorKey`, `outline`, `outlineWidth`, `halo` and `font`.
    static Ink read(const Recipe& recipe, std::string_view colorKey, const Ink& defaults, double fontSize);
};

/// The outlines of a text, whose lines are centred. Throws std::runtime_error when no font has one of its characters.
class Lettering {
public:
    Lettering(const std::string& text, double size, Typeface typeface);

    double advance() const { return advance_; }
    /// Draws the letters in the middle of `room`, smaller if they don't fit.
    void draw(Canvas& canvas, const Box& room, const Ink& ink) const;
    /// Draws with the pen at `pen`, half-way up a Chinese character.
    void drawOnLine(Canvas& canvas, Point pen, const Ink& ink) const;

private:
    void paint(Canvas& canvas, const Box& shaded, const Ink& ink) const;

    std::shared_ptr<cairo_path_t> path_;
    Box extent_;
    double size_;
    double advance_ = 0;
    double baseline_ = 0;
};

/// Draws an emoji as large as fits `box`. Throws std::runtime_error for what is no emoji.
void drawEmoji(Canvas& canvas, const std::string& emoji, const Box& box, double opacity = 1);

} // namespace qm::assets
