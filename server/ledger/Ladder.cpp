/*
 * Keeps a zone's ladder and each player's standing on it, and turns cards into the teams that
 * fight there. A rank is nothing but a place in the board's `members`, so entering means being
 * appended and no rank is stored apart from the best one reached. Tries, purchases and the
 * cooldown are counted in the player's `LadderStanding` and weighed against the level row, the VIP
 * row and the "ladder" settings. Teams are passed around as pointers to the player's cards, from
 * which power, display rows and fighters are derived.
 */
#include "server/ledger/Ladder.h"

#include "rules/LineupRules.h"
#include "server/core/Refusal.h"
#include "server/ledger/Stage.h"

#include <algorithm>
#include <set>

namespace qm::server {
namespace {

const Value& rules(const World& world) {
    return world.settings("ladder");
}

} // namespace

// Ranks count from 1, so the first member has rank 1, and 0 means that the player is not on the
// board.
int LadderBoard::rankOf(int memberId) const {
    const auto found = std::ranges::find(members, memberId);
    return found == members.end() ? 0 : static_cast<int>(found - members.begin()) + 1;
}

int LadderBoard::memberAt(int rank) const {
    // The inverse of `rankOf`: a rank outside the board gives member id 0.
    return rank >= 1 && rank <= std::ssize(members) ? members[rank - 1] : 0;
}

// May be called again at will: a player already listed keeps his place, and a newcomer gets the
// last one, rank 4 on a board of three.
int enterLadder(Player player) {
    LadderBoard& board = player.zoneState<LadderBoard>();
    int rank = board.rankOf(player.id());
    if (rank == 0) {
        board.members.push_back(player.id());
        rank = static_cast<int>(board.members.size());
    }
    int& best = player.state<LadderStanding>().historyRank;
    // A `historyRank` of 0 stands for none yet and must not enter the minimum, where it would beat
    // every real rank.
    best = best == 0 ? rank : std::min(best, rank);
    return rank;
}

std::vector<const OwnedCard*> defenceOf(Player player) {
    const auto& owned = player.cards().owned;
    std::vector<const OwnedCard*> cards;
    // A saved defence counts as long as one of its cards is still found, even if it is then
    // smaller than a full team. Only an empty result falls through to the strongest cards.
    for (int id : player.state<LadderStanding>().defense) {
        if (const auto card = owned.find(id); card != owned.end())
            cards.push_back(&card->second);
    }
    if (!cards.empty())
        return cards;
    const StaticData& data = player.world().data;
    for (const auto& [id, card] : owned)
        cards.push_back(&card);
    // Cards of equal power keep the order of their ids, so the choice is the same each time.
    std::ranges::stable_sort(cards, std::ranges::greater(), [&](const OwnedCard* card) { return card->combat(data); });
    cards.resize(std::min<std::size_t>(cards.size(), kTeamPositions));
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

std::vector<const OwnedCard*> ownCards(Player player, const std::vector<int>& ids) {
    // The set drops repeated ids, so 7, 7, 9 shrinks to two entries against three and is refused.
    // Ownership is checked afterwards, card by card, by `byId`.
    require(!ids.empty() && std::ssize(ids) <= kTeamPositions && std::set(ids.begin(), ids.end()).size() == ids.size(),
            "请选择一到五位英雄上阵");
    std::vector<const OwnedCard*> cards;
    for (int id : ids)
        cards.push_back(&player.cards().byId(id));
    return cards;
}

int ladderTriesLeft(Player player) {
    const LadderStanding& standing = player.state<LadderStanding>();
    const int daily = player.levelRow().ap + player.vipRow().ap;
    // With 3 tries from the level, 2 from the VIP row, one purchase worth 5 and 4 used, 3 + 2 + 5
    // - 4 = 6 are left.
    return daily + standing.bought * rules(player.world())["triesPerPurchase"].toInt() - standing.triesUsed;
}

int ladderPurchaseAllowance(Player player) {
    return player.levelRow().ladderChallengeBuyNum + player.vipRow().ladderChallengeBuyNum;
}

std::int64_t ladderCoolingSeconds(Player player) {
    // A cooldown that has passed would come out negative and is raised to 0, the value that
    // `spendTry` tests for.
    return std::max<std::int64_t>(0, player.state<LadderStanding>().coolUntil - player.world().now);
}

void spendTry(Player player) {
    // Both conditions are checked before anything is written, so a refused try is not counted and
    // starts no new cooldown.
    require(ladderTriesLeft(player) > 0, "今天的挑战次数已经用完了");
    require(ladderCoolingSeconds(player) == 0, "挑战冷却中，请稍后再来");
    LadderStanding& standing = player.state<LadderStanding>();
    ++standing.triesUsed;
    standing.coolUntil = player.world().now + rules(player.world())["cooldownSeconds"].toInt();
}

// Lists only the fights that the challenger won. The pointers lead into the stored `revenges`, so
// they must not be used after that list has changed.
std::vector<const Revenge*> revengesOf(Player player) {
    std::vector<const Revenge*> lost;
    for (const Revenge& revenge : player.state<LadderStanding>().revenges) {
        if (revenge.challengerWon)
            lost.push_back(&revenge);
    }
    return lost;
}

} // namespace qm::server
