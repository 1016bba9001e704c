/*
 * Fills a wheel with two task categories and keeps a list beside it on the category in front.
 * Entering for the first time asks the server for the tasks; once they are there, fun_goalCallback
 * picks a category, fills the wheel and draws the list. From then on a turn of the wheel reaches
 * the list through itemChangeInvoke. A tapped group is handed over to the goal section screen.
 */
#include "game/views/layers/task/TaskGoalChapterUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Backdrop.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "game/views/layers/task/TaskGoalInfoLayer.h"
#include "game/views/layers/task/TaskGroupScreen.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/zq/LanguageProperties.h"
#include "rules/TaskGoals.h"

namespace qm {
namespace {

constexpr TaskControlLayer::Options kWheel{.homeX = 625, .withSwitch = false};
constexpr Vec2 kList{-8, -30};

struct Category {
    /// The key of its name.
    std::string_view name;
    int taskType;
};

/// A category's `taskType` is also its place on the wheel.
constexpr Category kCategories[] = {{"task.goal.daily", kDailyTask}, {"task.goal.ever", kAchievement}};

class TaskGoalChapterItemNode : public WheelEntry {
public:
    explicit TaskGoalChapterItemNode(const Category& category)
        : WheelEntry(category.taskType, zq::text(category.name),
                     {.stem = "quest3", .width = 229, .selectedWidth = 312, .namePlace = {70, 60}, .nameSize = 26}) {}
};

// Something to claim decides first, with the daily tasks ahead of the achievements. With nothing
// to claim, achievements open only if there are some and no daily task: 0 daily tasks and 3
// achievements give kAchievement, while two empty lists give kDailyTask.
int categoryToOpen() {
    const TaskMainInfo& campaign = taskMainInfo();
    if (campaign.hasClaimable(kDailyTask))
        return kDailyTask;
    const bool hasOnlyAchievements = campaign.tasksOf(kDailyTask).empty() && !campaign.tasksOf(kAchievement).empty();
    return campaign.hasClaimable(kAchievement) || hasOnlyAchievements ? kAchievement : kDailyTask;
}

/// Shows the tutorial's step if it is one of the board's, and tells whether it is about an achievement.
bool showLesson() {
    const TutorialStep step = tutorial().indexId;
    if (step == TutorialStep::TaskGiftBox)
        tutorial().show_newer({TutorialStep::TaskGiftBox, TutorialStep::AchievementTab});
    else if (step == TutorialStep::DailyTaskBoard || step == TutorialStep::AchievementLesson ||
             step == TutorialStep::TaskBoardLesson)
        tutorial().show_newer({step});
    // TaskBoardLesson is shown above but not counted here, so during that step categoryToOpen
    // still chooses the category.
    return step == TutorialStep::TaskGiftBox || step == TutorialStep::DailyTaskBoard ||
           step == TutorialStep::AchievementLesson;
}

} // namespace

TaskGoalChapterUILayer::TaskGoalChapterUILayer()
    : BaseTitleBodyLayer(kScreen),
      list_(addAt<TaskGoalInfoLayer>(kList)),
      wheel_(add<TaskControlLayer>(TASKTYPE::GOALTASK, kWheel)) {
    returnTo("Main");
    ui::addBackdrop(*this, "task_ui/res/goal_bg.jpg").setZOrder(-1);
}

void TaskGoalChapterUILayer::fun_Inited() {
    leaveIfRefused(logic<TaskLogic>().fun_TaskDay());
}

void TaskGoalChapterUILayer::fun_goalCallback() {
    playEffect(Effect::ChangeRoulette);
    const int taskType = showLesson() ? kAchievement : categoryToOpen();
    // The wheel is filled and scrolled without a listener, so that these moves can't redraw the
    // list for a place in passing. The list is then drawn once, by the direct call at the end.
    wheel_.itemChangeInvoke = {};
    wheel_.initNetData<TaskGoalChapterItemNode>(kCategories);
    // The scroll index counts from the far end of the places: with two entries, place 1 is index 2
    // and place 2 is index 1.
    wheel_.scrollToIndex(wheel_.count() + 1 - taskType);
    wheel_.itemChangeInvoke = [this](int place) { list_.updateInfo(place); };
    list_.updateInfo(taskType);
}

void TaskGoalChapterUILayer::initGoalInfoLayer() {
    list_.init();
}

void TaskGoalChapterUILayer::goalChapterItemClick(const TaskGroup& group) {
    // If the screen shown is not a TaskGroupScreen, the cast gives null and the group is dropped.
    if (auto* screen = dynamic_cast<TaskGroupScreen*>(rootContainer().fun_Show("TaskGoalSection")))
        screen->initData(group);
}

void TaskGoalChapterUILayer::fun_enter(int) {
    wheel_.actionIn();
    fun_onEnterActionWith();
}

void TaskGoalChapterUILayer::fun_exit(int) {
    wheel_.actionOut();
    fun_onExitActionWith();
}

} // namespace qm
