#pragma once

#include "game/views/layers/task/SectionScreen.h"

namespace qm {

class TaskSubNumLayer;

/// The sections of a sub chapter. Each has daily attempts, which a VIP may buy back.
class TaskSubSectionUILayer : public SectionScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskSubSection", .cached = true, .tag = kTagStay};

    TaskSubSectionUILayer();

    void jumpToChapter() override;

    /// Offers to restore the attempts of the selected section, if the player may buy them.
    void resetNumClick();
    /// The offer was taken.
    void startResetNum();
    void resetCallbcak();

private:
    std::unique_ptr<WheelEntry> makeEntry(SectionEntry section) const override;
    void updateSweepAndNum(const SectionInfo& selected) override;
    bool entersChapter(const ChapterRow& next) override;
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    TaskSubNumLayer& numLayer;
    /// The section of the last offer.
    SectionEntry toReset_;
    bool movedToNextChapter_ = false;
};

} // namespace qm
