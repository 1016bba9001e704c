/*
 * Reads the ladder's replies into records and answers questions about the player's record. The
 * main reply must bring its rival list, while absent counters become 0 and absent texts empty. A
 * rival starts without its detail, which is read separately and resolved against the static card
 * table. The limits and the line-up's power are worked out anew at each call from the user's and
 * the cards' current data.
 */
#include "game/data/ladder/LadderMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "platform/core/Value.h"
#include "rules/tables/StaticData.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace qm {

LadderDetail LadderDetail::read(const Value& reply) {
    LadderDetail detail{.companyName = reply.maybe<std::string>("companyName").value_or(""),
                        .sign = reply.maybe<std::string>("sign").value_or("")};
    // Columns count from 1. The row [101, 3, 20] becomes a card with the type and image of static
    // card 101, star 3 and level 20.
    for (const Value& row : reply.requireList("lineup").items()) {
        const int cardId = row.require<int>(1);
        // A card without a static row is left out, so the line-up can be shorter than the reply's
        // list and positions in it can shift.
        if (const CardRow* card = staticData().CardData.find(cardId))
            detail.lineup.push_back({card->type, card->image, row.require<int>(2), row.require<int>(3)});
    }
    return detail;
}

LadderRewardReply LadderRewardReply::read(const Value& reply) {
    return {reply.require<int>("giftBagId"), reply.require<std::int64_t>("gold"), reply.require<std::int64_t>("money"),
            BagRows::read(reply)};
}

// Rank and member id are required, since findEnemy goes by the id. The power stays empty when its
// column holds no number, which keeps an unknown power apart from 0.
LadderEnemyInfo LadderEnemyInfo::init(const Value& row) {
    return {.rank = row.require<int>(1),
            .nickName = row.column(2).toString(),
            .memberId = row.require<int>(3),
            .level = row.column(4).toInt(),
            .pic = row.column(5).toString(),
            .fight = row.column(6).get<int>()};
}

int LadderEnemyInfo::portrait() const {
    return portraitOf(pic);
}

std::vector<LadderEnemyInfo> LadderMainInfo::initEnemyInfos(const Value& rows) {
    std::vector<LadderEnemyInfo> enemies;
    // A value that is not a list gives no rivals, whereas a malformed row inside a list throws.
    if (rows.isArray()) {
        for (const Value& row : rows.items())
            enemies.push_back(LadderEnemyInfo::init(row));
    }
    return enemies;
}

LadderMainInfo LadderMainInfo::read(const Value& reply) {
    return {.EnemyInfos = initEnemyInfos(reply.requireList("ladderList")),
            .ladderRank = reply.maybe<int>("ladderRank").value_or(0),
            .ladderTimes = reply.maybe<int>("ladderTimes").value_or(0),
            .perCoolingTime = reply.maybe<int>("perCoolingTime").value_or(0),
            .ladderCanBuyTime = reply.maybe<int>("ladderCanBuyTime").value_or(0),
            .ladderBuyNum = reply.maybe<int>("ladderBuyNum").value_or(0),
            .revengeNum = reply.maybe<int>("revengeNum").value_or(0),
            .historyRank = reply.maybe<int>("historyRank").value_or(0),
            .getReward = reply.maybe<int>("getReward").value_or(0),
            .defenseLineup = reply.maybe<std::string>("defenseLineup").value_or(""),
            .defenseCombat = reply.maybe<int>("defenseCombat").value_or(0)};
}

// The pointer leads into EnemyInfos, so it must not be kept once that list is replaced or resized.
LadderEnemyInfo* LadderMainInfo::findEnemy(int memberId) {
    for (LadderEnemyInfo& enemy : EnemyInfos) {
        if (enemy.memberId == memberId)
            return &enemy;
    }
    return nullptr;
}

int lineupCombat(const std::string& lineup) {
    int combat = 0;
    for (const std::string& id : split(lineup, ",")) {
        // The empty test comes before the number conversion, so a gap counts nothing: "12,,15"
        // with powers 300 and 450 gives 750. An id listed twice counts twice.
        if (const CardInfo* card = id.empty() ? nullptr : cardMainInfo().getCardById(toint(id)))
            combat += card->cardCombat;
    }
    return combat;
}

// A level row that allows 5 and a VIP row that allows 2 give 7. Both rows must be set before
// either limit is asked for.
int ladderChallengeLimit() {
    return userInfo().PlayerLevel->ap + userInfo().VipLevelInfo->ap;
}

int ladderPurchaseLimit() {
    return userInfo().PlayerLevel->ladderChallengeBuyNum + userInfo().VipLevelInfo->ladderChallengeBuyNum;
}

LadderMainInfo& ladderInfo() {
    return *player().LadderMainInfo;
}

} // namespace qm
