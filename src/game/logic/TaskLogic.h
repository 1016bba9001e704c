#pragma once

#include "frame/base/BaseLayer.h"
#include "frame/base/BaseLogic.h"
#include "game/data/task/SectionInfo.h"

#include <functional>
#include <string>

namespace qm {

struct CombatReadyRequest;
struct SweepResult;
struct TaskGoalInfo;
struct TaskGroup;

/// The logic of the campaign and the task board. It makes their screens, sends their requests, and passes replies and
/// the taps of rows and panels to the one screen that it holds. What that screen has no use for is dropped.
class TaskLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::TASK;

    /// The screen opened last.
    Handle<BaseLayer> layer;
    /// The way back that one fork's map hands on to the next.
    std::string forkReturnType = "TaskMainSection";

    // What the campaign screens remember beyond themselves.

    /// A chapter screen that waits in the cache has to fill itself anew.
    bool needRefreshMainChapter = false;
    bool needRefreshSubChapter = false;
    /// The rows take no taps while a map opens or closes.
    bool chapterItemClick = true;
    bool sectionItemClick = true;
    /// The task row from which the player last jumped to another screen.
    struct TaskChoice {
        int taskType = 0;
        int taskId = 0;
    };
    TaskChoice selectItemIndex;

    TaskLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;

    /// Shows a section on its screen, whose way back leads to `returnType`. A toast tells of one that is not reached,
    /// and an id of 0 or less does nothing.
    void fun_JumpToSection(int sectionId, const std::string& returnType);

    void fun_MainChapterItemClick(const ChapterRow& chapter, bool canOpen);
    void fun_SubChapterItemClick(const ChapterRow& chapter);
    void fun_MainSectionItemClick(const SectionEntry& entry);
    void fun_SubSectionItemClick(const SectionEntry& entry) { fun_MainSectionItemClick(entry); }
    void fun_ActivityChapterItemClick(const ChapterRow& chapter);
    void fun_ActivitySectionItemClick(const SectionEntry& entry);
    void fun_AchievementChapterItemClick(const TaskGroup& group);
    void fun_GetRewardClick(const TaskGoalInfo& task);
    void fun_IntoSection();
    void fun_ReturnChapter();
    void fun_SweepClick(int count);
    void fun_SweepWithMoney(int count);
    void fun_ResetNumClick();
    void fun_StartResetNum();

    /// Its answer goes to the chapter screen.
    void fun_MainListSend();
    SentRequest fun_ActivitySend();
    SentRequest fun_TaskDay();
    /// `callback` runs when this claim is granted.
    SentRequest fun_TaskFinish(int taskId, std::function<void()> callback);
    SentRequest fun_ResetNumSend(int sectionId);
    SentRequest fun_SelectHelperSend();
    SentRequest fun_CombatReadySend(const CombatReadyRequest& request);
    SentRequest fun_SweepSend(int sectionId, int num);

private:
    /// Calls a method of `layer`, if that is a screen of the method's class.
    template <class Screen, class... Params, class... Args>
    void forward(void (Screen::*method)(Params...), Args&&... args) const {
        if (auto* screen = dynamic_cast<Screen*>(layer.get()))
            (screen->*method)(std::forward<Args>(args)...);
    }

    void MainListCallback();
    void SelectHelperCallback();
    void CombatReadyCallback();
    void SweepCallback(const SweepResult& result);
    void TaskResetCallback();
    void ActivityCallback();
    void TaskDayCallback();
    void TaskStutasCallback(const TaskGoalInfo& task);
};

} // namespace qm
