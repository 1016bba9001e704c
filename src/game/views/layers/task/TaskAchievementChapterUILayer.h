#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/task/TaskGroup.h"

#include <vector>

namespace qm {

class AchievementPointStrip;
class TaskControlLayer;

/// The chains of achievements on the wheel, beside a description of the selected one. It waits in the cache while a
/// chain's tasks are shown.
class TaskAchievementChapterUILayer : public BaseTitleBodyLayer {
public:
    /// Taken back from the cache, it comes in with a tag of its own, 3, which the screen it replaces reads as no
    /// request to stay.
    static constexpr ScreenTraits kScreen{
        .id = "TaskAchievementChapter", .cached = true, .cachedTag = 3, .initsOnce = true};

    TaskAchievementChapterUILayer();

    void fun_Inited() override;
    void fun_achievementCallback();
    void achievementChapterItemClick(const TaskGroup& group);

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void showGroup(int place);

    std::vector<TaskGroup> groups_;
    TaskControlLayer& wheel_;
    Node& panel_;
    AchievementPointStrip& points_;
};

} // namespace qm
