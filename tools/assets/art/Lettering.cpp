/*
 * Turns text into vector outlines through Pango and Cairo, paints them with outline, halo and
 * gloss, and copies emoji in as scaled bitmaps. A text is laid out once at a fixed master size and
 * kept as a path, so drawing it needs neither Pango nor its lock again. Both ways of placing
 * letters end in the same painting step. Layout happens under one process-wide mutex, held as long
 * as a Layout lives.
 */
#include "tools/assets/art/Lettering.h"

#include <cmath>
#include <mutex>
#include <pango/pangocairo.h>

/// Read by the leak sanitizer. Fontconfig reaches its tables through offsets, which the sanitizer takes for leaks.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

namespace qm::assets {
namespace {

struct TypefaceRow {
    std::string_view name;
    Typeface typeface;
    const char* description;
};

// Each Typeface needs a row here, because the Lettering constructor uses the row it finds without
// testing for the end of the table.
constexpr TypefaceRow kTypefaces[] = {
    {"bold", Typeface::Bold, "Noto Sans CJK SC Bold"},
    {"regular", Typeface::Regular, "Noto Sans CJK SC"},
    {"serif", Typeface::Serif, "Noto Serif CJK SC Bold"},
};

/// Outlines are taken at this size and scaled, so that no hinting bends them.
constexpr double kMasterSize = 200;
/// The size of the bitmaps in the emoji font.
constexpr double kEmojiSize = 109;
constexpr float kLineSpacing = 0.8F;

/// A laid-out text. Only one exists at a time, since Pango's font map is not made for threads.
class Layout {
public:
    Layout(const std::string& text, const char* description, double size) : lock_(mutex()) {
        static PangoFontMap* const fonts = pango_cairo_font_map_new();
        static PangoContext* const context = pango_font_map_create_context(fonts);
        layout_.reset(pango_layout_new(context));
        PangoFontDescription* font = pango_font_description_from_string(description);
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(get(), font);
        pango_font_description_free(font);
        pango_layout_set_alignment(get(), PANGO_ALIGN_CENTER);
        pango_layout_set_line_spacing(get(), kLineSpacing);
        pango_layout_set_text(get(), text.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(get()) > 0)
            throw std::runtime_error("no font can draw \"" + text + "\"");
    }

    PangoLayout* get() const { return layout_.get(); }

    Point size() const {
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(get(), &width, &height);
        return {static_cast<double>(width), static_cast<double>(height)};
    }

private:
    static std::mutex& mutex() {
        static std::mutex instance;
        return instance;
    }

