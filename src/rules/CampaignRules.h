#pragma once

namespace qm {

/// The stars of a section won with no fighter lost. Only a section that has them all can be swept.
inline constexpr int kMostStars = 3;

} // namespace qm
