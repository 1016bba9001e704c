/*
 * Asks the server for the activity chapters and puts them on the wheel that ChapterScreen
 * provides. The reply comes in through fun_activityCallback, and the base class reaches this
 * line's data through chapters() and fillWheel(). A tap on a row goes to TaskLogic.
 */
#include "game/views/layers/task/TaskActivityChapterUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/ChapterEntry.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

constexpr Vec2 kChapterLevel{36, 40};

class TaskActivityChapterItemNode : public ChapterEntry {
public:
    explicit TaskActivityChapterItemNode(const ChapterInfo& entry)
        : ChapterEntry(entry, {.stem = TaskActivityChapterUILayer::kPlate, .namePlace = {132, 80}, .nameSize = 26}) {
        addDetail(TaskActivityChapterUILayer::levelText(chapter()), 18, kChapterLevel);
        addEnterMark();
    }

private:
    void chosen() override { logic<TaskLogic>().fun_ActivityChapterItemClick(chapter()); }
};

} // namespace

// Static and public so that the section rows can show the same text as the chapter rows.
std::string TaskActivityChapterUILayer::levelText(const ChapterRow& chapter) {
    return zq::text("lchar_deng_ji_mao") + std::to_string(chapter.difficult);
}

void TaskActivityChapterUILayer::fun_Inited() {
    logic<TaskLogic>().fun_ActivitySend();
}

// Returns TaskMainInfo's own list, not a copy, so the reference is good for as long as that list
// is.
const std::vector<ChapterInfo>& TaskActivityChapterUILayer::chapters() const {
    return taskMainInfo().TaskActivityChapterInfos;
}

void TaskActivityChapterUILayer::fillWheel() {
    wheel().initNetData<TaskActivityChapterItemNode>(chapters());
}

} // namespace qm
