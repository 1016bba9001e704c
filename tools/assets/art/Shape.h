#pragma once

#include "tools/assets/art/Canvas.h"

#include <string>

namespace qm::assets {

/// An outline that fills whatever box it is given: one of the named ones of docs/content.md, or a path of its own.
class Shape {
public:
    /// `name` is absent for the fallback. An unknown name is a ContentError.
    Shape(const Recipe& name, std::string_view fallback, double radius);

    void trace(Canvas& canvas, const Box& box) const;
    /// How much of the width of `box` a caption may take.
    Box roomIn(const Box& box) const;

private:
    using Tracer = void (*)(Canvas&, const Box&, double radius);

    Tracer tracer_ = nullptr;
    Recipe path_;
    double radius_;
    double sideRoom_ = 0.15;
};

/// Traces SVG path data of the absolute commands M, L, Q, C and Z, and `O x y rx ry` for an ellipse.
void tracePath(Canvas& canvas, const Recipe& data);

} // namespace qm::assets
