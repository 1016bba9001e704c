/*
 * Finds a shape by name in a table, or takes path data directly, and traces it as a Cairo path
 * that fits a box; painting that path is left to the caller. The constructor settles whether a
 * tracer function or path data on a square of 100 by 100 is used, and `trace` follows that choice.
 * `tracePath` turns path data into Cairo calls, taking commands and points in order from a
 * `PathReader`.
 */
#include "tools/assets/art/Shape.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace qm::assets {
namespace {

// Cairo joins the current point to the start of an arc, so the left side and the top need no lines
// of their own.
void traceTab(Canvas& canvas, const Box& box, double radius) {
    cairo_move_to(canvas.cairo(), box.x, box.bottom());
    cairo_arc(canvas.cairo(), box.x + radius, box.y + radius, radius, kTurn / 2, kTurn * 0.75);
    cairo_arc(canvas.cairo(), box.right() - radius, box.y + radius, radius, kTurn * 0.75, kTurn);
    cairo_line_to(canvas.cairo(), box.right(), box.bottom());
    cairo_close_path(canvas.cairo());
}

/// Corners bitten out, as on a shop's signboard.
void tracePlaque(Canvas& canvas, const Box& box, double radius) {
    cairo_new_sub_path(canvas.cairo());
    double angle = kTurn / 4;
    // The corners run anticlockwise while each arc turns clockwise about the corner itself, which
    // cuts a quarter circle out. At the top left the arc goes from (r, 0) to (0, r), and the next
    // joining line runs down the left side.
    for (const Point corner : {box.at(0, 0), box.at(0, 1), box.at(1, 1), box.at(1, 0)}) {
        cairo_arc(canvas.cairo(), corner.x, corner.y, radius, angle - kTurn / 4, angle);
        angle -= kTurn / 4;
    }
    cairo_close_path(canvas.cairo());
}

/// A band whose ends come to a point (`left` or `right` above 0) or are forked (below 0), by a share of the height.
void traceBand(Canvas& canvas, const Box& box, double left, double right) {
    // Negative shares count as 0. At a height of 50, a `left` of 0.4 moves the two left corners in
    // by 20 and leaves the middle at the edge, while -0.3 moves the middle in by 15 instead.
    const auto in = [&](double share) { return std::max(0.0, share) * box.h; };
    canvas.polygon({{box.x + in(left), box.y},
                    {box.right() - in(right), box.y},
                    {box.right() - in(-right), box.centre().y},
                    {box.right() - in(right), box.bottom()},
                    {box.x + in(left), box.bottom()},
                    {box.x + in(-left), box.centre().y}});
}

void traceBubble(Canvas& canvas, const Box& box, double radius) {
    // The tail comes out of the box's height, so that its tip touches the bottom edge: a box of
    // 200 by 100 gets a tail of 16 and a body 84 high. The radius is then limited again, because
    // the body is lower than the box.
    const double tail = std::min(16.0, box.h * 0.2);
    const Box body{box.x, box.y, box.w, box.h - tail};
    const double r = std::min(radius, body.shorter() / 2);
    const Box centres = body.inset(r);
    const double start = box.x + std::max(r, box.w * 0.18);
    cairo_t* cairo =
        canvas.line({{start + 1.5 * tail, body.bottom()}, {start, box.bottom()}, {start + 0.3 * tail, body.bottom()}})
            .cairo();
    double angle = kTurn / 4;
    for (const Point centre : {centres.at(0, 1), centres.at(0, 0), centres.at(1, 0), centres.at(1, 1)}) {
        cairo_arc(cairo, centre.x, centre.y, r, angle, angle + kTurn / 4);
        angle += kTurn / 4;
    }
    cairo_close_path(cairo);
}

// A star of radius 1 is scaled by half the width and half the height, so it turns oval in a box
// that is not square.
void traceStar(Canvas& canvas, const Box& box, int points, double inner) {
    canvas.placed(box.centre(), 0, {box.w / 2, box.h / 2}, [&] { canvas.star({}, 1, points, inner); });
}

// A row sets either `path` or `tracer`; without a tracer, the path is used.
struct ShapeRow {
    std::string_view name;
    /// In a box of 100 by 100.
    const char* path = nullptr;
    void (*tracer)(Canvas&, const Box&, double) = nullptr;
    /// What a caption leaves free on either side, as a share of the box's shorter side.
    double sideRoom = 0.15;
};

// The radius matters only to rounded, tab, plaque and bubble; the other tracers ignore it.
const ShapeRow kShapes[] = {
    {.name = "rounded", .tracer = [](Canvas& c, const Box& b, double r) { c.rounded(b, r); }},
    {.name = "rect", .tracer = [](Canvas& c, const Box& b, double) { c.rect(b); }},
    {.name = "pill", .tracer = [](Canvas& c, const Box& b, double) { c.rounded(b, b.h + b.w); }, .sideRoom = 0.25},
    {.name = "circle", .tracer = [](Canvas& c, const Box& b, double) { c.ellipse(b); }},
    {.name = "tab", .tracer = traceTab},
    {.name = "plaque", .tracer = tracePlaque, .sideRoom = 0.25},
    {.name = "bubble", .tracer = traceBubble},
    {.name = "lozenge", .tracer = [](Canvas& c, const Box& b, double) { traceBand(c, b, 0.4, 0.4); }, .sideRoom = 0.4},
    {.name = "ribbon", .tracer = [](Canvas& c, const Box& b, double) { traceBand(c, b, -0.3, -0.3); }, .sideRoom = 0.4},
    {.name = "tag", .tracer = [](Canvas& c, const Box& b, double) { traceBand(c, b, 0, 0.4); }, .sideRoom = 0.25},
    {.name = "seal", .tracer = [](Canvas& c, const Box& b, double) { traceStar(c, b, 16, 0.86); }},
    {.name = "burst", .tracer = [](Canvas& c, const Box& b, double) { traceStar(c, b, 10, 0.7); }, .sideRoom = 0.2},
    {"star", "M50 0 L66 31 L100 37 L76 63 L81 99 L50 84 L19 99 L24 63 L0 37 L34 31 Z"},
    {"sparkle", "M50 0 Q56 44 100 50 Q56 56 50 100 Q44 56 0 50 Q44 44 50 0 Z"},
    {"shield", "M50 0 Q72 12 97 12 L97 48 Q95 82 50 100 Q5 82 3 48 L3 12 Q28 12 50 0 Z"},
    {"hexagon", "M50 0 L96 25 L96 75 L50 100 L4 75 L4 25 Z"},
    {"diamond", "M50 0 L100 50 L50 100 L0 50 Z"},
    {"flag", "M0 0 L100 0 L100 100 L50 80 L0 100 Z"},
    {"corner", "M0 0 L100 0 L0 100 Z"},
    {"pin", "M50 100 C30 72 8 58 8 36 C8 -12 92 -12 92 36 C92 58 70 72 50 100 Z"},
    {"heart", "M50 96 C-30 44 8 -22 50 22 C92 -22 130 44 50 96 Z"},
    {"bolt", "M62 0 L12 58 L44 58 L34 100 L88 38 L55 38 Z"},
    {"plus", "M36 0 L64 0 L64 36 L100 36 L100 64 L64 64 L64 100 L36 100 L36 64 L0 64 L0 36 L36 36 Z"},
    {"minus", "M0 36 L100 36 L100 64 L0 64 Z"},
    {"cross", "M20 0 L50 30 L80 0 L100 20 L70 50 L100 80 L80 100 L50 70 L20 100 L0 80 L30 50 L0 20 Z"},
    {"check", "M0 54 L17 37 L38 58 L83 8 L100 25 L39 93 Z"},
    {"pause", "M12 2 L41 2 L41 98 L12 98 Z M59 2 L88 2 L88 98 L59 98 Z"},
    {"play", "M14 0 L98 50 L14 100 Z"},
    {"forward", "M0 8 L48 42 L48 8 L100 50 L48 92 L48 58 L0 92 Z"},
    {"back", "M42 2 L42 24 C118 20 116 96 44 98 C80 84 78 52 42 54 L42 76 L0 39 Z"},
    {"chevronRight", "M12 0 L48 0 L92 50 L48 100 L12 100 L54 50 Z"},
    {"chevronLeft", "M88 0 L52 0 L8 50 L52 100 L88 100 L46 50 Z"},
    {"chevronUp", "M0 88 L0 52 L50 8 L100 52 L100 88 L50 46 Z"},
    {"chevronDown", "M0 12 L0 48 L50 92 L100 48 L100 12 L50 54 Z"},
    {"arrowRight", "M0 30 L48 30 L48 2 L100 50 L48 98 L48 70 L0 70 Z"},
    {"arrowLeft", "M100 30 L52 30 L52 2 L0 50 L52 98 L52 70 L100 70 Z"},
    {"arrowUp", "M30 100 L30 52 L2 52 L50 0 L98 52 L70 52 L70 100 Z"},
    {"arrowDown", "M30 0 L30 48 L2 48 L50 100 L98 48 L70 48 L70 0 Z"},
};

/// Reads the commands and numbers of path data one by one.
class PathReader {
public:
    // `rest_` looks into the reader's own `text_`, so `text_` must be declared first. `data` is
    // held by reference for error messages and must outlive the reader.
    explicit PathReader(const Recipe& data) : data_(data), text_(data.text()), rest_(text_) {}

