#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/task/TaskGroup.h"
#include "game/views/layers/task/TaskType.h"

namespace qm {

class Label;
class TaskControlLayer;
class TaskRewardLayer;

/// The strip at the foot of the achievement screens, which tells the points earned.
class AchievementPointStrip : public Node {
public:
    AchievementPointStrip();

    void refresh();

private:
    Handle<Label> value_;
};

/// The tasks of one group on the wheel, beside the reward panel of the selected one. It works on the board's task
/// lists, and claims as the board does.
class TaskGroupScreen : public BaseTitleBodyLayer {
public:
    /// Asks for the group's tasks.
    void initData(const TaskGroup& group);
    /// They have arrived: shows them, on the last.
    void fun_goalSubCallback();
    void getRewardClick(const TaskGoalInfo& task);

protected:
    TaskGroupScreen(const ScreenTraits& traits, TASKTYPE line, std::string returnScreen);

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void showTask(int place);
    void fun_getRewardCallbcak(int taskId);

    bool isAchievement_;
    TaskGroup group_;
    /// As on the wheel.
    std::vector<TaskGoalInfo> tasks_;
    TaskControlLayer& wheel_;
    TaskRewardLayer& panel_;
    Handle<AchievementPointStrip> points_;
};

class TaskGoalSectionUILayer : public TaskGroupScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskGoalSection", .cached = true};

    TaskGoalSectionUILayer() : TaskGroupScreen(kScreen, TASKTYPE::GOALTASK, "TaskGoalChapter") {}
};

class TaskAchievementSectionUILayer : public TaskGroupScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskAchievementSection", .cached = true, .tag = kTagStay};

    TaskAchievementSectionUILayer() : TaskGroupScreen(kScreen, TASKTYPE::ACHIEVEMENTTASK, "TaskAchievementChapter") {}
};

} // namespace qm
