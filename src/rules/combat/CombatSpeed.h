#pragma once

namespace qm {

/// The time scale at which a fight starts, and to which it returns after a full-screen effect.
inline constexpr double COMBAT_SPEED = 1;

} // namespace qm
