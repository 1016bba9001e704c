/*
 * Shows the achievement groups on a wheel and describes the selected one beside it. fun_Inited
 * sends the request, and fun_achievementCallback fills groups_, the wheel and the points from the
 * reply. From then on the wheel reports places, which showGroup looks up in groups_, so the two
 * must keep the same order.
 */
#include "game/views/layers/task/TaskAchievementChapterUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/GoalEntry.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "game/views/layers/task/TaskGroupScreen.h"
#include "game/views/layers/task/TaskRewardLayer.h"

namespace qm {
namespace {

constexpr Vec2 kGroupName{35, 444};

} // namespace

TaskAchievementChapterUILayer::TaskAchievementChapterUILayer()
    : BaseTitleBodyLayer(kScreen),
      wheel_(add<TaskControlLayer>(TASKTYPE::ACHIEVEMENTTASK)),
      panel_(addGoalPanel(*this)),
      points_(add<AchievementPointStrip>()) {
    returnTo("Main");
    // The wheel, panel and points were added before the body ran, so the backdrop needs a lower
    // order to lie beneath them.
    ui::addBackdrop(*this, "task_ui/res/goal_bg.jpg").setZOrder(-1);
    wheel_.itemChangeInvoke = [this](int place) { showGroup(place); };
}

void TaskAchievementChapterUILayer::fun_Inited() {
    leaveIfRefused(logic<TaskLogic>().fun_TaskDay());
}

void TaskAchievementChapterUILayer::fun_achievementCallback() {
    playEffect(Effect::ChangeRoulette);
    // Set before the wheel is filled, because showGroup reads it when the wheel reports a change.
    groups_ = TaskGroup::achievements();
    wheel_.initNetData<TaskAchievementChapterItemNode>(groups_);
    wheel_.scrollToIndex(1);
    showGroup(wheel_.count());
    points_.refresh();
}

void TaskAchievementChapterUILayer::showGroup(int place) {
    // Places count from 1. With four groups, 1 to 4 pass while 0 and 5 leave the panel alone; with
    // no groups, every place is turned away.
    if (place < 1 || place > std::ssize(groups_))
        return;
    const TaskInfoRow& group = groups_[place - 1].taskGoalData();
    panel_.removeAllChildren();
    ui::createLabel({.txt = group.name + zq::text("lchar_mao_hao"),
                     .size = 26,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = kGroupName,
                     .parent = &panel_});
    addGoalDescription(panel_, group.explanation);
}

void TaskAchievementChapterUILayer::achievementChapterItemClick(const TaskGroup& group) {
    if (auto* screen = dynamic_cast<TaskGroupScreen*>(rootContainer().fun_Show("TaskAchievementSection")))
        screen->initData(group);
}

void TaskAchievementChapterUILayer::fun_enter(int) {
    // Empty until the first reply, whose callback refreshes the points itself.
    if (!groups_.empty())
        points_.refresh();
    wheel_.actionIn();
    fun_onEnterActionWith();
}

void TaskAchievementChapterUILayer::fun_exit(int tag) {
    stayIfAsked(tag);
    wheel_.actionOut();
    fun_onExitActionWith();
}

} // namespace qm
