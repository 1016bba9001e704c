/*
 * Draws the chapter rows of the wheel and turns a tap into a call to the task logic. The base
 * class decides whether a tap counts, and `chosen` in the derived rows decides what the logic is
 * told. A main chapter compares its level with the player's anew at each call, so its look follows
 * a rise in level once the row is converted or asks for its pictures again.
 */
#include "game/views/layers/task/ChapterEntry.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr int kNotOpenYet = 3;
constexpr Vec2 kOrder{36, 80};
constexpr Vec2 kBadge{16, 104};
constexpr Vec2 kName{36, 44};
constexpr double kLevelLeft = 280;

} // namespace

// Only a reference to the static row is kept, so `chapterData` must not be null and its row must
// outlive this entry.
ChapterEntry::ChapterEntry(const ChapterInfo& entry, Look look)
    : WheelEntry(entry.id, entry.chapterData->name, look), chapter_entity(*entry.chapterData) {
    addDetail(zq::text("lchar_di") + std::to_string(chapter().chapterNo) + zq::text("lchar_zhang"), 20, kOrder);
    if (entry.newOpen == ChapterInfo::Age::Newest)
        details().addAt<Sprite>(kBadge, "task_ui/res/a_new_icon.png");
}

void ChapterEntry::tapped() {
    // This flag belongs to the task logic and is shared by all rows: while it is false every
    // chapter tap is dropped. `ChapterScreen::fun_exit` sets it to true again.
    if (!logic<TaskLogic>().chapterItemClick)
        return;
    // Tested before the selection, so a chapter that is not open answers with the notice even when
    // its row is not the selected one.
    if (chapter().openCondition == kNotOpenYet) {
        ui::pop::show(zq::text("sys.notopen"));
    } else if (isSelect()) {
        playEffect(Effect::CommitRoulette);
        chosen();
    }
}

TaskMainChapterItemNode::TaskMainChapterItemNode(const ChapterInfo& entry)
    : ChapterEntry(entry, {.stem = "quest1", .namePlace = kName}),
      enterMark_(addEnterMark()),
      levelNeeded_(addDetail(zq::text("lchar_deng_ji_mao") + std::to_string(chapter().difficult),
                             zq::LanguageProperties::get("lchar_deng_ji_mao").size,
                             {kLevelLeft, kSelectedHeight / 2})) {}

bool TaskMainChapterItemNode::canOpen() const {
    return userInfo().level >= chapter().difficult;
}

void TaskMainChapterItemNode::convertToSelect() {
    ChapterEntry::convertToSelect();
    // Exactly one of the two is visible. For a chapter that needs level 10, a player of level 9
    // sees the level text and one of level 10 the enter mark.
    enterMark_.setVisible(canOpen());
    levelNeeded_.setVisible(!canOpen());
}

WheelEntry::Pictures TaskMainChapterItemNode::pictures() const {
    if (canOpen())
        return ChapterEntry::pictures();
    return {"task_ui/res/quest1_0_d.png", "task_ui/res/quest1_1_d.png", "task_ui/res/quest1_1_d.png"};
}

void TaskMainChapterItemNode::chosen() {
    if (tutorial().indexId == TutorialStep::FirstChapter || tutorial().indexId == TutorialStep::NextChapter)
        tutorial().show_newerEnd({TutorialStep::FirstChapter, TutorialStep::NextChapter});
    // The click is passed on even if the level is too low, and the second argument tells the logic
    // which case it is.
    logic<TaskLogic>().fun_MainChapterItemClick(chapter(), canOpen());
}

TaskSubChapterItemNode::TaskSubChapterItemNode(const ChapterInfo& entry)
    : ChapterEntry(entry, {.stem = "quest2", .namePlace = kName}) {
    addEnterMark();
}

void TaskSubChapterItemNode::chosen() {
    logic<TaskLogic>().fun_SubChapterItemClick(chapter());
}

} // namespace qm
