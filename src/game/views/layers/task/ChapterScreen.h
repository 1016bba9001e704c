#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/task/SectionInfo.h"
#include "game/views/layers/task/TaskType.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class TaskChapterMoveLayer;
class TaskControlLayer;
class TaskDropLayer;

/// What the chapter screens of all lines share: the reached chapters on the wheel, over the world map. It waits in the
/// cache while its section screen is shown.
class ChapterScreen : public BaseTitleBodyLayer {
public:
    /// Asks for the main list.
    void fun_Inited() override;
    /// Fills the screen, with the wheel's sound.
    virtual void fun_mainListCallback();

    /// Opens the chapter on the map, and then its sections.
    void chapterItemClick(const ChapterRow& chapter);
    void jumpToSection();
    /// Selects the k-th chapter, from the oldest.
    void scrollToIndex(int k);

protected:
    ChapterScreen(const ScreenTraits& traits, TASKTYPE type, std::string_view sectionScreen);

    virtual const std::vector<ChapterInfo>& chapters() const = 0;
    /// Gives the wheel a `ChapterEntry` for each of them.
    virtual void fillWheel() = 0;
    /// Clears the flag, and fills the screen anew if it was set or a chapter is missing.
    void refreshIfAsked(bool& needRefresh);

    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    TaskControlLayer& wheel() const { return wheel_; }

private:
    void fill();
    void showSelection();

    std::string sectionScreen_;
    TaskChapterMoveLayer& map_;
    TaskControlLayer& wheel_;
    TaskDropLayer& dropLayer;
    const ChapterRow* click_chapter_data = nullptr;
};

} // namespace qm
