#include "game/nethandle/CombatNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/data/battle/CombatRewardInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

void storeBattle(Reply& reply) {
    try {
        combatMainInfo().parsePVECombatCard(reply.as<CombatReadyReply>(), reply.request().require<int>("memberId"));
    } catch (const std::runtime_error& error) {
        ui::pop::show(zq::text("combat.ready.broken"));
        throw ValueError(error.what()); // A battle that cannot be built is a reply that cannot be read.
    }
}

/// The friends that may fight beside the player.
struct HelperReply {
    Value helper;

    static HelperReply read(const Value& data) { return {data.requireList("helper")}; }
};

void storeResult(const CombatRewardInfo& reward) {
    parseTaskResult(reward);
    userInfo().energy = reward.energy;
    userInfo().energyTime = reward.energyTime;
}

} // namespace

std::optional<Reply> CombatNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    if (action == NetModule::combat::helper && !taskMainInfo().HelperCards.empty())
        return Reply{};
    return std::nullopt;
}

void CombatNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action == NetModule::combat::helper_back)
        taskMainInfo().parseTaskHelperResult(reply.as<HelperReply>().helper);
    else if (action == NetModule::combat::ready_back)
        storeBattle(reply);
    else if (action == NetModule::combat::result_back)
        storeResult(reply.as<CombatRewardInfo>());
    else if (action == NetModule::combat::sweep_back)
        parseSweepResult(reply.as<SweepResult>());
}

} // namespace qm
