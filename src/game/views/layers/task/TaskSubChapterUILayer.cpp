/*
 * Feeds the sub line's chapters from the shared task data to the wheel of the base screen, and
 * adds a notice for an empty list, a refresh on request and a tutorial step.
 */
#include "game/views/layers/task/TaskSubChapterUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/ChapterEntry.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

const std::vector<ChapterInfo>& TaskSubChapterUILayer::chapters() const {
    return taskMainInfo().TaskSubChapterInfos;
}

void TaskSubChapterUILayer::fillWheel() {
    wheel().initNetData<TaskSubChapterItemNode>(chapters());
}

void TaskSubChapterUILayer::fun_mainListCallback() {
    ChapterScreen::fun_mainListCallback();
    if (chapters().empty())
        ui::pop::show(zq::text("lchar_wei_kai_qi_zhi_xian"));
}

void TaskSubChapterUILayer::fun_enter(int tag) {
    // TaskSubSectionUILayer::entersChapter raises this flag when play moves on to the next
    // chapter.
    refreshIfAsked(logic<TaskLogic>().needRefreshSubChapter);
    ChapterScreen::fun_enter(tag);
    tutorial().show_newer({TutorialStep::SubChapters});
}

} // namespace qm
