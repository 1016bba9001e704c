/*
 * Supplies the main line's chapters to the shared chapter screen and adds the level check to it. A
 * chapter that can't be opened answers a tap with a message naming the level it needs.
 */
#include "game/views/layers/task/TaskMainChapterUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "game/data/UserInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/ChapterEntry.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

const std::vector<ChapterInfo>& TaskMainChapterUILayer::chapters() const {
    return taskMainInfo().TaskMainChapterInfos;
}

void TaskMainChapterUILayer::fillWheel() {
    wheel().initNetData<TaskMainChapterItemNode>(chapters());
}

void TaskMainChapterUILayer::fun_mainListCallback() {
    ChapterScreen::fun_mainListCallback();
    // If the newest chapter is still above the player's level, the wheel goes to the one before
    // it. With chapter 6 needing level 30 and a player at 25, the index is 5.
    if (!chapters().empty() && chapters().back().chapterData->difficult > userInfo().level)
        scrollToIndex(chapters().back().chapterData->chapterNo - 1);
}

void TaskMainChapterUILayer::mainChapterItemClick(const ChapterRow& chapter, bool canOpen) {
    if (canOpen)
        chapterItemClick(chapter);
    else
        ui::pop::show(zq::text("task.level.lack") + std::to_string(chapter.difficult) + zq::text("task.level.need"));
}

void TaskMainChapterUILayer::fun_enter(int tag) {
    // TaskMainSectionUILayer::entersChapter sets this flag when the next chapter comes up, so the
    // list is renewed on return.
    refreshIfAsked(logic<TaskLogic>().needRefreshMainChapter);
    ChapterScreen::fun_enter(tag);
    tutorial().show_newer({TutorialStep::FirstChapter, TutorialStep::NextChapter, TutorialStep::ChaptersAfterTasks});
}

} // namespace qm
