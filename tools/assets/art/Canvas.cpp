/*
 * Wraps cairo for drawing pictures in memory and turns them into PNG or JPEG bytes. The shape
 * methods only add to the current path and return the canvas, so that a call to `fill`, `stroke`
 * or `clip` can follow and use it up. The methods that take a `Drawing` change the state of the
 * context, run the callback and put the state back. Errors stay in the context until the picture
 * is exported.
 */
#include "tools/assets/art/Canvas.h"

#include <cmath>
#include <cstdio>
#include <jpeglib.h>

namespace qm::assets {
namespace {

constexpr int kJpegQuality = 92;

// Broken sizes are rounded up, so 10.2 gives 11 pixels and nothing is cut off. The context holds
// its own reference to the surface, which is why ours can be given up at once. Cairo reports a
// failure through the status of the object rather than by a null pointer.
cairo_t* makeContext(Point size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(size.x)),
                                                          static_cast<int>(std::ceil(size.y)));
    cairo_t* context = cairo_create(surface);
    cairo_surface_destroy(surface);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    return context;
}

// The first error sticks to a cairo context and turns later calls into no-ops, so one look after
// creation and one before export are enough.
void requireSound(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot draw: ") + cairo_status_to_string(status));
}

} // namespace

Point polar(double angle, double length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

Point pointOf(const Recipe& pair) {
    if (!pair.isList())
        return {pair.number(), pair.number()};
    if (pair.list().size() != 2)
        pair.fail("expected two numbers");
    return {pair.list()[0].number(), pair.list()[1].number()};
}

Point pointOf(const Recipe& pair, Point fallback) {
    return pair.present() ? pointOf(pair) : fallback;
}

Paint::Paint(const Rgba& color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

// Copies of a paint share the one pattern, which goes with the last of them. A plain colour passes
// no stops, since only gradients can take them.
Paint::Paint(cairo_pattern_t* pattern, const Stops& stops) : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [at, color] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
}

Paint Paint::linear(Point from, Point to, const Stops& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::down(const Box& box, const Stops& stops) {
    return linear(box.at(0, 0), box.at(0, 1), stops);
}

// The pattern is a unit circle, and its matrix leads from the canvas to the pattern, so it shifts
// by the centre first and scales afterwards. With a box 40 wide around x = 100, the point x = 120
// becomes (120 - 100) * 2 / 40 = 1, the last stop. The lower limit of 0.1 keeps an empty box from
// dividing by zero.
Paint Paint::radial(const Box& box, const Stops& stops) {
    Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), stops);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, 2 / std::max(box.w, 0.1), 2 / std::max(box.h, 0.1));
    cairo_matrix_translate(&matrix, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(paint.get(), &matrix);
    return paint;
}

Paint::Stops Paint::stopsOf(const Recipe& colors, std::string_view fallback, Stops (*shade)(const Rgba&)) {
    if (!colors.isList())
        return shade(colorOf(colors, fallback));
    if (colors.list().size() < 2)
        colors.fail("a gradient has two colours or more");
    // The number of stops so far serves as the index: three colours land at 0, 0.5 and 1. At least
    // two are needed, or `last` would be 0.
    Stops stops;
    const auto last = static_cast<double>(colors.list().size() - 1);
    for (const Recipe& color : colors.list())
        stops.push_back({static_cast<double>(stops.size()) / last, colorOf(color)});
    return stops;
}

Canvas::Canvas(Point size) : cairo_(makeContext(size), cairo_destroy) {
    requireSound(cairo_status(cairo()));
}

Box Canvas::box() const {
    cairo_surface_t* surface = cairo_get_target(cairo());
    return {0, 0, static_cast<double>(cairo_image_surface_get_width(surface)),
            static_cast<double>(cairo_image_surface_get_height(surface))};
}

// The flush brings pending drawing into memory before it is read. Rows of ARGB32 have no padding,
// so the pixel (x, y) is at y * width + x. The span points into the surface and must not outlive
// the canvas.
std::span<std::uint32_t> Canvas::pixels() const {
    cairo_surface_t* surface = cairo_get_target(cairo());
    cairo_surface_flush(surface);
    cairo_surface_mark_dirty(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(box().w * box().h)};
}

