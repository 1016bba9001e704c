/*
 * Does plain value arithmetic for placing things on a plane and for tinting them. `Size::at` turns
 * a fraction into an offset and `Rect` adds its origin to that, so the same anchors work on both.
 * A rectangle stores its corner and extent; its far edges are worked out on each call, so nothing
 * else needs updating when a field changes. The constructors of the geometric types take their
 * numbers unchecked, while `Color` clamps its own.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qm {

/// A point or an offset. The origin is the lower left, and y grows upwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double x, double y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Exact, without a tolerance: two results reached by different sums may differ in the last bit
    // and so compare unequal.
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::sqrt(x * x + y * y); }
};

/// The usual anchors, as fractions of a node's size.
namespace Anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
} // namespace Anchor

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(double width, double height) : width(width), height(height) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at a fraction of this size, such as `Anchor::top`.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(Anchor::center); }
};

/// An upright rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    // Half the size is taken off the centre: a 20 by 10 rectangle around (50, 50) has its origin
    // at (40, 45).
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    // With origin (10, 20) and size 100 by 50, `Anchor::topRight` gives (110, 70). Fractions
    // outside 0 to 1 give points outside the rectangle.
    constexpr Vec2 at(Vec2 fraction) const { return origin() + size().at(fraction); }
    constexpr Vec2 center() const { return at(Anchor::center); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    // Needs a shared area, unlike `contains`: rectangles that only touch along an edge have an
    // intersection of width or height 0 and do not intersect.
    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double bottom = std::max(y, other.y);
        // Without the floor at 0, rectangles that lie apart would give a negative extent: spans 0
        // to 10 and 20 to 25 would make 10 - 20 = -10.
        return {left, bottom, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(top(), other.top()) - bottom)};
    }
    /// The least rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        // An empty rectangle still counts with its corner: (10, 10, 5, 5) united with a default
        // one gives (0, 0, 15, 15).
        const double left = std::min(x, other.x);
        const double bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    /// Each channel is brought into 0 to 255.
    constexpr Color(int r, int g, int b, int a = 255) : r(channel(r)), g(channel(g)), b(channel(b)), a(channel(a)) {}

    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
    /// Tints one colour by another.
    constexpr Color operator*(Color other) const {
        // The products are made in `int`, so they don't overflow a byte, and the division drops
        // the fraction: 128 by 128 gives 16384 / 255 = 64. A channel of 255 leaves the other
        // unchanged, so white is neutral.
        return {r * other.r / 255, g * other.g / 255, b * other.b / 255, a * other.a / 255};
    }
    // Goes through the clamping constructor, so an alpha of 300 becomes 255.
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }

private:
    // The clamp must come before the cast, which would wrap 256 to 0 and -1 to 255.
    static constexpr std::uint8_t channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }
};

} // namespace qm
