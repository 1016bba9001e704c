#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/battle/Reward.h"
#include "game/data/task/TaskGoalInfo.h"
#include "util/Numbers.h"

namespace qm {

namespace NetModule::task {

/// The reply to buying a section's attempts back.
struct SectionResetReply {
    Amount money = 0; ///< The balance after paying.

    static SectionResetReply read(const Value& data) { return {data.require<Amount>("money")}; }
};

struct FinishReply : ReadAs<FinishReply, Reward> {};
/// A task that moved on.
struct StatusPush : ReadAs<StatusPush, TaskGoalInfo> {};

} // namespace NetModule::task

/// Stores the activity line, the task lists, a task's progress, a claimed `Reward` and the attempts bought back. The
/// main list is always answered locally, and so are the task lists once they have arrived.
class TaskNetHandle : public BaseNetHandle {
public:
    TaskNetHandle() : BaseNetHandle(NetModule::task::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
