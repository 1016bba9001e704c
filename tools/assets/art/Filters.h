#pragma once

#include "tools/assets/art/Canvas.h"

namespace qm::assets {

/// A copy smeared over about `radius` pixels.
Canvas blurred(const Canvas& source, double radius);

/// The silhouette of `source`, grown by `radius` pixels.
Canvas widened(const Canvas& source, double radius);

void makeGrey(Canvas& canvas);
void brighten(Canvas& canvas, double factor);

} // namespace qm::assets
