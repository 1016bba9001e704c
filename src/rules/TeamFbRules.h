#pragma once

namespace qm {

/// A player's status in a team dungeon; `None` before the first list names one.
enum class TeamFbStatus { None = -1, Open = 0, Challenging = 1, Claimable = 2, Claimed = 3, Failed = 4 };

} // namespace qm
