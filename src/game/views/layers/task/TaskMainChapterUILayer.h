#pragma once

#include "game/views/layers/task/ChapterScreen.h"

namespace qm {

/// The entrance to the campaign: the chapters of the main line, each of which needs a player level.
class TaskMainChapterUILayer : public ChapterScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskMainChapter", .cached = true, .initsOnce = true};

    TaskMainChapterUILayer() : ChapterScreen(kScreen, TASKTYPE::MAINTASK, "TaskMainSection") {}

    void fun_mainListCallback() override;
    void mainChapterItemClick(const ChapterRow& chapter, bool canOpen);

private:
    const std::vector<ChapterInfo>& chapters() const override;
    void fillWheel() override;
    void fun_enter(int tag) override;
};

} // namespace qm