    // Declared before the layout so that it is destroyed after it, and the last unref still
    // happens under the lock. The mutex is not recursive: a thread must not build a second Layout
    // while it holds one.
    std::scoped_lock<std::mutex> lock_;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout_{nullptr, g_object_unref};
};

/// The smallest box round what is not transparent.
Box inkOf(const Canvas& canvas) {
    constexpr std::uint32_t kFaint = 0x10000000;
    const auto pixels = canvas.pixels();
    const auto width = static_cast<std::size_t>(canvas.box().w);
    // Starts at the far corner, so that the first visible pixel sets both ends. If there is none,
    // the width comes out negative and drawEmoji refuses the picture.
    Point low = canvas.box().at(1, 1);
    Point high;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] < kFaint)
            continue;
        const std::size_t row = i / width;
        const Point place{static_cast<double>(i % width), static_cast<double>(row)};
        low = {std::min(low.x, place.x), std::min(low.y, place.y)};
        high = {std::max(high.x, place.x + 1), std::max(high.y, place.y + 1)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Canvas rasterise(const std::string& emoji) {
    const Layout layout(emoji, "Noto Color Emoji", kEmojiSize);
    Canvas canvas(layout.size());
    pango_cairo_show_layout(canvas.cairo(), layout.get());
    return canvas;
}

} // namespace

Ink Ink::read(const Recipe& recipe, std::string_view colorKey, const Ink& defaults, double fontSize) {
    Ink ink;
    ink.color = colorOf(recipe[colorKey], defaults.color);
    const bool dark = ink.color.luminance() < 0.3;
    ink.outline = colorOf(recipe["outline"], dark ? named("none") : defaults.outline);
    ink.halo = colorOf(recipe["halo"], defaults.halo);
    // Without a visible outline the default is 0, which sends paint down its plain branch.
    // Otherwise it grows with the letters: size 32 gives 2.8, size 8 is raised from 1.3 to 1.5,
    // size 120 is cut from 8.3 to 7.
    ink.outlineWidth = recipe["outlineWidth"].number(ink.outline.a > 0 ? std::clamp(0.8 + fontSize / 16, 1.5, 7.0) : 0);
    ink.typeface = choose(kTypefaces, recipe["font"], "bold").typeface;
    return ink;
}

Lettering::Lettering(const std::string& text, double size, Typeface typeface) : size_(size) {
    const double scale = size / kMasterSize;
    const Layout layout(text, std::ranges::find(kTypefaces, typeface, &TypefaceRow::typeface)->description,
                        kMasterSize);
    // Cairo drops the glyphs that lie far outside a surface, so this one has no bounds.
    cairo_surface_t* boundless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> scratch(cairo_create(boundless), cairo_destroy);
    cairo_surface_destroy(boundless);
    pango_cairo_layout_path(scratch.get(), layout.get());
    // Cairo keeps the path in device space, so enlarging user space after tracing shrinks the
    // coordinates that are copied out. For size 50 the scale is 0.25, and a point at 400 is read
    // back as 100.
    cairo_scale(scratch.get(), 1 / scale, 1 / scale);
    path_.reset(cairo_copy_path(scratch.get()), cairo_path_destroy);
    Point end;
    cairo_path_extents(scratch.get(), &extent_.x, &extent_.y, &end.x, &end.y);
    extent_.w = end.x - extent_.x;
    extent_.h = end.y - extent_.y;
    advance_ = layout.size().x * scale;
    baseline_ = pango_layout_get_baseline(layout.get()) * scale / PANGO_SCALE;
}

void Lettering::draw(Canvas& canvas, const Box& room, const Ink& ink) const {
    // Leaves space for the line on both sides: width 2 needs 5, or 7.8 with a halo, which is drawn
    // 1.7 times as wide.
    const double rim = 2 * ink.outlineWidth * (ink.halo.a > 0 ? 1.7 : 1) + 1;
    const double scale = std::min({1.0, room.w / (extent_.w + rim), room.h / (extent_.h + rim)});
    canvas.placed(room.centre() - extent_.centre() * scale, 0, {scale, scale}, [&] { paint(canvas, extent_, ink); });
}

void Lettering::drawOnLine(Canvas& canvas, Point pen, const Ink& ink) const {
    // The pen meets the point 0.38 of the size above the baseline. The shading spans a height
    // taken from size and baseline, not from the letters present.
    const Box em = Box::around({0, baseline_ - 0.38 * size_}, {0, 0.9 * size_});
    canvas.placed(pen - em.centre(), 0, {1, 1}, [&] { paint(canvas, em, ink); });
}

void Lettering::paint(Canvas& canvas, const Box& shaded, const Ink& ink) const {
    const auto letters = [&](double lower) -> Canvas& {
        // The path is added inside the shift but painted after it, so the letters move and the
        // gradient does not.
        canvas.placed({0, lower}, 0, {1, 1}, [&] { cairo_append_path(canvas.cairo(), path_.get()); });
        return canvas;
    };
    if (ink.outlineWidth <= 0) {
        if (ink.color.luminance() < 0.3)
            letters(1).fill(kWhite.faded(0.4));
        letters(0).fill(ink.color);
        return;
    }
    // Painted from back to front: the halo, a lowered copy in the outline's colour, then the
    // letters themselves. Width 4 gives a halo of 6.8 and a copy 1.4 lower.
    if (ink.halo.a > 0)
        letters(0).fillOutlined(ink.halo, ink.halo, ink.outlineWidth * 1.7);
    letters(ink.outlineWidth * 0.35).fillOutlined(ink.outline, ink.outline, ink.outlineWidth * 0.9);
    const Rgba& color = ink.color;
    const Rgba low = color.darker(0.1).mixed(color.darker(0.3).lighter(0.3), 0.4);
    letters(0).fillOutlined(
        Paint::down(shaded, {{0, color.lighter(0.75)}, {0.5, color.lighter(0.15)}, {0.56, color}, {1, low}}),
        ink.outline, ink.outlineWidth * 0.9);
}

void drawEmoji(Canvas& canvas, const std::string& emoji, const Box& box, double opacity) {
    const Canvas glyph = rasterise(emoji);
    const Box ink = inkOf(glyph);
    if (ink.w <= 0 || ink.w > 1.5 * kEmojiSize)
        throw std::runtime_error("\"" + emoji + "\" is not one emoji");
    const double scale = std::min(box.w / ink.w, box.h / ink.h);
    // Centres the visible part, not the bitmap, whose empty margins may reach past the box.
    const Point corner = box.centre() - ink.centre() * scale;
    canvas.image(glyph, {corner.x, corner.y, glyph.box().w * scale, glyph.box().h * scale}, opacity);
}

} // namespace qm::assets
