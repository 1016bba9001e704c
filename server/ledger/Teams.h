#pragma once

#include <map>
#include <vector>

namespace qm {
class Value;
}

namespace qm::server {

class Player;
struct OwnedCard;

/// The player's three teams, as the line-up screen set them.
struct Teams {
    struct Team {
        int leader = 0;
        /// Player card ids and slot codes.
        std::vector<int> entries;

        void fields(auto& field) { field("leader", leader)("entries", entries); }
    };

    std::map<int, Team> byIndex;

    static constexpr auto kind = "teams";
    void fields(auto& field) { field("byIndex", byIndex); }
};

/// The heroes of a team that the player still has, in the order of its positions.
std::vector<const OwnedCard*> teamCardsOf(Player player, int index);

/// Each team's `leader`, `cardIds`, `combat`, `remainTime` and `istatus`, numbered 1 to 3, with `currentIndex`: what
/// the login reply carries. A team never set up stands with every position empty; one that the player's level has not
/// opened is locked, and one away in a team dungeon is busy until its join is over.
Value teamsRecord(Player player);
/// The `remainTime` and `istatus` of each team alone.
Value teamStatuses(Player player);

} // namespace qm::server
