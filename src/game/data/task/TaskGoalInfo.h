#pragma once

#include "rules/tables/CampaignRows.h"
#include "rules/tables/RewardRows.h"

namespace qm {

class Value;

enum class TaskStatus { InProgress = 0, Claimable = 1, Claimed = 2 };

/// A daily task or an achievement of the player's. Every entry in the campaign's lists has its `taskInfo`.
struct TaskGoalInfo {
    explicit TaskGoalInfo(int id, int progress = 0, TaskStatus state = TaskStatus::InProgress);
    /// From [taskId, taskParam, status]. Throws `ValueError`.
    static TaskGoalInfo init(const Value& row);
    /// From the push `stutas_back`. Throws `ValueError`.
    static TaskGoalInfo read(const Value& push);

    int taskId;
    int taskParam; ///< The progress, as the server counts it.
    TaskStatus status;
    const TaskRow* taskInfo;
    const GiftBagRow* giftBagInfo; ///< Null for a task without a reward.

    void fields(auto& field) { field("taskId", taskId)("taskParam", taskParam)("status", status); }
};

} // namespace qm
