#include "game/nethandle/TaskNetHandle.h"

#include "game/data/battle/Reward.h"
#include "game/data/task/TaskMainInfo.h"

namespace qm {
namespace {

/// The rows of a task list, read by the task records.
struct TasksReply {
    Value tasks;

    static TasksReply read(const Value& data) { return {data.requireList("tasks")}; }
};

bool hasTasks() {
    return taskMainInfo().TaskAchievementInfos.has_value();
}

} // namespace

std::optional<Reply> TaskNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    if (action == NetModule::task::mainlist || (action == NetModule::task::day && hasTasks()))
        return Reply{};
    return std::nullopt;
}

void TaskNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action == NetModule::task::activity_back)
        taskMainInfo().parseActivitySection(reply.as<TasksReply>().tasks);
    else if (action == NetModule::task::day_back && !hasTasks())
        taskMainInfo().parseTask(reply.as<TasksReply>().tasks);
    else if (action == NetModule::task::finish_back)
        parseTaskResult(reply.as<Reward>());
}

} // namespace qm
