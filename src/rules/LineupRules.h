#pragma once

namespace qm {

/// The player's teams, numbered from 1. The first is the one that fights the campaign.
inline constexpr int kTeams = 3;
/// The positions of a team: no more of one's heroes go into a battle.
inline constexpr int kTeamPositions = 5;

/// Whether a team is open at the member limit of the player's level: the first always, each further one once the
/// limit outgrows the positions of the teams before it.
constexpr bool isTeamOpen(int team, int memberLimit) {
    return team == 1 || memberLimit > (team - 1) * kTeamPositions;
}

/// What a team is doing; a locked one is not open to the player yet.
enum class TeamStatus { Locked = -1, Idle = 0, InDungeon = 1, Sweeping = 2, Escorting = 3 };

/// The entries of a team that are not card ids. No code is lower than `empty`.
namespace LineupSlotCode {
inline constexpr int support = -1;
inline constexpr int empty = -2;
} // namespace LineupSlotCode

} // namespace qm
