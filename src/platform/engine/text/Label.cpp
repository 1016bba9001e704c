/*
 * Lays out text in lines and draws it with glyphs from the atlas of `Fonts`. `layOut` works in
 * points: it fits the size, breaks the lines and gives each cluster a pen position. `draw` has
 * `rasterise` turn these into textured quads for the current scale and keeps them until the scale,
 * layout or outline changes. A `rasterScale_` of 0 marks the quads as stale, so a setter that
 * affects them must reset it, by itself or through `layOut`.
 */
#include "platform/engine/text/Label.h"

#include "platform/core/Utf8.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/text/Clusters.h"
#include "platform/engine/text/Fonts.h"
#include "platform/engine/text/LineBreaker.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

/// The share of an ideograph's square that lies below the baseline.
constexpr double kDescent = 0.12;
constexpr double kMaxPixelSize = 256;

std::vector<double> advancesOf(std::u32string_view characters, double fontSize, std::string_view font) {
    Fonts& fonts = Fonts::fun_Instance();
    return fonts.advances(fonts.face(font), characters, fontSize);
}

// Needs at least one line, for an empty range has no maximum.
double widest(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

int wholePixels(double pixels) {
    return static_cast<int>(std::clamp(std::round(pixels), 1.0, kMaxPixelSize));
}

} // namespace

Label::Label(std::string_view text, double fontSize, std::string_view font)
    : text_(text), font_(font), fontSize_(fontSize) {
    setAnchor(Anchor::center);
    layOut();
}

double Label::widthOf(std::string_view text, double fontSize, std::string_view font) {
    const std::u32string characters = utf8::decode(text);
    return widest(breakLines(characters, advancesOf(characters, fontSize, font), 0));
}

void Label::setText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

void Label::setFontSize(double size) {
    if (std::exchange(fontSize_, size) != size)
        layOut();
}

void Label::setFont(std::string_view path) {
    font_ = path;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    if (std::exchange(dimensions_, dimensions) != dimensions)
        layOut();
}

void Label::setAlignment(Align align, VAlign verticalAlign) {
    if (align != align_ || verticalAlign != verticalAlign_) {
        align_ = align;
        verticalAlign_ = verticalAlign;
        layOut();
    }
}

void Label::setMaxWidth(double width) {
    if (std::exchange(maxWidth_, width) != width)
        layOut();
}

void Label::setOutline(double width, Color color) {
    outline_ = width;
    outlineColor_ = color;
    // The outline doesn't count towards the label's size, so the layout stands and only the quads
    // are made again.
    rasterScale_ = 0;
}

void Label::layOut() {
    fittedSize_ = fontSize_;
    // Shrinks but never enlarges: with a maximum of 200, a text 300 wide at size 30 gets size 20,
    // and one 150 wide keeps its 30.
    if (maxWidth_ > 0)
        fittedSize_ *= maxWidth_ / std::max(maxWidth_, widthOf(text_, fontSize_, font_));
    characters_ = utf8::decode(text_);
    const std::vector<double> advances = advancesOf(characters_, fittedSize_, font_);
    const std::vector<TextLine> lines = breakLines(characters_, advances, dimensions_.width);

    lineCount_ = static_cast<int>(lines.size());
    // Taken from the size asked for, not the fitted one, so lines keep their height when the text
    // shrinks.
    const double lineHeight = fontSize_ + kLeading;
    const double textHeight = lineCount_ * lineHeight;
    setSize({dimensions_.width > 0 ? dimensions_.width : widest(lines),
             dimensions_.height > 0 ? dimensions_.height : textHeight});

    letters_.clear();
    // The alignment's values 0, 1 and 2 put the top of a text 60 high in a label 100 high at 100,
    // 80 and 60. A text taller than the label sticks out.
    double lineTop = size().height - (size().height - textHeight) * static_cast<int>(verticalAlign_) / 2;
    const double widestLine = text_.empty() ? 0 : widest(lines);
    textBounds_ = {{(size().width - widestLine) * shareBefore(align_), lineTop - textHeight},
                   {widestLine, text_.empty() ? 0 : textHeight}};
    for (const TextLine& line : lines) {
        Vec2 pen((size().width - line.width) * shareBefore(align_),
                 lineTop - (lineHeight + fittedSize_) / 2 + kDescent * fittedSize_);
        for (std::size_t begin = line.begin, end = 0; begin < line.end; begin = end) {
            end = clusterEnd(characters_, begin);
            letters_.push_back({begin, end - begin, pen});
            pen.x += advances[begin];
        }
        lineTop -= lineHeight;
    }
    rasterScale_ = 0;
}

