/*
 * Draws the wheel's rows for tasks and for groups of tasks. The marks are settled at construction
 * from the status of the task or group, so a later change of status needs a new row. A tap on the
 * selected row plays a sound, and a group's row then also hands its group to the task logic.
 */
#include "game/views/layers/task/GoalEntry.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/TaskLogic.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kName{160, 60};
constexpr Vec2 kBox{108, 60};
constexpr Vec2 kTick{48, 60};
constexpr Vec2 kSmallTick{168, 30};

} // namespace

GoalEntry::GoalEntry(int id, std::string_view name, std::string_view selectedStem, Marks marks)
    : WheelEntry(id, name, {.stem = selectedStem, .namePlace = kName, .nameSize = 26}) {
    addEnterMark();
    if (marks.box)
        details().addAt<Sprite>(kBox, "task_ui/res/bounsbox_1.png");
    // The tick is created even when it stays hidden, because both conversions move it without
    // asking whether it is there. It sits on the plate, not among the details.
    tick_ = ui::createSprite({.pic = "common/clear_cheng.png", .scale = 0.6, .parent = &plate()});
    tick_->setVisible(marks.tick);
}

// Everything but a task in progress gets the tick, so a claimable task shows tick and box
// together, which a group never does.
GoalEntry::GoalEntry(const TaskGoalInfo& task, std::string_view selectedStem)
    : GoalEntry(task.taskId, task.taskInfo->name, selectedStem,
                {.tick = task.status != TaskStatus::InProgress, .box = task.status == TaskStatus::Claimable}) {}

WheelEntry::Pictures GoalEntry::pictures() const {
    Pictures plates = WheelEntry::pictures();
    // Only the small plate is replaced. The other pictures still come from the stem given to the
    // constructor.
    plates.small = "task_ui/res/quest4_0.png";
    return plates;
}

void GoalEntry::convertToSelect() {
    WheelEntry::convertToSelect();
    tick_->setPosition(kTick);
}

void GoalEntry::convertToDefult(int distance) {
    WheelEntry::convertToDefult(distance);
    tick_->setPosition(kSmallTick);
}

void GoalEntry::tapped() {
    if (isSelect())
        playEffect(Effect::CommitRoulette);
}

// The group is copied into the row, so a later tap does not depend on the caller's object.
TaskAchievementChapterItemNode::TaskAchievementChapterItemNode(const TaskGroup& group)
    : GoalEntry(group.subType, group.taskGoalData().name, "quest5", marksOf(group)), group_(group) {}

GoalEntry::Marks TaskAchievementChapterItemNode::marksOf(const TaskGroup& group) {
    const std::vector<TaskGoalInfo> tasks = group.itemTasks();
    const auto some = [&](TaskStatus status) { return std::ranges::count(tasks, status, &TaskGoalInfo::status) > 0; };
    // A group tells one thing: a reward to claim, or else that all of it is done.
    const bool box = some(TaskStatus::Claimable);
    // A claimable task beside one in progress gives the box alone, and finished tasks beside one
    // in progress give no mark. The tick needs a group with neither status.
    return {.tick = !box && !some(TaskStatus::InProgress), .box = box};
}

void TaskAchievementChapterItemNode::tapped() {
    GoalEntry::tapped();
    if (isSelect())
        logic<TaskLogic>().fun_AchievementChapterItemClick(group_);
}

} // namespace qm
