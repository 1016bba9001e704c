#include "game/nethandle/LoginAwardNetHandle.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/activity/LandAwardDay.h"
#include "game/data/activity/LoginRewardInfo.h"
#include "game/data/battle/Reward.h"

namespace qm {

std::optional<Reply> LoginAwardNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    // Nothing asks for the record, which the server sends by itself; it would be answered with the one held.
    if (const auto& record = player().loginRewardInfo; action == NetModule::loginaward::loginawarditem && record)
        return Reply::of(NetModule::loginaward::loginawarditem, NetModule::loginaward::ItemReply{{*record}});
    return std::nullopt;
}

void LoginAwardNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    if (auto* sent = reply.as(NetModule::loginaward::loginawarditem_back)) {
        player().loginRewardInfo = *sent;
    } else if (auto* attendance = reply.as(NetModule::loginaward::attendance_back)) {
        parseTaskResult(*attendance);
        if (auto& record = player().loginRewardInfo) {
            // The claimed day is the one after those signed.
            const LandAwardRow* row = staticData().LandAwardData.find(record->attendCount + 1);
            if (const std::optional<LandAwardDay> day = row ? LandAwardDay::of(*row) : std::nullopt)
                record->keepClaim(static_cast<int>(day->type), day->num);
            record->isAttend = true;
            ++record->attendCount;
        }
    }
}

} // namespace qm
