#pragma once

#include "game/views/layers/task/SectionScreen.h"

namespace qm {

/// The sections of an activity chapter. They earn no stars, so none is ever swept.
class TaskActivitySectionUILayer : public SectionScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskActivitySection", .cached = true, .tag = kTagStay};

    TaskActivitySectionUILayer() : SectionScreen(kScreen, TASKTYPE::ACTIVITYTASK) {}

    /// Opens the line-up book at once: its battle button is where the energy is asked for.
    void activitySectioinItemClick(const SectionEntry& entry);

private:
    std::unique_ptr<WheelEntry> makeEntry(SectionEntry section) const override;
    void updateSweepAndNum(const SectionInfo&) override {}
};

} // namespace qm