    /// The next command, which is `last` again where numbers follow at once; 0 at the end.
    char command(char last) {
        skipSeparators();
        if (rest_.empty())
            return 0;
        // Numbers after M go on as L, and after other commands they repeat the command: "M0 0 9 0"
        // gives M, then L. After Z or at the very start they belong to no command, and the '?'
        // makes `tracePath` fail.
        if (!std::isalpha(static_cast<unsigned char>(rest_.front())))
            return last == 'Z' ? '?' : last == 'M' ? 'L' : last;
        const char letter = rest_.front();
        rest_.remove_prefix(1);
        return letter;
    }

    Point point() { return {number(), number()}; }
    [[noreturn]] void fail() const {
        data_.fail("cannot read the path at \"" + std::string(rest_.substr(0, 20)) + "\"");
    }

private:
    void skipSeparators() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" ,\n"))); }

    double number() {
        skipSeparators();
        double value = 0;
        // Reading stops at the first character that cannot belong to the number, so "10-5" gives
        // 10 and then -5. On failure `rest_` has not moved, and the message begins at the text
        // that could not be read.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc())
            fail();
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    const Recipe& data_;
    const std::string text_;
    std::string_view rest_;
};

} // namespace

Shape::Shape(const Recipe& name, std::string_view fallback, double radius) : radius_(radius) {
    // A capital M marks path data, as the names in the table begin with small letters. Such a
    // shape has no tracer and keeps the default side room.
    if (name.text("").starts_with('M')) {
        path_ = name;
        return;
    }
    const ShapeRow& row = choose(kShapes, name, fallback);
    tracer_ = row.tracer;
    path_ = row.path ? Recipe(row.path) : Recipe();
    sideRoom_ = row.sideRoom;
}

