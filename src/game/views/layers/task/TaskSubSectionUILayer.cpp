/*
 * Runs the section screen of the sub line, where attempts are limited and can be bought back. A
 * purchase goes through three calls: resetNumClick checks the VIP allowance and opens the offer,
 * startResetNum sends the request, and resetCallbcak redraws the panels. All three work on
 * toReset_, the section remembered at the first.
 */
#include "game/views/layers/task/TaskSubSectionUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/data/UserInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/SectionWheelEntry.h"
#include "game/views/layers/task/TaskSubNumLayer.h"
#include "game/views/layers/task/TaskSubResetDialogLayer.h"
#include "game/views/layers/task/TaskSweepLayer.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

TaskSubSectionUILayer::TaskSubSectionUILayer()
    : SectionScreen(kScreen, TASKTYPE::SUBTASK), numLayer(add<TaskSubNumLayer>(true)) {}

std::unique_ptr<WheelEntry> TaskSubSectionUILayer::makeEntry(SectionEntry section) const {
    return std::make_unique<TaskSubSectionItemNode>(std::move(section));
}

void TaskSubSectionUILayer::updateSweepAndNum(const SectionInfo& selected) {
    numLayer.updateNum(selected.num, selected.sectionData->count);
    sweepLayer->updateNum(selected.num);
    // Sweeping is offered only for a section with all its stars.
    sweepLayer->setVisible(selected.hasAllStars());
}

bool TaskSubSectionUILayer::entersChapter(const ChapterRow&) {
    // One flag asks the chapter screen to refresh when it is next entered, the other makes
    // jumpToChapter return there during this visit.
    logic<TaskLogic>().needRefreshSubChapter = movedToNextChapter_ = true;
    return true;
}

void TaskSubSectionUILayer::resetNumClick() {
    // The flag is down while the map folds away, so a tap in that time opens no offer.
    if (!logic<TaskLogic>().sectionItemClick)
        return;
    // Kept because the later calls come after the dialog, and they must concern the section the
    // offer was made for, whatever is selected by then.
    toReset_ = selectSectionEntity();
    const int allowed = userInfo().VipLevelInfo->sectionBuy;
    // An allowance of 0 leads to the VIP dialog, whose callback opens the Gold screen. With an
    // allowance of 3, a section reset 3 times gets the notice, and one reset twice gets an offer.
    if (allowed == 0) {
        ui::pop::show(zq::text("task.resetnum.lackinfo3"));
        add<VipBuyConfirmLayer>().initLayer(VipAllowance::EliteResets, [] { rootContainer().fun_Show("Gold"); });
    } else if (allowed <= toReset_->resetNum) {
        ui::pop::show(zq::text("task.resetnum.lackinfo1") + std::to_string(allowed) +
                      zq::text("task.resetnum.lackinfo2"));
    } else {
        // The price depends on the resets already made, not on the one being bought.
        const Amount price = staticData().sectionResetPrice(toReset_->resetNum);
        dialogContainer().showCentered<TaskSubResetDialogLayer>(price, toReset_->resetNum);
    }
}

void TaskSubSectionUILayer::startResetNum() {
    logic<TaskLogic>().fun_ResetNumSend(toReset_->mainId);
}

void TaskSubSectionUILayer::resetCallbcak() {
    // Empty until a first offer has been asked for.
    if (toReset_)
        showPanels();
}

void TaskSubSectionUILayer::jumpToChapter() {
    if (movedToNextChapter_)
        returnToChapter();
    else
        SectionScreen::jumpToChapter();
}

void TaskSubSectionUILayer::fun_enter(int tag) {
    SectionScreen::fun_enter(tag);
    tutorial().show_newer({TutorialStep::SubSections});
}

void TaskSubSectionUILayer::fun_exit(int tag) {
    // The move to the next chapter counts for one visit; a cached screen would otherwise carry it
    // into the next.
    movedToNextChapter_ = false;
    SectionScreen::fun_exit(tag);
}

} // namespace qm
