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

/// Read here, so that a battle that cannot be read is told like one that cannot be built.
void storeBattle(Reply& reply) {
    try {
        const CombatReadyReply* battle = reply.as(NetModule::combat::ready_back);
        if (!battle)
            return;
        const Value& asked = reply.request();
        combatMainInfo().parsePVECombatCard(*battle, asked.require<int>("memberId"));
        combatMainInfo().cacheCombatReadyData(
            {asked.require<int>("sectionId"), asked.require<int>("memberId"), asked.require<std::string>("positions")});
    } catch (const std::runtime_error& error) {
        ui::pop::show(zq::text("combat.ready.broken"));
        throw ValueError(error.what()); // A battle that cannot be built is a reply that cannot be read.
    }
}

/// A sweep spends the attempts of a section that counts them, and a scroll a fight as far as they go: the server
/// charges for the scrolls that were missing.
void storeSweep(const SweepResult& sweep, const Value& asked) {
    const int fights = asked.require<int>("num");
    const SectionEntry section = taskMainInfo().getSectionBySysId(asked.require<int>("sectionId"));
    if (section && section->hasAttempts())
        section->num -= fights;
    if (const PropsInfo* scrolls = bagMainInfo().getScrollProps())
        bagMainInfo().updateScrollProps(std::min(scrolls->num, fights));
    combatMainInfo().cacheOldUserInfo();
    parseSweepResult(sweep);
}

/// The reward first, since a level that it brings may open the resource sections before the section is booked; the
/// cards' exp last. The result screen shows the level-ups against the values from before the reply.
void storeResult(CombatRewardInfo& reward, const Value& asked) {
    combatMainInfo().cacheOldUserInfo();
    parseTaskResult(reward);
    userInfo().energy = reward.energy;
    userInfo().energyTime = reward.energyTime;
    taskMainInfo().bookWin(asked.require<int>("sectionId"), reward.star);
    reward.cardGains = applyCardExps(reward.cardExps);
}

} // namespace

std::optional<Reply> CombatNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    if (action == NetModule::combat::helper && !taskMainInfo().HelperCards.empty())
        return Reply::held(action);
    return std::nullopt;
}

void CombatNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::combat;
    if (const auto* helpers = reply.as(helper_back))
        taskMainInfo().parseTaskHelperResult(helpers->helper);
    else if (action == ready_back)
        storeBattle(reply);
    else if (auto* reward = reply.as(result_back))
        storeResult(*reward, reply.request());
    else if (const auto* sweep = reply.as(sweep_back))
        storeSweep(*sweep, reply.request());
}

} // namespace qm