void Shape::trace(Canvas& canvas, const Box& box) const {
    // Above half the shorter side, opposite corners would overlap. Path data is stretched to the
    // box: in one of 300 by 50, x is multiplied by 3 and y by 0.5.
    if (tracer_)
        tracer_(canvas, box, std::min(radius_, box.shorter() / 2));
    else
        canvas.placed(box.at(0, 0), 0, {box.w / 100, box.h / 100}, [&] { tracePath(canvas, path_); });
}

// A pill of 200 by 50 loses 12.5 on either side and 10 in height, which leaves 175 by 40.
Box Shape::roomIn(const Box& box) const {
    const double side = box.shorter() * sideRoom_;
    return Box::around(box.centre(), {box.w - 2 * side, box.h - box.shorter() * 0.2});
}

void tracePath(Canvas& canvas, const Recipe& data) {
    cairo_t* cairo = canvas.cairo();
    const auto curveTo = [&](Point a, Point b, Point end) { cairo_curve_to(cairo, a.x, a.y, b.x, b.y, end.x, end.y); };
    PathReader reader(data);
    Point pen;
    for (char command = reader.command('?'); command; command = reader.command(command)) {
        // Z takes no numbers, so it is handled before a point is read.
        if (command == 'Z') {
            cairo_close_path(cairo);
            continue;
        }
        const Point start = pen;
        const Point first = pen = reader.point();
        if (command == 'M') {
            cairo_move_to(cairo, pen.x, pen.y);
        } else if (command == 'L') {
            cairo_line_to(cairo, pen.x, pen.y);
        } else if (command == 'Q') {
            pen = reader.point();
            // Cairo draws cubic curves, so each control lies two thirds of the way to the
            // quadratic one. From (0, 0) by (30, 60) to (60, 0), they are (20, 40) and (40, 40).
            curveTo(start + (first - start) * (2.0 / 3), pen + (first - pen) * (2.0 / 3), pen);
        } else if (command == 'C') {
            const Point second = reader.point();
            pen = reader.point();
            curveTo(first, second, pen);
        } else if (command == 'O') {
            // The second pair holds radii, which are doubled to give the size of the box.
            canvas.ellipse(Box::around(first, reader.point() * 2));
        } else {
            reader.fail();
        }
    }
}

} // namespace qm::assets
