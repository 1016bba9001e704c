#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// A row of card stars at a scale, each `step` from the last (a negative step goes left), the first at `first`.
void addStars(Node& parent, int count, Vec2 first, double step, double scale, int z = 0);
/// The same row, centred on `middle`.
void addStarsAround(Node& parent, int count, Vec2 middle, double step, double scale);

} // namespace qm
