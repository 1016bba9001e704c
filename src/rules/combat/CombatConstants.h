#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace qm {

/// A cell of the battle grid: x along the line of advance, y across it. No rule bounds either.
struct GridPoint {
    int x = 0;
    int y = 0;

    bool operator==(const GridPoint&) const = default;
};

/// A fighter's id in the fight log.
using FighterId = std::int64_t;

/// The dice of a battle: a whole number from 0 to n, both included.
using Dice = std::function<int(int n)>;

/// Grid units in one step of a formation or of a walk.
inline constexpr int Multiple = 2;
inline constexpr int kTicksPerSecond = 10;
/// Tick budget of a campaign battle, all its waves together.
inline constexpr int COMBAT_PVE_TIME = 1800;
/// Tick budget of a sea or arena fight.
inline constexpr int COMBAT_PVP_TIME = 900;
inline constexpr int COLUMN = 11 * Multiple;
inline constexpr int ROW = 5 * Multiple;
/// Ticks that a walk takes for one column, and for one row.
inline constexpr int COLUMN_TIME = 4 / Multiple;
inline constexpr int ROW_TIME = 2 / Multiple;
/// Ticks that a projectile takes for one column.
inline constexpr double BALLISTIC_SPEED = 1.0 / Multiple;
/// Ceiling of a side's energy pool.
inline constexpr int MAX_ENERGY = 3000;
/// Energy that a side needs before an ultimate may start.
inline constexpr int USE_ENERGY = 1000;
inline constexpr int kKillReward = 300;
/// The shortest attack range, in columns. A card with no more than this fights hand to hand.
inline constexpr int kMeleeRange = 4;

/// Formation points, front to back, in steps.
inline constexpr std::array<GridPoint, 5> SELF_POINT{{{5, 4}, {4, 2}, {3, 4}, {2, 2}, {1, 4}}};
inline constexpr std::array<GridPoint, 5> RIVAL_POINT{{{7, 4}, {8, 2}, {9, 4}, {10, 2}, {11, 4}}};

} // namespace qm
