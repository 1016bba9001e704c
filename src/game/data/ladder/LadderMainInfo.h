#pragma once

#include "rules/BagRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Value;

/// A card of a rival's defence, as its detail shows it.
struct LadderLineupCard {
    int cardType = 0; ///< The frame of its card.
    int image = 0;
    int star = 0;
    int level = 0;
};

/// What a rival's detail adds to the rival: the rows [card id, star, level] of its defence become cards, less those
/// that the static data lacks.
struct LadderDetail {
    std::string companyName;
    std::string sign;
    std::vector<LadderLineupCard> lineup;

    /// Throws `ValueError` for a malformed row.
    static LadderDetail read(const Value& reply);
};

/// The day's rank reward: the gift bag that it was, the new balances and the bag's stacks that it changed.
struct LadderRewardReply {
    int giftBagId = 0;
    std::int64_t gold = 0;
    std::int64_t money = 0;
    BagRows bag;

    /// Throws `ValueError`.
    static LadderRewardReply read(const Value& reply);
};

/// One rival that the ladder offers.
struct LadderEnemyInfo {
    int rank = 0;
    std::string nickName;
    int memberId = 0;
    int level = 0;
    /// "frame,picture".
    std::string pic;
    std::optional<int> fight;
    /// Empty until its detail has come.
    std::optional<LadderDetail> detail;

    /// From the row [rank, nickName, memberId, level, pic, fight]. Throws `ValueError`.
    static LadderEnemyInfo init(const Value& row);
    int portrait() const;
};

/// The player's place on the ladder and what it allows today, as the server last sent it. The player-data root owns
/// it; the ladder's handler and the revenge list's write it, and the screens count the cooldown down with `coolDown`.
struct LadderMainInfo {
    std::vector<LadderEnemyInfo> EnemyInfos;
    int ladderRank = 0;
    int ladderTimes = 0; ///< Challenges left today.
    /// Seconds before the next challenge; the screens count it down.
    int perCoolingTime = 0;
    int ladderCanBuyTime = 0;
    int ladderBuyNum = 0; ///< Challenges bought today.
    int revengeNum = 0;
    int historyRank = 0;
    /// The state of today's rank reward; any other value: it can be taken.
    static constexpr int kRewardTaken = 1;
    static constexpr int kRewardNotYet = 2;
    int getReward = 0;
    /// Player card ids joined by commas, in slot order, and their power.
    std::string defenseLineup;
    int defenseCombat = 0;
    /// While set, the next `main` is answered from this record.
    bool FillMainData = false;

    /// From a `main` reply. Throws `ValueError`.
    static LadderMainInfo read(const Value& reply);
    /// The rows of a rival list. Throws `ValueError`.
    static std::vector<LadderEnemyInfo> initEnemyInfos(const Value& rows);

    /// The rival of that member, if the list has one.
    LadderEnemyInfo* findEnemy(int memberId);
    /// With no reply: answers the next `main` from this record, for a screen that leaves the ladder and comes back to
    /// it.
    void holdForReturn() { FillMainData = true; }
    /// With no reply: one second of the cooldown has passed. Its seconds left.
    int coolDown() { return perCoolingTime > 0 ? --perCoolingTime : 0; }

    /// What the server also keeps; the cooldown runs on both sides, and is left out.
    void fields(auto& field) {
        field("ladderRank", ladderRank)("ladderTimes", ladderTimes)("ladderCanBuyTime", ladderCanBuyTime);
        field("ladderBuyNum", ladderBuyNum)("revengeNum", revengeNum)("historyRank", historyRank);
        field("getReward", getReward)("defenseLineup", defenseLineup);
    }
};

/// The power of the player's cards among those ids, joined by commas; ids of no owned card count 0.
int lineupCombat(const std::string& lineup);
/// The daily challenges, and the daily purchases of more, that the player's level and VIP level allow.
int ladderChallengeLimit();
int ladderPurchaseLimit();

LadderMainInfo& ladderInfo();

} // namespace qm
