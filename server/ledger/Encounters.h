#pragma once

#include "server/ledger/Player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm::server {

/// An encounter that the player has not looked at yet.
struct UnsettledEncounter {
    /// 0 lost, 1 won; -1 for none.
    int fightResult = -1;
    std::string rivalNickname;
    /// Whether `shake.main` has told of it already.
    bool reported = false;

    void fields(auto& field) {
        field("fightResult", fightResult)("rivalNickname", rivalNickname)("reported", reported);
    }
};

/// A player's standing in the encounter mode.
struct Encounters {
    /// Battles that props gave, spent after the day's own.
    int shakeTime = 0;
    /// Of the day's own battles.
    int battlesUsed = 0;
    /// Purchases of a refill today.
    int bought = 0;
    int wins = 0;
    int fought = 0;
    /// Wins in a row, up to the last fight.
    int streak = 0;
    /// When the last search began.
    std::int64_t searchedAt = 0;
    /// Player card ids, as the player saved them.
    std::vector<int> team;
    UnsettledEncounter unsettled;

    static constexpr auto kind = "encounters";
    void fields(auto& field) {
        field("shakeTime", shakeTime)("battlesUsed", battlesUsed)("bought", bought)("wins", wins)("fought", fought);
        field("streak", streak)("searchedAt", searchedAt)("team", team)("unsettled", unsettled);
    }
    void newDay() { battlesUsed = bought = 0; }
};

/// The cards of the saved team that the player still has, in their order.
std::vector<const OwnedCard*> encounterTeamOf(Player player);
/// The team that a rival answers with: his own encounter team, or else his ladder defence.
std::vector<const OwnedCard*> answeringTeam(Player rival);
/// The member ids of the zone's players who have won an encounter, the most wins first; of equal wins the older
/// account first.
std::vector<int> encounterBoard(World& world, const std::string& zone);

} // namespace qm::server
