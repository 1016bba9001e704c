#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/data/battle/Reward.h"

namespace qm {

namespace NetModule::activity {

struct TaskListReply : ReadAs<TaskListReply, ActivityTaskList> {};
struct ActivationCodeReply : ReadAs<ActivationCodeReply, ActivityTaskInfo> {};
/// The reward of a claimed task.
struct GetReply : ReadAs<GetReply, Reward> {};

} // namespace NetModule::activity

/// Keeps the activities that the server lists and the tasks of the four that have them, and books what a claim or a
/// gift code brings. A claim marks its task claimed once the server has paid it.
class ActivityNetHandle : public BaseNetHandle {
public:
    ActivityNetHandle() : BaseNetHandle(NetModule::activity::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
