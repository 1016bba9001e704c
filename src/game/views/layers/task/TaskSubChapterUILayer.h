#pragma once

#include "game/views/layers/task/ChapterScreen.h"

namespace qm {

/// The chapters of the sub line, the elite campaign.
class TaskSubChapterUILayer : public ChapterScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskSubChapter", .cached = true, .initsOnce = true};

    TaskSubChapterUILayer() : ChapterScreen(kScreen, TASKTYPE::SUBTASK, "TaskSubSection") {}

    void fun_mainListCallback() override;

private:
    const std::vector<ChapterInfo>& chapters() const override;
    void fillWheel() override;
    void fun_enter(int tag) override;
};

} // namespace qm
