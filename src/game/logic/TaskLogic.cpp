/*
 * Opens the campaign and task-board screens from a table and relays taps and replies to whichever
 * of them is open. fun_CreateView finds the row for the wanted view and stores the new screen in
 * `layer`; `forward` then calls it only if it is of the class that the method belongs to. A late
 * reply thus meets the screen that is open now, which need not be the one that asked. Claiming a
 * task differs: its request carries a callback of its own, so the answer does not depend on
 * `layer`.
 */
#include "game/logic/TaskLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/battle/Reward.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/nethandle/CombatNetHandle.h"
#include "game/nethandle/TaskNetHandle.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/SelectHelperUILayer.h"
#include "game/views/layers/task/TaskAchievementChapterUILayer.h"
#include "game/views/layers/task/TaskActivityChapterUILayer.h"
#include "game/views/layers/task/TaskActivitySectionUILayer.h"
#include "game/views/layers/task/TaskBreakUILayer.h"
#include "game/views/layers/task/TaskCombatResultLayer.h"
#include "game/views/layers/task/TaskGoalChapterUILayer.h"
#include "game/views/layers/task/TaskGroupScreen.h"
#include "game/views/layers/task/TaskMainChapterUILayer.h"
#include "game/views/layers/task/TaskMainSectionUILayer.h"
#include "game/views/layers/task/TaskSubChapterUILayer.h"
#include "game/views/layers/task/TaskSubSectionUILayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

#include <utility>
#include <vector>

