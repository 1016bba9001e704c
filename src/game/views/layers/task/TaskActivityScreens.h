#pragma once

#include "game/views/layers/task/ChapterScreen.h"
#include "game/views/layers/task/SectionScreen.h"

namespace qm {

/// The chapters of the activity line, which it asks the server for.
class TaskActivityChapterUILayer : public ChapterScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskActivityChapter", .cached = true, .initsOnce = true};

    TaskActivityChapterUILayer() : ChapterScreen(kScreen, TASKTYPE::ACTIVITYTASK, "TaskActivitySection") {}

    void fun_Inited() override;
    void fun_activityCallback() { fun_mainListCallback(); }

private:
    const std::vector<ChapterInfo>& chapters() const override;
    void fillWheel() override;
};

/// The sections of an activity chapter. They earn no stars, so none is ever swept.
class TaskActivitySectionUILayer : public SectionScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskActivitySection", .cached = true, .tag = kTagStay};

    TaskActivitySectionUILayer() : SectionScreen(kScreen, TASKTYPE::ACTIVITYTASK) {}

private:
    std::unique_ptr<WheelEntry> makeEntry(SectionEntry section) const override;
    void updateSweepAndNum(const SectionInfo&) override {}
};

} // namespace qm
