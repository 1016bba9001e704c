/*
 * Adapts the shared section screen to the main line: its wheel entries, the choice between
 * sweeping and counted attempts, and the step into the next chapter. It also sends the player to
 * the main screen instead of back during one tutorial step.
 */
#include "game/views/layers/task/TaskMainSectionUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/UserConfigManager.h"
#include "game/data/UserInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/SectionWheelEntry.h"
#include "game/views/layers/task/TaskSubNumLayer.h"
#include "game/views/layers/task/TaskSweepLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {} // namespace

TaskMainSectionUILayer::TaskMainSectionUILayer()
    : SectionScreen(kScreen, TASKTYPE::MAINTASK), numLayer(add<TaskSubNumLayer>(false)) {
    // The return function set up so far is moved into the new one, which falls back on it outside
    // the WearEquipment step.
    returnTo(returnType, [this, FadeOutPiece = std::move(returnFunction)] {
        if (tutorial().indexId == TutorialStep::WearEquipment)
            fun_CloseToMainUiLayer();
        else
            FadeOutPiece();
    });
}

std::unique_ptr<WheelEntry> TaskMainSectionUILayer::makeEntry(SectionEntry section) const {
    return std::make_unique<TaskMainSectionItemNode>(std::move(section));
}

void TaskMainSectionUILayer::updateSweepAndNum(const SectionInfo& selected) {
    numLayer.updateNum(selected.num, selected.sectionData->count);
    // A resource section shows its attempts, an ordinary one with full stars shows the sweep, and
    // an ordinary one short of stars shows neither.
    numLayer.setVisible(selected.isResource());
    sweepLayer->setVisible(!selected.isResource() && selected.hasAllStars());
}

bool TaskMainSectionUILayer::entersChapter(const ChapterRow& next) {
    // Set whether or not the player may enter, so the chapter list shows the new chapter either
    // way.
    logic<TaskLogic>().needRefreshMainChapter = true;
    auto& options = UserConfigManager::fun_Instance();
    const bool isOpen = next.difficult <= userInfo().level;
    if (!isOpen && options.Data.needTipMainChapterOpen)
        ui::pop::show(zq::text("task.level.lack") + std::to_string(next.difficult) + zq::text("task.level.next"));
    // A locked chapter switches the message off after its first showing, and an open one switches
    // it on again for the next lock. At level 20, a chapter needing 22 is announced once.
    options.updateNeedTipMainChapterOpen(isOpen);
    return isOpen;
}

void TaskMainSectionUILayer::fun_enter(int tag) {
    SectionScreen::fun_enter(tag);
    // BattleResult is closed here rather than shown, and the other steps wait for a later entry.
    if (tutorial().indexId == TutorialStep::BattleResult)
        tutorial().show_newerEnd({TutorialStep::BattleResult});
    else
        tutorial().show_newer({TutorialStep::SectionIntro, TutorialStep::FirstSection, TutorialStep::NextSection,
                               TutorialStep::LineSwitch, TutorialStep::SectionsAfterTasks,
                               TutorialStep::SectionsAfterExchange});
}

} // namespace qm
