#include "game/nethandle/LadderNetHandle.h"

#include "frame/managers/VemoraAnalyse.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "game/data/message/MessageMainInfo.h"

namespace qm {

namespace NetModule::ladder {

/// The new balance and counts of a purchase of challenges.
struct RecoverReply {
    Amount money = 0;
    int ladderTimes = 0;
    int ladderCanBuyTime = 0;
    int ladderBuyNum = 0;

    static RecoverReply read(const Value& reply) {
        return {reply.require<Amount>("money"), reply.require<int>("ladderTimes"),
                reply.require<int>("ladderCanBuyTime"), reply.require<int>("ladderBuyNum")};
    }
};

/// A new rival list.
struct RivalsReply {
    int ladderRank = 0;
    std::vector<LadderEnemyInfo> rivals;

    static RivalsReply read(const Value& reply) {
        return {reply.require<int>("ladderRank"), LadderMainInfo::initEnemyInfos(reply.requireList("ladderList"))};
    }
};

/// The balance after the cooldown was ended.
struct ResetReply {
    Amount money = 0;

    static ResetReply read(const Value& reply) { return {reply.require<Amount>("money")}; }
};

} // namespace NetModule::ladder

std::optional<Reply> LadderNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    LadderMainInfo& ladder = ladderInfo();
    if (action == NetModule::ladder::main && std::exchange(ladder.FillMainData, false) && ladder.ladderRank != 0)
        return Reply::held(action);
    if (action == NetModule::ladder::detail) {
        const LadderEnemyInfo* rival = ladder.findEnemy(fields.maybe<int>("memberId").value_or(0));
        if (rival && rival->detail)
            return Reply::held(action);
    }
    return std::nullopt;
}

void LadderNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    LadderMainInfo& ladder = ladderInfo();
    if (auto* main = reply.as(NetModule::ladder::main_back)) {
        ladder = *main;
    } else if (const auto* bought = reply.as(NetModule::ladder::recover_back)) {
        settleMoney("ladder.recover_back", bought->money);
        ladder.ladderTimes = bought->ladderTimes;
        ladder.ladderCanBuyTime = bought->ladderCanBuyTime;
        ladder.ladderBuyNum = bought->ladderBuyNum;
    } else if (auto* reset = reply.as(NetModule::ladder::reset_back)) {
        settleMoney("ladder.reset_back", reset->money);
        ladder.perCoolingTime = 0;
    } else if (auto* rivals = reply.as(NetModule::ladder::reset_rival_back)) {
        ladder.ladderRank = rivals->ladderRank;
        ladder.EnemyInfos = std::move(rivals->rivals);
    } else if (auto* detail = reply.as(NetModule::ladder::detail_back)) {
        if (LadderEnemyInfo* rival = ladder.findEnemy(reply.request().require<int>("memberId")))
            rival->detail = std::move(*detail);
    } else if (auto* fight = reply.as(NetModule::ladder::fight_back)) {
        // A challenge moves ranks, spends a try and brings new rivals: what the record held is out of date, and the
        // next `main` fills it anew.
        ladder = LadderMainInfo{};
        bookPvpFight(PvpKind::Ladder, *fight);
        // A won challenge leaves word in the system messages.
        if (fight->fightResult == 1)
            messageInfo().addSystemMessage();
    } else if (const auto* reward = reply.as(NetModule::ladder::get_reward_back)) {
        userInfo().gold = reward->gold;
        userInfo().money = reward->money;
        bagMainInfo().addBagInfo(reward->bag);
        ladder.getReward = LadderMainInfo::kRewardTaken;
    } else if (action == NetModule::ladder::save_defense_back) {
        // Only now is the new defence the player's.
        ladder.defenseLineup = reply.request().require<std::string>("lineup");
        ladder.defenseCombat = lineupCombat(ladder.defenseLineup);
        // The ladder that the reply shows again is this record.
        ladder.FillMainData = true;
    }
}

} // namespace qm
