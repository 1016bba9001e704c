#include "server/ledger/Encounters.h"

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

} // namespace qm::server
