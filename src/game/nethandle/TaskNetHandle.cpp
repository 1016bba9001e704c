#include "game/nethandle/TaskNetHandle.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/Reward.h"
#include "game/data/task/TaskMainInfo.h"
#include "rules/TaskGoals.h"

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

/// The section has all of the day's attempts again.
void storeReset(Reply& reply) {
    const Amount money = reply.as<SectionResetReply>().money;
    if (const SectionEntry section = taskMainInfo().getSectionBySysId(reply.request().require<int>("sectionId"))) {
        section->num = section->sectionData->count;
        ++section->resetNum;
    }
    settleMoney("task.reset", money);
}

/// The claimed task makes room for the next of its chain, which is done at once when it asks for a section that is
/// won already.
void bookClaim(Reply& reply) {
    const Reward& reward = reply.as<Reward>();
    const int taskId = reply.request().require<int>("taskId");
    parseTaskResult(reward);
    TaskMainInfo& campaign = taskMainInfo();
    campaign.delete_taskInfoById(taskId);
    const TaskRow* claimed = staticData().TaskData.find(taskId);
    const std::optional<TaskGoalInfo> next = claimed ? TaskMainInfo::get_NextTask(*claimed) : std::nullopt;
    if (!next || !asksForSection(*claimed))
        return;
    if (const SectionEntry section = campaign.getSectionBySysId(next->taskInfo->overParam);
        section && section->star > 0)
        campaign.update_taskInfoById(TaskGoalInfo(next->taskId, 1, TaskStatus::Claimable));
}

/// The heads-up bar's badge goes with what is left to claim.
void storeTasks(Reply& reply) {
    taskMainInfo().parseTask(reply.as<TasksReply>().tasks);
    taskMainInfo().refreshTaskStutas();
}

void storeClaim(Reply& reply) {
    bookClaim(reply);
    taskMainInfo().refreshTaskStutas();
}

void storeProgress(const TaskGoalInfo& task) {
    TaskMainInfo& campaign = taskMainInfo();
    if (task.status == TaskStatus::Claimable)
        campaign.taskStutas = true;
    campaign.update_taskInfoById(task);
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
        storeTasks(reply);
    else if (action == NetModule::task::finish_back)
        storeClaim(reply);
    else if (action == NetModule::task::reset_back)
        storeReset(reply);
    else if (action == NetModule::task::stutas_back)
        storeProgress(reply.as<TaskGoalInfo>());
}

} // namespace qm
