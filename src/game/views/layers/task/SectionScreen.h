#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/task/SectionInfo.h"
#include "game/views/layers/task/TaskType.h"

#include <memory>

namespace qm {

class TaskControlLayer;
class TaskDropLayer;
class TaskSectionMoveLayer;
class TaskSweepLayer;
class TaskTitleLayer;
class WheelEntry;
struct SweepResult;

/// What the section screens of all lines share: one chapter's reached sections on the wheel, over its map, and the way
/// into a battle or a sweep. It waits in the cache during a battle, whose result screen writes back into it.
class SectionScreen : public BaseTitleBodyLayer {
public:
    /// Shows a chapter, on its newest section, or on its first once it is passed. Every opener calls it.
    void initPointGroup(const ChapterRow& chapter);
    /// Selects the k-th section, from the chapter's first.
    void scrollToIndex(int k);
    /// Shows the return screen, once the map has closed.
    virtual void jumpToChapter();

    /// Opens the line-up book, if the player has the energy and an attempt.
    void sectionItemClick(const SectionEntry& entry);
    /// Sweeps the selected section, or first offers the scrolls that are missing.
    void sweepClick(int count);
    /// Goes on with that sweep, of which so many scrolls are paid for.
    void sweepWithMoney(int bought);
    void fun_sweepCallback(const SweepResult& result);

    // For the result screen.

    /// Shows the attempts that the selected entry has now.
    void updateNum() { showPanels(); }
    void updateStar(const SectionInfo& entry);
    /// Adds sections of the chapter shown, and selects the last.
    void addSourSections(const SectionEntries& entries);
    /// Goes to the section that a first win has opened, in this chapter or the next.
    void updateSections(const SectionEntry& entry);
    /// Goes to a section that was reached before; with a chapter, to the first of that.
    void jumpToNextSection(const ChapterRow* nextChapter, const SectionRow& section);

protected:
    SectionScreen(const ScreenTraits& traits, TASKTYPE type);

    virtual std::unique_ptr<WheelEntry> makeEntry(SectionEntry section) const = 0;
    /// Sets the sweep and attempts panels for the selected section.
    virtual void updateSweepAndNum(const SectionInfo& selected) = 0;
    /// The screen is about to move on to the next chapter, and stays where it is if this is false.
    virtual bool entersChapter(const ChapterRow& /*next*/) { return true; }

    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    /// Null before a chapter is shown.
    SectionEntry selectSectionEntity() const;
    void showPanels();
    /// Shows the return screen. If that is a chapter screen, it selects the chapter shown here.
    void returnToChapter();

    const ChapterRow* chapter_data = nullptr;
    Handle<TaskSweepLayer> sweepLayer;

private:
    void showChapter(const ChapterRow& chapter, bool fromFirst);
    void showSelection();
    void sendSweep();

    TaskSectionMoveLayer& map_;
    TaskControlLayer& wheel_;
    TaskDropLayer& dropLayer;
    TaskTitleLayer& title_;

    /// The sweep asked for last. The wheel may have turned on by the time of its reply.
    SectionEntry swept_;
    int n_sweep_num = 0;
};

} // namespace qm
