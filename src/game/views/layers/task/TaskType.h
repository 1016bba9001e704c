#pragma once

namespace qm {

/// The lines of the campaign and the task board. It decides the look of their wheels and titles.
enum class TASKTYPE { MAINTASK = 1, SUBTASK = 2, ACTIVITYTASK = 3, GOALTASK = 4, ACHIEVEMENTTASK = 5 };

} // namespace qm
