#include "game/nethandle/EncounterNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVPCombatMainInfo.h"

namespace qm {
namespace {

/// The new balance and counts after a refill of the battles.
struct RecoverReply {
    Amount money = 0;
    int recoverTime = 0;
    int maxShakeTime = 0;
    int shakeBuyNum = 0;

    static RecoverReply read(const Value& reply) {
        return {reply.require<Amount>("money"), reply.require<int>("recoverTime"), reply.require<int>("maxShakeTime"),
                reply.require<int>("shakeBuyNum")};
    }
};

} // namespace

std::optional<Reply> EncounterNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    const ShakeInfo& shake = *player().ShakeInfo;
    if (action == NetModule::shake::main && !shake.isEmpty)
        return Reply::of(ShakeMainReply{shake});
    return std::nullopt;
}

void EncounterNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    ShakeInfo& shake = *player().ShakeInfo;
    if (action == NetModule::shake::main_back) {
        shake = reply.as<ShakeMainReply>().info;
        // Told once: the record that answers the next `main` has nothing more to tell.
        shake.hasResult = false;
    } else if (action == NetModule::shake::recover_back) {
        const auto& bought = reply.as<RecoverReply>();
        settleMoney("shake.recover_back", bought.money);
        shake.recoverTime = bought.recoverTime;
        shake.maxShakeTime = bought.maxShakeTime;
        shake.shakeBuyNum = bought.shakeBuyNum;
    } else if (action == NetModule::shake::save_team_back) {
        // Only now is the new team the player's.
        shake.lineupStr = reply.request().require<std::string>("lineup");
    } else if (action == NetModule::shake::result_to_client) {
        auto& result = reply.as<PvpFightReply>();
        if (result.fightResult == PvpFightReply::kNoFight)
            return;
        // The server booked the fight as it sent it, and the replay may come much later or never.
        bookPvpFight(PvpKind::Encounter, result);
        shake.isEmpty = true;
    }
}

} // namespace qm