std::vector<Label::Quad> Label::rasterise(double pixelsPerPoint, int outline) const {
    Fonts& fonts = Fonts::fun_Instance();
    Typeface& face = fonts.face(font_);
    std::vector<Quad> quads;
    for (const Letter& letter : letters_) {
        const std::u32string_view cluster = std::u32string_view(characters_).substr(letter.begin, letter.length);
        const AtlasGlyph glyph = fonts.glyph(face, cluster, wholePixels(fittedSize_ * pixelsPerPoint), outline);
        const Rect area(letter.pen + glyph.offset / pixelsPerPoint, glyph.frame.rect.size() * (1 / pixelsPerPoint));
        // Spaces and other glyphs without ink need no quad. The stored frame shares ownership of
        // its page, which thus outlives a restart of the atlas.
        if (glyph.frame.texture)
            quads.push_back({glyph.frame, area, glyph.inColour});
    }
    return quads;
}

void Label::draw(Canvas& canvas) {
    const Transform world = canvas.transform();
    const double scale = canvas.pixelScale() * std::max(world.xAxis.length(), world.yAxis.length());
    // Written as negations so that a scale or size that is not a number is refused too; both are
    // divided by later.
    if (letters_.empty() || !(scale > 0) || !(fittedSize_ > 0))
        return;

    // While its scale changes from frame to frame, one rasterisation at the plain size serves.
    constexpr double kTolerance = 1e-6;
    // The first draw counts as resting. If the pixel scale is 2 and the label grows to 1.5 times
    // its size, it is drawn from glyphs made for 2 until two frames in a row have scale 3, then
    // rasterised for 3.
    const bool resting = std::abs(std::exchange(lastDrawnScale_, scale).value_or(scale) - scale) < kTolerance;
    // Caps the glyphs at 256 pixels: size 200 is rasterised at 1.28 pixels per point at most and
    // stretched beyond that.
    const double wanted = std::min(resting ? scale : canvas.pixelScale(), kMaxPixelSize / fittedSize_);
    if (std::abs(wanted - rasterScale_) >= kTolerance) {
        rasterScale_ = wanted;
        fill_ = rasterise(wanted, 0);
        stroke_ = outline_ > 0 ? rasterise(wanted, wholePixels(outline_ * wanted)) : std::vector<Quad>();
    }

    const Color tint = canvas.tint();
    // The outline takes the tint's opacity but not its colour. It is drawn first, so that the
    // letters cover its inner part.
    canvas.setPen(world, outlineColor_ * Color::white().withAlpha(tint.a));
    for (const Quad& quad : stroke_)
        canvas.quad(*quad.frame.texture, quad.area, quad.frame.rect);
    canvas.setPen(world, tint);
    for (const Quad& quad : fill_) {
        if (!quad.inColour)
            canvas.quad(*quad.frame.texture, quad.area, quad.frame.rect);
    }
    // Emoji take only the label's opacity.
    canvas.setPen(world, Color::white().withAlpha(tint.a));
    for (const Quad& quad : fill_) {
        if (quad.inColour)
            canvas.quad(*quad.frame.texture, quad.area, quad.frame.rect);
    }
}

} // namespace qm
