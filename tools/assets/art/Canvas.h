#pragma once

#include "tools/assets/art/Color.h"

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace qm::assets {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDegree = kTurn / 360;

/// On a canvas, y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// At `length` in the direction of `angle`, in radians clockwise from the right.
Point polar(double angle, double length);

/// Reads [x, y], or one number for both.
Point pointOf(const Recipe& pair);
Point pointOf(const Recipe& pair, Point fallback);

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Box around(Point centre, Point size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double shorter() const { return std::min(w, h); }
    /// The point at these shares of the width and the height.
    Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    Point centre() const { return at(0.5, 0.5); }
    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    /// The part between these shares of the width and the height.
    Box part(double left, double top, double across, double down) const {
        return {x + w * left, y + h * top, w * across, h * down};
    }
};

/// A colour or a gradient.
class Paint {
public:
    struct Stop {
        double at;
        Rgba color;
    };
    using Stops = std::vector<Stop>;

    Paint(const Rgba& color);
    static Paint linear(Point from, Point to, const Stops& stops);
    /// From the top of `box` to its bottom.
    static Paint down(const Box& box, const Stops& stops);
    static Paint down(const Box& box, const Rgba& top, const Rgba& bottom) {
        return down(box, {{0, top}, {1, bottom}});
    }
    /// From the middle of `box` to the ellipse inside it.
    static Paint radial(const Box& box, const Stops& stops);

    /// A list of colours, evenly spaced; or the one colour, which `shade` turns into stops.
    static Stops stopsOf(const Recipe& colors, std::string_view fallback, Stops (*shade)(const Rgba&));

    cairo_pattern_t* get() const { return pattern_.get(); }

private:
    Paint(cairo_pattern_t* pattern, const Stops& stops);

    std::shared_ptr<cairo_pattern_t> pattern_;
};

/// A transparent picture with the means to draw on it. `fill`, `stroke` and `clip` use up the path traced so far.
class Canvas {
public:
    using Drawing = std::function<void()>;

    explicit Canvas(Point size);

    Box box() const;
    cairo_t* cairo() const { return cairo_.get(); }
    std::string png() const;
    std::string jpeg() const;
    /// Premultiplied ARGB, row by row. What is changed here shows in later drawing.
    std::span<std::uint32_t> pixels() const;

    Canvas& rounded(const Box& box, double radius);
    Canvas& ellipse(const Box& box);
    Canvas& circle(Point centre, double radius) { return ellipse(Box::around(centre, {2 * radius, 2 * radius})); }
    Canvas& rect(const Box& box) { return rounded(box, 0); }
    Canvas& line(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& points);
    /// A smooth line through the points.
    Canvas& curve(const std::vector<Point>& points);
    /// `inner` is the radius between the points as a share of `radius`; the first point is at the top.
    Canvas& star(Point centre, double radius, int points, double inner);

    void fill(const Paint& paint);
    void stroke(const Paint& paint, double width);
    /// Fills, and draws a line of `width` round the outside.
    void fillOutlined(const Paint& paint, const Paint& outline, double width);
    void clip();

    /// A soft spot of light that fades out towards the ellipse in `box`.
    void glow(const Box& box, const Rgba& color);
    void glow(Point centre, double radius, const Rgba& color) {
        glow(Box::around(centre, {2 * radius, 2 * radius}), color);
    }
    void image(const Canvas& source, const Box& box, double opacity = 1);
    /// Paints through the opacity of `source`, which lies at `offset`.
    void mask(const Canvas& source, Point offset, const Paint& paint);

    /// Takes back, afterwards, whatever `drawing` did to the transform, the clip and the operator.
    void scoped(const Drawing& drawing);
    /// Draws with the origin at `origin`, turned clockwise by `angle` radians and scaled.
    void placed(Point origin, double angle, Point scale, const Drawing& drawing);
    /// Draws on a sheet of its own, which is then laid on the canvas.
    void grouped(double opacity, const Drawing& drawing);
    /// Draws only over what is there already.
    void atop(const Drawing& drawing);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

} // namespace qm::assets
