#pragma once

#include "game/views/layers/task/SectionScreen.h"

namespace qm {

class TaskSubNumLayer;

/// The sections of a main chapter. An ordinary one may be swept once it has three stars; a resource section has daily
/// attempts instead.
class TaskMainSectionUILayer : public SectionScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskMainSection", .cached = true, .tag = kTagStay};

    TaskMainSectionUILayer();

    void jumpToChapter() override { returnToChapter(); }

private:
    std::unique_ptr<WheelEntry> makeEntry(SectionEntry section) const override;
    void updateSweepAndNum(const SectionInfo& selected) override;
    bool entersChapter(const ChapterRow& next) override;
    void fun_enter(int tag) override;

    TaskSubNumLayer& numLayer;
};

} // namespace qm