namespace qm {
namespace {

struct ScreenMaker {
    // A reference, so the traits must outlive the table; the rows below name the screen classes'
    // own `kScreen`.
    const ScreenTraits& screen;
    // A plain function pointer lets openers for unrelated screen classes share one table.
    BaseLayer* (*open)(const ViewRequest&);
    /// Whether it asks for its list when it is first shown.
    bool inits = false;
};

template <class Screen>
BaseLayer* open(const ViewRequest& view) {
    return notifierCreate<Screen>(view.parent);
}

// Takes traits and opener from the same type, so a row cannot pair one screen's name with
// another's creation.
template <class Screen>
ScreenMaker maker(bool inits = false) {
    return {Screen::kScreen, open<Screen>, inits};
}

BaseLayer* openResult(const ViewRequest& view) {
    // Throws std::bad_any_cast unless the request carries a CampaignBattleResult. The reference
    // points into the request's argument, so it is good only as long as that is.
    const auto& battle = std::any_cast<const CampaignBattleResult&>(view.argument);
    auto* screen = notifierCreate<TaskCombatResultLayer>(view.parent);
    if (screen)
        screen->initLayer(battle);
    return screen;
}

/// Its row on the board looks after itself, since the gold hand is open over it when it moves on.
constexpr int kGoldHandTask = 5;

// Searched from the top, and the first match wins. The result screen has an opener of its own
// because it needs the battle. The rows marked true are chapter screens; a main or sub section is
// given its chapter by the code that opens it, as fun_JumpToSection does.
const std::vector<ScreenMaker> kScreens{
    maker<SelectHelperUILayer>(),
    {TaskCombatResultLayer::kScreen, openResult},
    maker<TaskGoalChapterUILayer>(true),
    maker<TaskGoalSectionUILayer>(),
    maker<TaskAchievementChapterUILayer>(true),
    maker<TaskAchievementSectionUILayer>(),
    maker<TaskActivityChapterUILayer>(true),
    maker<TaskActivitySectionUILayer>(),
    maker<TaskBreakUILayer>(),
    maker<TaskMainChapterUILayer>(true),
    maker<TaskMainSectionUILayer>(),
    maker<TaskSubChapterUILayer>(true),
    maker<TaskSubSectionUILayer>(),
};

} // namespace

TaskLogic::TaskLogic() {
    using namespace NetModule;
    fun_RegNotifyCallback(task::mainlist_back, {this, &TaskLogic::MainListCallback});
    fun_RegNotifyCallback(task::reset_back, {this, &TaskLogic::TaskResetCallback});
    fun_RegNotifyCallback(combat::sweep_back, {this, &TaskLogic::SweepCallback});

    // These two answers belong to the combat module, but here they matter only to
    // SelectHelperUILayer.
    fun_RegNotifyCallback(combat::helper_back, {this, &TaskLogic::SelectHelperCallback});
    fun_RegNotifyCallback(combat::ready_back, {this, &TaskLogic::CombatReadyCallback});
    fun_RegNotifyCallback(task::activity_back, {this, &TaskLogic::ActivityCallback});
    fun_RegNotifyCallback(task::day_back, {this, &TaskLogic::TaskDayCallback});
    fun_RegNotifyCallback(task::finish_back);
    fun_RegNotifyCallback(task::stutas_back, {this, &TaskLogic::TaskStutasCallback});
}

BaseLayer* TaskLogic::fun_CreateView(const ViewRequest& view) {
    for (const ScreenMaker& maker : kScreens) {
        if (!view.is(maker.screen))
            continue;
        // `layer` must point at the new screen before fun_execInited asks for the list, since the
        // answer is delivered through it.
        BaseLayer* screen = keep(layer, maker.open(view));
        if (screen && maker.inits)
            screen->fun_execInited();
        return screen;
    }
    return nullptr;
}

void TaskLogic::fun_JumpToSection(int sectionId, const std::string& returnType) {
    if (sectionId <= 0)
        return;
    const SectionEntry entry = taskMainInfo().getSectionBySysId(sectionId);
    // Tested before anything is shown, so a section that cannot be reached leaves the present
    // screen in place.
    if (!entry)
        return ui::pop::show(zq::text("lchar_zhang_jie_wei_kai_qi"));
    // Every chapter type other than Sub opens the main section screen.
    const bool isSub = entry->chapterData->type == ChapterType::Sub;
    // The cast gives null both when nothing was shown and when the screen is of another class; the
    // jump then ends quietly.
    if (auto* screen =
            dynamic_cast<SectionScreen*>(rootContainer().fun_Show(isSub ? "TaskSubSection" : "TaskMainSection"))) {
        // The chapter's points are set up before the scroll, which addresses one of them. For
        // section number 3 of a Sub chapter, TaskSubSection is shown, filled with that chapter and
        // scrolled to 3.
        screen->initPointGroup(*entry->chapterData);
        screen->scrollToIndex(entry->sectionData->sectionNo);
        screen->setReturnType(returnType);
    }
}

void TaskLogic::fun_MainChapterItemClick(const ChapterRow& chapter, bool canOpen) {
    forward(&TaskMainChapterUILayer::mainChapterItemClick, chapter, canOpen);
}

// Aims at the base class, so any open ChapterScreen takes the tap. fun_ActivityChapterItemClick
// calls the same method; only the main chapters need their own, for `canOpen`.
void TaskLogic::fun_SubChapterItemClick(const ChapterRow& chapter) {
    forward(&ChapterScreen::chapterItemClick, chapter);
}

// Serves sub sections too, through fun_SubSectionItemClick, since both kinds of screen are a
// SectionScreen.
void TaskLogic::fun_MainSectionItemClick(const SectionEntry& entry) {
    forward(&SectionScreen::sectionItemClick, entry);
}

void TaskLogic::fun_ActivityChapterItemClick(const ChapterRow& chapter) {
    forward(&ChapterScreen::chapterItemClick, chapter);
}

void TaskLogic::fun_ActivitySectionItemClick(const SectionEntry& entry) {
    forward(&TaskActivitySectionUILayer::activitySectioinItemClick, entry);
}

void TaskLogic::fun_AchievementChapterItemClick(const TaskGroup& group) {
    forward(&TaskAchievementChapterUILayer::achievementChapterItemClick, group);
}

void TaskLogic::fun_GetRewardClick(const TaskGoalInfo& task) {
    forward(&TaskGroupScreen::getRewardClick, task);
}

void TaskLogic::fun_IntoSection() {
    forward(&ChapterScreen::jumpToSection);
}

void TaskLogic::fun_ReturnChapter() {
    forward(&SectionScreen::jumpToChapter);
}

void TaskLogic::fun_SweepClick(int count) {
    forward(&SectionScreen::sweepClick, count);
}

void TaskLogic::fun_SweepWithMoney(int count) {
    forward(&SectionScreen::sweepWithMoney, count);
}

// Resetting exists only on the sub section screen; with a main section open, this and
// fun_StartResetNum do nothing.
void TaskLogic::fun_ResetNumClick() {
    forward(&TaskSubSectionUILayer::resetNumClick);
}

void TaskLogic::fun_StartResetNum() {
    forward(&TaskSubSectionUILayer::startResetNum);
}

void TaskLogic::fun_MainListSend() {
    fun_Request(NetModule::task::mainlist);
}

SentRequest TaskLogic::fun_ActivitySend() {
    return fun_Request(NetModule::task::activity);
}

SentRequest TaskLogic::fun_TaskDay() {
    return fun_Request(NetModule::task::day);
}

SentRequest TaskLogic::fun_TaskFinish(int taskId, std::function<void()> callback) {
    return fun_BlockRequest(NetModule::task::finish, {{"taskId", taskId}}, {this, std::move(callback)});
}

SentRequest TaskLogic::fun_ResetNumSend(int sectionId) {
    return fun_Request(NetModule::task::reset, {{"sectionId", sectionId}});
}

SentRequest TaskLogic::fun_SelectHelperSend() {
    return fun_Request(NetModule::combat::helper);
}

SentRequest TaskLogic::fun_CombatReadySend(const CombatReadyRequest& request) {
    // A start that is refused, or whose battle cannot be built, closes the loading screen.
    return fun_Request(NetModule::combat::ready, Value(request)).onRefused(*this, [] {
        // Looked up when the refusal arrives, not when the request is sent, as the container may
        // be gone by then.
        if (DialogContainer* dialogs = findDialogContainer())
            dialogs->fun_CloseLayer();
    });
}

SentRequest TaskLogic::fun_SweepSend(int sectionId, int num) {
    return fun_Request(NetModule::combat::sweep, {{"sectionId", sectionId}, {"num", num}});
}

void TaskLogic::MainListCallback() {
    forward(&ChapterScreen::fun_mainListCallback);
}

void TaskLogic::SweepCallback(const SweepResult& result) {
    forward(&SectionScreen::fun_sweepCallback, result);
}

void TaskLogic::TaskResetCallback() {
    forward(&TaskSubSectionUILayer::resetCallbcak);
}

void TaskLogic::SelectHelperCallback() {
    forward(&SelectHelperUILayer::fun_selectHelperCallback);
}

void TaskLogic::CombatReadyCallback() {
    forward(&SelectHelperUILayer::fun_combatReadyCallback);
}

void TaskLogic::ActivityCallback() {
    forward(&TaskActivityChapterUILayer::fun_activityCallback);
}

// One reply serves three kinds of screen. Each line tries the single open screen against one
// class, so with the achievement chapter open the first cast fails and the second makes the call.
// A screen that belonged to two of the classes would be called for both.
void TaskLogic::TaskDayCallback() {
    forward(&TaskGoalChapterUILayer::fun_goalCallback);
    forward(&TaskAchievementChapterUILayer::fun_achievementCallback);
    forward(&TaskGroupScreen::fun_goalSubCallback);
}

void TaskLogic::TaskStutasCallback(const TaskGoalInfo& task) {
    // The two tests are independent. Task 5 turning claimable refreshes the menu marks but not the
    // goal board; task 7 changing to another status refreshes the board, if it is open, but not
    // the marks.
    if (task.status == TaskStatus::Claimable)
        fun_Notifier(LOGIC::MENU, LOGIC_ACTION::RefreshMenuMarks);
    if (task.taskId != kGoldHandTask)
        forward(&TaskGoalChapterUILayer::initGoalInfoLayer);
}

} // namespace qm
