#pragma once

#include "game/data/task/TaskGroup.h"
#include "game/views/layers/task/WheelEntry.h"

namespace qm {

/// The wheel's row for a task or a group of tasks: a name, with a tick once it is done and a box while there is
/// something to claim.
class GoalEntry : public WheelEntry {
public:
    void convertToSelect() override;
    void convertToDefult(int distance) override;

protected:
    struct Marks {
        bool tick = false;
        bool box = false;
    };

    /// `selectedStem` names the plate of the selected row.
    GoalEntry(int id, std::string_view name, std::string_view selectedStem, Marks marks);
    GoalEntry(const TaskGoalInfo& task, std::string_view selectedStem);

    void tapped() override;

private:
    Pictures pictures() const override;

    Handle<Node> tick_;
};

class TaskGoalSectionItemNode : public GoalEntry {
public:
    explicit TaskGoalSectionItemNode(const TaskGoalInfo& task) : GoalEntry(task, "quest4") {}
};

class TaskAchievementSectionItemNode : public GoalEntry {
public:
    explicit TaskAchievementSectionItemNode(const TaskGoalInfo& task) : GoalEntry(task, "quest5") {}
};

class TaskAchievementChapterItemNode : public GoalEntry {
public:
    explicit TaskAchievementChapterItemNode(const TaskGroup& group);

private:
    static Marks marksOf(const TaskGroup& group);
    void tapped() override;

    TaskGroup group_;
};

} // namespace qm
