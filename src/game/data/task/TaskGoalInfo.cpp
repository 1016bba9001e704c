/*
 * Joins a task's id, progress and status, from a list row or a push, to its static rows.
 */
#include "game/data/task/TaskGoalInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "platform/core/Value.h"

namespace qm {

// `taskInfo` is declared before `giftBagInfo`, so it is set by the time the reward is looked up.
// An id without a row leaves both null.
TaskGoalInfo::TaskGoalInfo(int id, int progress, TaskStatus state)
    : taskId(id),
      taskParam(progress),
      status(state),
      taskInfo(staticData().TaskData.find(id)),
      giftBagInfo(taskInfo ? staticData().GiftBagData.find(taskInfo->rewardId) : nullptr) {}

TaskGoalInfo TaskGoalInfo::init(const Value& row) {
    return TaskGoalInfo(row.require<int>(1), row.column(2).toInt(), TaskStatus{row.require<int>(3)});
}

TaskGoalInfo TaskGoalInfo::read(const Value& push) {
    return TaskGoalInfo(push.require<int>("taskId"), push["taskParam"].toInt(),
                        TaskStatus{push.require<int>("taskStatus")});
}

} // namespace qm
