/*
 * Picks the team that a player brings to an encounter and ranks a zone's players by their wins.
 * Both read the saved `Encounters` state and change nothing in it. The teams are pointers into the
 * player's own cards, not copies.
 */
#include "server/ledger/Encounters.h"

#include "server/ledger/Ladder.h"
#include "server/ledger/Roster.h"

#include <algorithm>

namespace qm::server {

std::vector<const OwnedCard*> encounterTeamOf(Player player) {
    const auto& owned = player.cards().owned;
    std::vector<const OwnedCard*> cards;
    for (int id : player.state<Encounters>().team) {
        // Saved ids are looked up afresh, and an unknown one is skipped, so the team may come out
        // shorter than saved, or empty.
        if (const auto card = owned.find(id); card != owned.end())
            cards.push_back(&card->second);
    }
    return cards;
}

std::vector<const OwnedCard*> answeringTeam(Player rival) {
    std::vector<const OwnedCard*> team = encounterTeamOf(rival);
    return team.empty() ? defenceOf(rival) : team;
}

std::vector<int> encounterBoard(World& world, const std::string& zone) {
    std::vector<std::pair<int, int>> winners;
    for (const Player player : playersOf(world, zone)) {
        // Players without a win are left off the board altogether.
        if (const int wins = player.state<Encounters>().wins; wins > 0)
            winners.emplace_back(player.id(), wins);
    }
    // The zone's players come oldest first, and a stable sort keeps that order among equal wins.
    std::ranges::stable_sort(winners, std::greater{}, &std::pair<int, int>::second);
    std::vector<int> board;
    for (const auto& [memberId, wins] : winners)
        board.push_back(memberId);
    return board;
}

} // namespace qm::server
