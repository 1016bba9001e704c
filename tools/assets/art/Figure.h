#pragma once

#include "tools/assets/art/Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace qm::assets {

/// One bone of a cut-out figure at rest, in the terms of docs/formats.md: y grows upwards.
struct Bone {
    std::string name;
    std::string parent;
    Point at;
    double rotation = 0;
    Point scale;
    double opacity = 1;
    int z = 0;
    Recipe picture;
    /// The point of the picture that lies on the bone, from the picture's top left as its paths are.
    Point pivot;

    /// Throws a ContentError for a name used twice or a parent that is not listed earlier.
    static std::vector<Bone> readAll(const Recipe& list);
};

/// How a pose moves one bone away from its rest.
struct Posture {
    Point shift;
    double rotation = 0;
    Point scale{1, 1};
    std::optional<double> opacity;

    /// Reads a rotation alone, or a table.
    static Posture read(const Recipe& recipe);
};

} // namespace qm::assets
