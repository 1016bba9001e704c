#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

namespace qm {

class TaskControlLayer;
class TaskGoalInfoLayer;
struct TaskGroup;

/// The task board: daily tasks and achievements on a wheel, beside the list of the chosen kind. It stays empty until
/// the tasks have arrived.
class TaskGoalChapterUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskGoalChapter", .cached = true, .initsOnce = true};

    TaskGoalChapterUILayer();

    void fun_Inited() override;
    /// Opens the category that has something to claim, or the one that the tutorial speaks of.
    void fun_goalCallback();
    /// Redraws the list.
    void initGoalInfoLayer();
    /// Shows the group on the goal section screen.
    void goalChapterItemClick(const TaskGroup& group);

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    TaskGoalInfoLayer& list_;
    TaskControlLayer& wheel_;
};

} // namespace qm
