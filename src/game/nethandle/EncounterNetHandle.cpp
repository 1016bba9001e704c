#include "game/nethandle/EncounterNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVPCombatMainInfo.h"

namespace qm {

std::optional<Reply> EncounterNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    const ShakeInfo& shake = *player().ShakeInfo;
    if (action == NetModule::shake::main && !shake.isEmpty)
        return Reply::of(NetModule::shake::main, NetModule::shake::MainReply{{ShakeMainReply{shake}}});
    return std::nullopt;
}

void EncounterNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    ShakeInfo& shake = *player().ShakeInfo;
    using namespace NetModule::shake;
    if (const auto* main = reply.as(main_back)) {
        shake = main->info;
        // Told once: the record that answers the next `main` has nothing more to tell.
        shake.hasResult = false;
    } else if (const auto* bought = reply.as(recover_back)) {
        settleMoney("shake.recover_back", bought->money);
        shake.recoverTime = bought->recoverTime;
        shake.maxShakeTime = bought->maxShakeTime;
        shake.shakeBuyNum = bought->shakeBuyNum;
    } else if (action == save_team_back) {
        // Only now is the new team the player's.
        shake.lineupStr = reply.request().require<std::string>("lineup");
    } else if (auto* result = reply.as(result_to_client)) {
        if (result->fightResult == PvpFightReply::kNoFight)
            return;
        // The server booked the fight as it sent it, and the replay may come much later or never.
        bookPvpFight(PvpKind::Encounter, *result);
        shake.isEmpty = true;
    }
}

} // namespace qm
