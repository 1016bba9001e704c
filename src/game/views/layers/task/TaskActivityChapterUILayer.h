#pragma once

#include "game/views/layers/task/ChapterScreen.h"

namespace qm {

/// The chapters of the activity line, which it asks the server for.
class TaskActivityChapterUILayer : public ChapterScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskActivityChapter", .cached = true, .initsOnce = true};
    /// The plate of the activity line's entries, chapters and sections alike.
    static constexpr char kPlate[] = "quest3";

    TaskActivityChapterUILayer() : ChapterScreen(kScreen, TASKTYPE::ACTIVITYTASK, "TaskActivitySection") {}

    /// The level that a chapter's entries show.
    static std::string levelText(const ChapterRow& chapter);

    void fun_Inited() override;
    void fun_activityCallback() { fun_mainListCallback(); }

private:
    const std::vector<ChapterInfo>& chapters() const override;
    void fillWheel() override;
};

} // namespace qm
