#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/battle/CombatRewardInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/battle/Reward.h"

namespace qm {

namespace NetModule::combat {

/// The friends that may fight beside the player.
struct HelperReply {
    Value helper;

    static HelperReply read(const Value& data) { return {data.requireList("helper")}; }
};

struct ReadyReply : ReadAs<ReadyReply, CombatReadyReply> {};
struct ResultReply : ReadAs<ResultReply, CombatRewardInfo> {};
struct SweepReply : ReadAs<SweepReply, SweepResult> {};

} // namespace NetModule::combat

/// Stores the replies of the campaign's battles before any screen sees them: `ready_back` as a `CombatReadyReply`,
/// `result_back` as a `CombatRewardInfo` and `sweep_back` as a `SweepResult`. A battle that cannot be built is told in
/// a toast; the screen that asked for it closes its loading screen.
class CombatNetHandle : public BaseNetHandle {
public:
    CombatNetHandle() : BaseNetHandle(NetModule::combat::name) {}

protected:
    /// `helper` is answered from `HelperCards` once that holds any. Its callback reads the list there.
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
