#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace qm::server {

/// A player's share of a team dungeon.
struct DungeonMember {
    int memberId = 0;
    /// The combat power that the player's joins brought.
    std::int64_t points = 0;
    /// Until when the player's last join is under way.
    std::int64_t busyUntil = 0;
    /// The team that the last join sent.
    int team = 1;
    bool claimed = false;

    void fields(auto& field) {
        field("memberId", memberId)("points", points)("busyUntil", busyUntil)("team", team)("claimed", claimed);
    }
};

/// A team dungeon that a player of the zone opened; the others join it until their joins reach its goal.
struct TeamDungeon {
    int teamId = 0;
    /// Its row of the team-dungeon table.
    int fbId = 0;
    int openerId = 0;
    std::int64_t openedAt = 0;
    /// In the order of their first join.
    std::vector<DungeonMember> members;

    void fields(auto& field) {
        field("teamId", teamId)("fbId", fbId)("openerId", openerId)("openedAt", openedAt)("members", members);
    }
};

/// The team dungeons of a zone. One is kept `kKeptDays` past the end of its life, for its members to claim their
/// rewards, and then forgotten.
struct TeamDungeons {
    std::vector<TeamDungeon> dungeons;

    static constexpr int kKeptDays = 7;

    static constexpr auto kind = "teamDungeons";
    void fields(auto& field) { field("dungeons", dungeons); }
};

/// A player's joins of the day.
struct DungeonJoins {
    int today = 0;

    static constexpr auto kind = "dungeonJoins";
    void fields(auto& field) { field("today", today); }
    void newDay() { today = 0; }
};

} // namespace qm::server
