#include "server/ledger/Ladder.h"

#include "server/ledger/Stage.h"

#include <algorithm>

namespace qm::server {
namespace {

constexpr std::size_t kDefenders = 5;

} // namespace

int LadderBoard::rankOf(int memberId) const {
    const auto found = std::ranges::find(members, memberId);
    return found == members.end() ? 0 : static_cast<int>(found - members.begin()) + 1;
}

int LadderBoard::memberAt(int rank) const {
    return rank >= 1 && rank <= std::ssize(members) ? members[rank - 1] : 0;
}

int enterLadder(Player player) {
    LadderBoard& board = player.zoneState<LadderBoard>();
    int rank = board.rankOf(player.id());
    if (rank == 0) {
        board.members.push_back(player.id());
        rank = static_cast<int>(board.members.size());
    }
    int& best = player.state<LadderStanding>().historyRank;
    best = best == 0 ? rank : std::min(best, rank);
    return rank;
}

std::vector<const OwnedCard*> defenceOf(Player player) {
    const auto& owned = player.cards().owned;
    std::vector<const OwnedCard*> cards;
    for (int id : player.state<LadderStanding>().defense) {
        if (const auto card = owned.find(id); card != owned.end())
            cards.push_back(&card->second);
    }
    if (!cards.empty())
        return cards;
    const StaticData& data = player.world().data;
    for (const auto& [id, card] : owned)
        cards.push_back(&card);
    std::ranges::stable_sort(cards, std::ranges::greater(), [&](const OwnedCard* card) { return card->combat(data); });
    cards.resize(std::min(cards.size(), kDefenders));
    return cards;
}

int combatOf(const StaticData& data, const std::vector<const OwnedCard*>& cards) {
    int sum = 0;
    for (const OwnedCard* card : cards)
        sum += card->combat(data);
    return sum;
}

Value lineupRows(const std::vector<const OwnedCard*>& cards) {
    Value rows = Value::array();
    for (const OwnedCard* card : cards)
        rows.push(Value::row(card->cardId, card->star, card->level));
    return rows;
}

CombatLineup fightersOf(const StaticData& data, const std::vector<const OwnedCard*>& cards) {
    CombatLineup fighters;
    for (const OwnedCard* card : cards)
        fighters.push_back(fighterOf(data, *card));
    return fighters;
}

} // namespace qm::server
