#pragma once

namespace qm {

/// The stars of a section won with no fighter lost. Only a section that has them all can be swept.
inline constexpr int kMostStars = 3;
/// The sweeps of one order at the most, unless a section may be fought more often a day.
inline constexpr int kMostSweeps = 10;

} // namespace qm
