#pragma once

#include "util/Numbers.h"

#include <cstdint>

namespace qm {

class StaticData;

struct PlayerClimb {
    int level = 0;
    Amount exp = 0;
    /// The energy given for the levels left behind.
    int energyRefund = 0;

    bool operator==(const PlayerClimb&) const = default;
};

/// Turns a player's surplus exp into levels. One who is already at the top level keeps no exp.
PlayerClimb climbPlayerLevels(const StaticData& data, int level, Amount exp);

/// The characters that a name box takes: the player's own name, and one that he looks for.
inline constexpr int kLongestTypedName = 54;
/// The characters of a signature.
inline constexpr int kLongestSignature = 20;

/// The seconds in which a point of energy, or of skill, comes back.
inline constexpr int kSecondsPerEnergy = 300;
inline constexpr int kSecondsPerSkillPoint = 600;

struct SkillPoints {
    int skillNum = 0;
    /// When the next point is due, in seconds since 1970.
    std::int64_t skillTime = 0;

    bool operator==(const SkillPoints&) const = default;
};

/// How many skill points a player regains at most.
int skillPointCap(const StaticData& data, int vipLevel);

/// Adds the points that have come due by `now`. Points above the cap are lost.
SkillPoints regenerateSkillPoints(SkillPoints points, int cap, std::int64_t now);

/// Takes one point. A full stock has no running countdown, so taking from it starts one.
SkillPoints spendSkillPoint(SkillPoints points, int cap, std::int64_t now);

/// The premium price of the next purchase of skill points on one day.
Amount skillPointPrice(const StaticData& data, int purchasesMade);

} // namespace qm
