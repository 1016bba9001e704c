#pragma once

#include "platform/core/Geometry.h"

#include <numbers>

namespace qm {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// An affine map of the plane: p becomes `xAxis` * p.x + `yAxis` * p.y + `origin`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, double degrees, Vec2 scale) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const double sin = std::sin(toRadians(degrees));
        const double cos = std::cos(toRadians(degrees));
        return {Vec2(cos, -sin) * scale.x, Vec2(sin, cos) * scale.y, position};
    }

    Vec2 applyToOffset(Vec2 offset) const {
        return {xAxis.x * offset.x + yAxis.x * offset.y, xAxis.y * offset.x + yAxis.y * offset.y};
    }
    Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const {
        Rect bounds(apply(rect.origin()), {});
        for (const Vec2 corner : {Anchor::bottomRight, Anchor::topLeft, Anchor::topRight})
            bounds = bounds.united({apply(rect.at(corner)), {}});
        return bounds;
    }

    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }

    /// A map that flattens the plane has none: its "inverse" sends every point far away, where nothing is hit.
    Transform inverse() const {
        const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0)
            return {{}, {}, {-1e9, -1e9}};
        Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
        result.origin = -result.applyToOffset(origin);
        return result;
    }

    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

} // namespace qm
