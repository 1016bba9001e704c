/*
 * Shows the tasks of one group on a wheel and the selected task in a reward panel, for goals and
 * achievements alike. initData keeps the group and asks the server for the tasks;
 * fun_goalSubCallback then copies them, fills the wheel and shows the last one. Turning the wheel
 * goes through showTask, which brings the copy up to date before the panel gets it. A paid claim
 * marks the copy as claimed and refreshes the panel and, for achievements, the points.
 */
#include "game/views/layers/task/TaskGroupScreen.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/GoalEntry.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "game/views/layers/task/TaskRewardLayer.h"

namespace qm {
namespace {

constexpr Vec2 kStrip{224, 36};

} // namespace

AchievementPointStrip::AchievementPointStrip() {
    setPosition(kStrip);
    add<Sprite>("task_ui/res/point_bg.png");
    // The caption ends and the number starts at the same x of 20, so the number can grow to the
    // right without touching the caption.
    ui::createLabel({.txt = zq::text("lchar_cheng_jiu_dian") + zq::text("lchar_mao_hao"),
                     .size = 24,
                     .anchor = Anchor::right,
                     .pos = {20, 0},
                     .parent = this});
    value_ =
        ui::createLabel({.size = 24, .color = COLOR::FONT7, .anchor = Anchor::left, .pos = {20, 0}, .parent = this});
}

void AchievementPointStrip::refresh() {
    value_->setText(achievementPoints());
}

TaskGroupScreen::TaskGroupScreen(const ScreenTraits& traits, TASKTYPE line, std::string returnScreen)
    : BaseTitleBodyLayer(traits),
      isAchievement_(line == TASKTYPE::ACHIEVEMENTTASK),
      wheel_(add<TaskControlLayer>(line)),
      panel_(add<TaskRewardLayer>(isAchievement_)) {
    returnTo(std::move(returnScreen));
    ui::addBackdrop(*this, "task_ui/res/goal_bg.jpg").setZOrder(-1);
    if (isAchievement_)
        points_ = add<AchievementPointStrip>();
    wheel_.itemChangeInvoke = [this](int place) { showTask(place); };
}

void TaskGroupScreen::initData(const TaskGroup& group) {
    group_ = group;
    // Records the chosen group in the shared task data, separately for achievements and goals,
    // before the request goes out.
    if (isAchievement_)
        taskMainInfo().setAchievementSubVal(group.subType, group.type);
    else
        taskMainInfo().setGoalSubVal(group.subType, group.type);
    leaveIfRefused(logic<TaskLogic>().fun_TaskDay());
}

void TaskGroupScreen::fun_goalSubCallback() {
    tasks_ = group_.itemTasks();
    if (isAchievement_) {
        wheel_.initNetData<TaskAchievementSectionItemNode>(tasks_);
        points_->refresh();
    } else {
        wheel_.initNetData<TaskGoalSectionItemNode>(tasks_);
    }
    // Scroll index 1 is the last place on the wheel. With five tasks the panel therefore starts on
    // place 5, which is tasks_[4].
    wheel_.scrollToIndex(1);
    showTask(wheel_.count());
}

void TaskGroupScreen::showTask(int place) {
    // Places start at 1. An empty group calls this with 0 and leaves the panel as it is.
    if (place < 1 || place > std::ssize(tasks_))
        return;
    // The server may have told of progress since the wheel was filled.
    TaskGoalInfo& task = tasks_[place - 1];
    // The assignment goes through the reference into tasks_, so the newer state is kept. A task
    // that is no longer offered keeps the copy this screen has.
    for (const TaskGoalInfo& offered : taskMainInfo().tasksOf(group_.type)) {
        if (offered.taskId == task.taskId)
            task = offered;
    }
    panel_.updateInfo(task);
}

void TaskGroupScreen::getRewardClick(const TaskGoalInfo& task) {
    // The id is copied for the callback, because the task is only a reference that may not last
    // until the answer. The handle covers a screen that is gone by then.
    logic<TaskLogic>().fun_TaskFinish(task.taskId, [screen = Handle(*this), taskId = task.taskId] {
        if (screen)
            screen->fun_getRewardCallbcak(taskId);
    });
}

void TaskGroupScreen::fun_getRewardCallbcak(int taskId) {
    // Marks the local copy, so that turning the wheel away and back does not offer the reward
    // again if the task has left the board's lists.
    if (const auto task = std::ranges::find(tasks_, taskId, &TaskGoalInfo::taskId); task != tasks_.end())
        task->status = TaskStatus::Claimed;
    panel_.rewardFinish();
    // points_ is empty on the goal screen, which has no strip.
    if (points_)
        points_->refresh();
}

void TaskGroupScreen::fun_enter(int) {
    wheel_.actionIn();
    fun_onEnterActionWith();
}

void TaskGroupScreen::fun_exit(int) {
    wheel_.actionOut();
    fun_onExitActionWith();
}

} // namespace qm
