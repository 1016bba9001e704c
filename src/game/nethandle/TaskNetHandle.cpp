#include "game/nethandle/TaskNetHandle.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/Reward.h"
#include "game/data/task/TaskMainInfo.h"
#include "rules/TaskGoals.h"

namespace qm {

namespace NetModule::task {

/// The rows of a task list, read by the task records.
struct TasksReply {
    Value tasks;

    static TasksReply read(const Value& data) { return {data.requireList("tasks")}; }
};

} // namespace NetModule::task

namespace {

bool hasTasks() {
    return taskMainInfo().TaskAchievementInfos.has_value();
}

/// The section has all of the day's attempts again.
void storeReset(Amount money, const Value& asked) {
    if (const SectionEntry section = taskMainInfo().getSectionBySysId(asked.require<int>("sectionId"))) {
        section->num = section->sectionData->count;
        ++section->resetNum;
    }
    settleMoney("task.reset", money);
}

/// The claimed task makes room for the next of its chain, which is done at once when it asks for a section that is
/// won already.
void bookClaim(const Reward& reward, const Value& asked) {
    const int taskId = asked.require<int>("taskId");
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
void storeTasks(const Value& tasks) {
    taskMainInfo().parseTask(tasks);
    taskMainInfo().refreshTaskStutas();
}

void storeClaim(const Reward& reward, const Value& asked) {
    bookClaim(reward, asked);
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
        return Reply::held(action);
    return std::nullopt;
}

void TaskNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    using namespace NetModule::task;
    if (const auto* activity = reply.as(activity_back))
        taskMainInfo().parseActivitySection(activity->tasks);
    else if (const auto* day = hasTasks() ? nullptr : reply.as(day_back))
        storeTasks(day->tasks);
    else if (const auto* claimed = reply.as(finish_back))
        storeClaim(*claimed, reply.request());
    else if (const auto* reset = reply.as(reset_back))
        storeReset(reset->money, reply.request());
    else if (const auto* progress = reply.as(stutas_back))
        storeProgress(*progress);
}

} // namespace qm
