/*
 * Works out the state of whole task chains from the record and the static table, and totals
 * achievement points the same way. Both paths go through `standingOf`, on a copy of the record's
 * list, so the results are snapshots that do not follow later changes.
 */
#include "game/data/task/TaskGroup.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "rules/TaskGoals.h"

#include <algorithm>

namespace qm {
namespace {

/// The record lists only the one task of a chain that is on offer; the state of the others follows from it.
TaskGoalInfo standingOf(const TaskRow& task, const TaskMainInfo::Tasks& offered) {
    // Only the chain's code is compared, so `offered` must hold tasks of a single type.
    const auto current =
        std::ranges::find(offered, task.taskCode, [](auto& entry) { return entry.taskInfo->taskCode; });
    if (current != offered.end() && current->taskId == task.sysId)
        return *current;
    // With order 3 on offer, orders 1 and 2 count as claimed and 4 as in progress. When the chain
    // has no entry, the player's level decides instead.
    const bool isClaimed =
        current == offered.end() ? task.level <= userInfo().level : task.taskOrder < current->taskInfo->taskOrder;
    // A claimed task gets its target as progress, so that it reads as complete; one still to come
    // starts at 0.
    return isClaimed ? TaskGoalInfo(task.sysId, targetOf(task), TaskStatus::Claimed) : TaskGoalInfo(task.sysId);
}

} // namespace

std::vector<TaskGroup> TaskGroup::achievements() {
    std::vector<TaskGroup> groups;
    for (const TaskGoalInfo& task : taskMainInfo().tasksOf(kAchievement))
        groups.push_back({kAchievement, task.taskInfo->taskCode});
    return groups;
}

std::vector<TaskGoalInfo> TaskGroup::itemTasks() const {
    TaskMainInfo::Tasks offered = taskMainInfo().tasksOf(type);
    if (subType == 0)
        return offered;
    std::vector<TaskGoalInfo> chain;
    for (const TaskRow& task : staticData().TaskData) {
        if (task.taskType == type && task.taskCode == subType)
            chain.push_back(standingOf(task, offered));
    }
    std::ranges::stable_sort(chain, {}, [](const TaskGoalInfo& task) { return task.taskInfo->taskOrder; });
    return chain;
}

const TaskInfoRow& TaskGroup::taskGoalData() const {
    const TaskInfoRow* row = staticData().getTaskInfoByType(type, subType);
    return row ? *row : kBlankRow<TaskInfoRow>;
}

int achievementPoints() {
    // Copied once before the loop, since `tasksOf` builds a new list at each call.
    const TaskMainInfo::Tasks offered = taskMainInfo().tasksOf(kAchievement);
    int points = 0;
    for (const TaskRow& task : staticData().TaskData) {
        if (task.taskType == kAchievement && standingOf(task, offered).status == TaskStatus::Claimed)
            points += task.points;
    }
    return points;
}

} // namespace qm
