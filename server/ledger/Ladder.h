#pragma once

#include "rules/combat/CombatPVECardEntity.h"
#include "server/ledger/Player.h"

#include <cstdint>
#include <vector>

namespace qm::server {

/// The ladder of a zone: its players by rank. One player holds each rank, from 1 without a gap.
struct LadderBoard {
    std::vector<int> members;

    /// 0 for a player who is not on it.
    int rankOf(int memberId) const;
    /// 0 for a rank that nobody holds.
    int memberAt(int rank) const;

    static constexpr auto kind = "ladderBoard";
    void fields(auto& field) { field("members", members); }
};

/// A challenge that a player met, for the revenge list.
struct Revenge {
    int id = 0;
    /// Who challenged.
    int memberId = 0;
    std::int64_t foughtAt = 0;
    bool challengerWon = false;
    /// The defender's, before and after.
    int rankBefore = 0;
    int rankAfter = 0;

    void fields(auto& field) {
        field("id", id)("memberId", memberId)("foughtAt", foughtAt)("challengerWon", challengerWon);
        field("rankBefore", rankBefore)("rankAfter", rankAfter);
    }
};

/// A rival as he was offered, at the rank that he held then.
struct Offer {
    int memberId = 0;
    int rank = 0;

    void fields(auto& field) { field("memberId", memberId)("rank", rank); }
};

/// A player's own side of the ladder.
struct LadderStanding {
    int triesUsed = 0;
    /// Purchases of tries today.
    int bought = 0;
    /// Until when the next challenge must wait.
    std::int64_t coolUntil = 0;
    /// Player card ids; empty for the default, the best five.
    std::vector<int> defense;
    std::vector<Offer> offered;
    /// When the rivals were offered.
    std::int64_t offeredAt = 0;
    /// The best rank held; 0 before the first.
    int historyRank = 0;
    /// The challenges met in the last `kKeptDays`, oldest first.
    std::vector<Revenge> revenges;
    /// The day of the last rank reward.
    int rewardedOn = 0;

    static constexpr int kKeptDays = 7;

    static constexpr auto kind = "ladder";
    void fields(auto& field) {
        field("triesUsed", triesUsed)("bought", bought)("coolUntil", coolUntil)("defense", defense);
        field("offered", offered)("offeredAt", offeredAt)("historyRank", historyRank)("revenges", revenges);
        field("rewardedOn", rewardedOn);
    }
    void newDay() { triesUsed = bought = 0; }
};

/// The player's rank. A player whom the ladder has not met yet enters it at the bottom.
int enterLadder(Player player);
/// The cards that answer a challenge: those of the stored defence that the player still has, in their order, or when
/// none is left the five of the highest combat power.
std::vector<const OwnedCard*> defenceOf(Player player);
/// The sum of their combat power.
int combatOf(const StaticData& data, const std::vector<const OwnedCard*>& cards);
/// Rows of [card id, star, level], as a rival's line-up is shown.
Value lineupRows(const std::vector<const OwnedCard*>& cards);
/// The fighters that the cards make.
CombatLineup fightersOf(const StaticData& data, const std::vector<const OwnedCard*>& cards);
/// One to five of the player's own cards, none twice. Refuses anything else.
std::vector<const OwnedCard*> ownCards(Player player, const std::vector<int>& ids);

/// The challenges left today, those bought included. A revenge spends one as a challenge does.
int ladderTriesLeft(Player player);
/// The purchases of challenges that today allows.
int ladderPurchaseAllowance(Player player);
std::int64_t ladderCoolingSeconds(Player player);
/// Spends a challenge and starts the cooldown; refuses when none is left or the cooldown runs.
void spendTry(Player player);
/// The challenges that the player lost, which he may avenge; the oldest first.
std::vector<const Revenge*> revengesOf(Player player);

} // namespace qm::server
