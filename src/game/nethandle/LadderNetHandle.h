#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/data/ladder/LadderMainInfo.h"

namespace qm {

namespace NetModule::ladder {

struct MainReply : ReadAs<MainReply, LadderMainInfo> {};
struct DetailReply : ReadAs<DetailReply, LadderDetail> {};
struct FightReply : ReadAs<FightReply, PvpFightReply> {};
struct RewardReply : ReadAs<RewardReply, LadderRewardReply> {};

} // namespace NetModule::ladder

/// Stores the ladder's replies in `LadderMainInfo`: the main data whole, the balances and counts of purchases, a
/// rival's detail into its rival, a new rival list, and a defence only once the server has taken it. A challenge
/// empties the record.
class LadderNetHandle : public BaseNetHandle {
public:
    LadderNetHandle() : BaseNetHandle(NetModule::ladder::name) {}

protected:
    /// `main` is answered from the record once after `FillMainData` was set, if the record holds a ladder (a challenge
    /// empties it, and a refused `main` leaves it so); `detail` of a rival whose detail has come. The callbacks read
    /// the record.
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
