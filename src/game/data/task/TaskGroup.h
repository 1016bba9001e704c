#pragma once

#include "game/data/task/TaskGoalInfo.h"

#include <vector>

namespace qm {

/// Tasks that a screen lists together: one chain, or all that are on offer of one type. It holds none itself, but
/// reads them from the campaign's record.
struct TaskGroup {
    /// The `taskType` of its tasks.
    int type = 0;
    /// The `taskCode` of its chain; 0 for all tasks of the type.
    int subType = 0;

    /// The chains of the achievements that are on offer.
    static std::vector<TaskGroup> achievements();

    /// A chain is listed whole, from the tasks that are claimed to those still to come.
    std::vector<TaskGoalInfo> itemTasks() const;
    /// Its name and explanation; blank when the static data has none.
    const TaskInfoRow& taskGoalData() const;
};

/// The points of all achievements that are claimed.
int achievementPoints();

} // namespace qm