std::string Canvas::png() const {
    requireSound(cairo_status(cairo()));
    std::string bytes;
    const auto append = [](void* closure, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(closure)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    requireSound(cairo_surface_write_to_png_stream(cairo_get_target(cairo()), append, &bytes));
    return bytes;
}

// The fourth byte of each pixel is ignored, and the colours are premultiplied, so whatever is
// transparent comes out as if laid on black.
std::string Canvas::jpeg() const {
    requireSound(cairo_status(cairo()));
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = static_cast<JDIMENSION>(box().w);
    encoder.image_height = static_cast<JDIMENSION>(box().h);
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space, so that has to be set before, and the quality
    // after, because the defaults would overwrite it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    const std::span<std::uint32_t> all = pixels();
    while (encoder.next_scanline < encoder.image_height) {
        auto* row = reinterpret_cast<JSAMPROW>(&all[std::size_t{encoder.next_scanline} * encoder.image_width]);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The encoder allocates the buffer with malloc and leaves it to the caller. The owner frees it
    // even if building the string throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, std::free);
    return {buffer, buffer + length};
}

// The radius is cut to half the shorter side: a box of 100 by 20 with a radius of 30 gets 10, and
// so round ends. The arcs go clockwise from the top right corner, each a quarter turn, and cairo
// joins them with straight lines.
Canvas& Canvas::rounded(const Box& box, double radius) {
    const double r = std::min(radius, box.shorter() / 2);
    if (r <= 0) {
        cairo_rectangle(cairo(), box.x, box.y, box.w, box.h);
        return *this;
    }
    const Box centres = box.inset(r);
    cairo_new_sub_path(cairo());
    double angle = -kTurn / 4;
    for (const Point centre : {centres.at(1, 0), centres.at(1, 1), centres.at(0, 1), centres.at(0, 0)}) {
        cairo_arc(cairo(), centre.x, centre.y, r, angle, angle + kTurn / 4);
        angle += kTurn / 4;
    }
    cairo_close_path(cairo());
    return *this;
}

// Traces a unit circle under a stretched transform. The path outlives the restored state, so a
// later stroke has the same width all round. A flat box adds nothing to the path.
Canvas& Canvas::ellipse(const Box& box) {
    placed(box.centre(), 0, {box.w / 2, box.h / 2}, [&] {
        cairo_new_sub_path(cairo());
        cairo_arc(cairo(), 0, 0, 1, 0, kTurn);
        cairo_close_path(cairo());
    });
    return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points) {
    // Without a current point, the first `cairo_line_to` only moves there, so the line isn't tied
    // to an earlier shape.
    cairo_new_sub_path(cairo());
    for (const Point point : points)
        cairo_line_to(cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points) {
    cairo_close_path(line(points).cairo());
    return *this;
}

// Each piece is a Bézier curve whose direction at a point follows the line between its two
// neighbours; at the ends, the end point stands in for the missing neighbour. For (0, 0), (6, 0),
// (12, 6) the first piece has the control points (1, 0) and (4, -1).
Canvas& Canvas::curve(const std::vector<Point>& points) {
    const auto at = [&](std::ptrdiff_t i) { return points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)]; };
    if (!points.empty())
        cairo_move_to(cairo(), points[0].x, points[0].y);
    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
        const Point leave = at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6);
        const Point arrive = at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6);
        cairo_curve_to(cairo(), leave.x, leave.y, arrive.x, arrive.y, at(i + 1).x, at(i + 1).y);
    }
    return *this;
}

// Corners alternate between the outer and the inner radius. With 4 points there are 8 of them, 45
// degrees apart, and the quarter turn taken off puts the first at the top.
Canvas& Canvas::star(Point centre, double radius, int points, double inner) {
    std::vector<Point> corners;
    corners.reserve(2 * static_cast<std::size_t>(points));
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(centre + polar(kTurn * (i / (2.0 * points) - 0.25), i % 2 ? radius * inner : radius));
    return polygon(corners);
}

void Canvas::fill(const Paint& paint) {
    cairo_set_source(cairo(), paint.get());
    cairo_fill(cairo());
}

void Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(cairo(), paint.get());
    cairo_set_line_width(cairo(), width);
    cairo_stroke(cairo());
}

// The line is centred on the path, so it is drawn twice as wide and the fill then covers its inner
// half: a width of 3 is stroked as 6, of which 3 stay visible outside.
void Canvas::fillOutlined(const Paint& paint, const Paint& outline, double width) {
    cairo_set_source(cairo(), outline.get());
    cairo_set_line_width(cairo(), 2 * width);
    cairo_stroke_preserve(cairo());
    fill(paint);
}

void Canvas::clip() {
    cairo_clip(cairo());
}

void Canvas::glow(const Box& box, const Rgba& color) {
    ellipse(box).fill(Paint::radial(box, {{0, color},
                                          {0.25, color.faded(0.72)},
                                          {0.5, color.faded(0.34)},
                                          {0.75, color.faded(0.09)},
                                          {1, color.faded(0)}}));
}

void Canvas::image(const Canvas& source, const Box& box, double opacity) {
    placed(box.at(0, 0), 0, {box.w / source.box().w, box.h / source.box().h}, [&] {
        cairo_set_source_surface(cairo(), cairo_get_target(source.cairo()), 0, 0);
        cairo_paint_with_alpha(cairo(), opacity);
    });
}

void Canvas::mask(const Canvas& source, Point offset, const Paint& paint) {
    cairo_set_source(cairo(), paint.get());
    cairo_mask_surface(cairo(), cairo_get_target(source.cairo()), offset.x, offset.y);
}

void Canvas::scoped(const Drawing& drawing) {
    cairo_save(cairo());
    drawing();
    cairo_restore(cairo());
}

// A point is scaled first, then turned, then moved. With the origin (10, 0), a quarter turn and a
// scale of 2, (1, 0) goes to (2, 0), (0, 2) and at last (10, 2).
void Canvas::placed(Point origin, double angle, Point scale, const Drawing& drawing) {
    // Cairo refuses a transform that flattens everything, which would show nothing anyway.
    if (std::abs(scale.x * scale.y) < 1e-6)
        return;
    scoped([&] {
        cairo_translate(cairo(), origin.x, origin.y);
        cairo_rotate(cairo(), angle);
        cairo_scale(cairo(), scale.x, scale.y);
        drawing();
    });
}

void Canvas::grouped(double opacity, const Drawing& drawing) {
    cairo_push_group(cairo());
    // Inside `atop` the operator would be inherited, and nothing would show on the empty sheet.
    // The pop brings the outer operator back for laying the sheet down, and the opacity then
    // applies to the whole, so overlapping parts don't show through each other.
    cairo_set_operator(cairo(), CAIRO_OPERATOR_OVER);
    drawing();
    cairo_pop_group_to_source(cairo());
    cairo_paint_with_alpha(cairo(), opacity);
}

void Canvas::atop(const Drawing& drawing) {
    scoped([&] {
        cairo_set_operator(cairo(), CAIRO_OPERATOR_ATOP);
        drawing();
    });
}

} // namespace qm::assets
