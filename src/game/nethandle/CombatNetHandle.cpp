#include "game/nethandle/CombatNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/battle/CombatRewardInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

#include <algorithm>

namespace qm {
namespace {

void storeBattle(Reply& reply) {
    try {
        const Value& asked = reply.request();
        combatMainInfo().parsePVECombatCard(reply.as<CombatReadyReply>(), asked.require<int>("memberId"));
        combatMainInfo().cacheCombatReadyData(
            {asked.require<int>("sectionId"), asked.require<int>("memberId"), asked.require<std::string>("positions")});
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

/// A sweep spends the attempts of a section that counts them, and a scroll a fight as far as they go: the server
/// charges for the scrolls that were missing.
void storeSweep(Reply& reply) {
    const SweepResult& sweep = reply.as<SweepResult>();
    const int fights = reply.request().require<int>("num");
    const SectionEntry section = taskMainInfo().getSectionBySysId(reply.request().require<int>("sectionId"));
    if (section && section->hasAttempts())
        section->num -= fights;
    if (const PropsInfo* scrolls = bagMainInfo().getScrollProps())
        bagMainInfo().updateScrollProps(std::min(scrolls->num, fights));
    combatMainInfo().cacheOldUserInfo();
    parseSweepResult(sweep);
}

/// The reward first, since a level that it brings may open the resource sections before the section is booked; the
/// cards' exp last. The result screen shows the level-ups against the values from before the reply.
void storeResult(Reply& reply) {
    CombatRewardInfo& reward = reply.as<CombatRewardInfo>();
    combatMainInfo().cacheOldUserInfo();
    parseTaskResult(reward);
    userInfo().energy = reward.energy;
    userInfo().energyTime = reward.energyTime;
    taskMainInfo().bookWin(reply.request().require<int>("sectionId"), reward.star);
    reward.cardGains = applyCardExps(reward.cardExps);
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
        storeResult(reply);
    else if (action == NetModule::combat::sweep_back)
        storeSweep(reply);
}

} // namespace qm
