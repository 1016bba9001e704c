#include "server/ledger/Encounters.h"

#include "server/ledger/Ladder.h"
#include "server/ledger/Roster.h"

#include <algorithm>

namespace qm::server {

std::vector<const OwnedCard*> encounterTeamOf(Player player) {
    const auto& owned = player.cards().owned;
    std::vector<const OwnedCard*> cards;
    for (int id : player.state<Encounters>().team) {
        if (const auto card = owned.find(id); card != owned.end())
            cards.push_back(&card->second);
    }
    return cards;
}

std::vector<const OwnedCard*> answeringTeam(Player rival) {
    std::vector<const OwnedCard*> team = encounterTeamOf(rival);
    return team.empty() ? defenceOf(rival) : team;
}

std::vector<Player> encounterBoard(World& world, const std::string& zone) {
    std::vector<Player> board;
    for (const Player player : playersOf(world, zone)) {
        if (player.state<Encounters>().wins > 0)
            board.push_back(player);
    }
    // The zone's players come oldest first, and a stable sort keeps that order among equal wins.
    std::ranges::stable_sort(board, std::greater{}, [](Player player) { return player.state<Encounters>().wins; });
    return board;
}

} // namespace qm::server
