/*
 * Puts the reached sections of one chapter on the wheel and the map, and leads from the selected
 * one into a battle or a sweep. showChapter hands the same list to both; after that the wheel's
 * itemChangeInvoke keeps map, drops and panels in step with the selection. A sweep goes from
 * sweepClick, by way of a dialog if scrolls are missing, to sendSweep, and its reply arrives in
 * fun_sweepCallback. swept_ and n_sweep_num carry it between those steps. Derived classes supply
 * the rows and the sweep panel.
 */
#include "game/views/layers/task/SectionScreen.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/ChapterScreen.h"
#include "game/views/layers/task/SectionWheelEntry.h"
#include "game/views/layers/task/SelectHelperUILayer.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "game/views/layers/task/TaskDropLayer.h"
#include "game/views/layers/task/TaskSectionMoveLayer.h"
#include "game/views/layers/task/TaskSweepDialogLayer.h"
#include "game/views/layers/task/TaskSweepLayer.h"
#include "game/views/layers/task/TaskSweepResultLayer.h"
#include "game/views/layers/task/TaskTitleLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Format.h"

namespace qm {
namespace {

/// Says so if the player lacks them.
bool checkAttempts(const SectionInfo& entry, int needed) {
    // An entry without attempts passes whatever its num holds. Otherwise num 2 allows a sweep of 2
    // and refuses one of 3.
    if (!entry.hasAttempts() || entry.num >= needed)
        return true;
    ui::pop::show(zq::text("task.num.lack"));
    return false;
}

/// If the player lacks it, shows the complaint and offers energy for sale.
bool checkEnergy(int needed, const std::string& complaint) {
    if (userInfo().energy >= needed)
        return true;
    ui::pop::show(complaint);
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::ShowBuyEnergy);
    return false;
}

} // namespace

SectionScreen::SectionScreen(const ScreenTraits& traits, TASKTYPE type)
    : BaseTitleBodyLayer(traits),
      map_(add<TaskSectionMoveLayer>()),
      wheel_(add<TaskControlLayer>(type)),
      dropLayer(add<TaskDropLayer>(false)),
      title_(add<TaskTitleLayer>(type)) {
    sweepLayer = add<TaskSweepLayer>(type == TASKTYPE::SUBTASK);
    sweepLayer->setVisible(false);
    // The place goes to the map, but showSelection asks the wheel again, so the wheel must already
    // hold the new selection when it calls this.
    wheel_.itemChangeInvoke = [this](int k) {
        map_.updatePointGroup(k);
        showSelection();
    };
    // The way back only starts closing the map here. Showing the return screen is left to
    // jumpToChapter.
    returnTo("Main", [this] { map_.fadeOutPiece(); });
}

void SectionScreen::initPointGroup(const ChapterRow& chapter) {
    showChapter(chapter, false);
    if (taskMainInfo().verifyIsChapterPass(chapter))
        scrollToIndex(1);
}

void SectionScreen::showChapter(const ChapterRow& chapter, bool fromFirst) {
    // Kept by address, and updateSections compares that address, so the row must outlive its use
    // here and a copy would count as another chapter.
    chapter_data = &chapter;
    title_.updateTitle(chapter.name);
    const SectionEntries sections = taskMainInfo().getSectionsBySysId(chapter.sysId);
    // The map counts places from 1: with five sections reached it starts at 5, or at 1 if
    // fromFirst is set.
    map_.initNetData(fromFirst ? 1 : static_cast<int>(sections.size()), sections, chapter);
    TaskControlLayer::Entries entries;
    for (const SectionEntry& section : sections)
        entries.push_back(makeEntry(section));
    wheel_.initNetData(std::move(entries));
    showSelection();
    if (fromFirst)
        scrollToIndex(1);
}

void SectionScreen::scrollToIndex(int k) {
    wheel_.scrollToIndex(k);
}

SectionEntry SectionScreen::selectSectionEntity() const {
    const auto* selected = wheel_.getSelectItemData<SectionWheelEntry>();
    return selected ? selected->section() : nullptr;
}

void SectionScreen::showSelection() {
    // With nothing selected, the drops stay as they were.
    if (const SectionEntry selected = selectSectionEntity())
        dropLayer.refreshInfo(*selected->sectionData);
    showPanels();
}

void SectionScreen::showPanels() {
    sweepLayer->refreshInfo();
    if (const SectionEntry selected = selectSectionEntity())
        updateSweepAndNum(*selected);
}

void SectionScreen::sectionItemClick(const SectionEntry& entry) {
    // Energy is asked for first, and a failure there skips the second check, so the player sees
    // one complaint. The screen's own id makes the battle lead back here.
    if (checkEnergy(entry->sectionData->needEnergy, zq::text("task.select.energylack")) && checkAttempts(*entry, 1))
        SelectHelperUILayer::open(entry, fun_GetId());
}

void SectionScreen::sweepClick(int count) {
    // A screen that is closing would be gone before the reply.
    if (!logic<TaskLogic>().sectionItemClick)
        return;
    swept_ = selectSectionEntity();
    n_sweep_num = count;
    // The complaint names the total: 3 sweeps at 6 energy each need 18.
    const int energy = count * swept_->sectionData->needEnergy;
    const std::string complaint =
        formatText("%s%d%s", zq::text("task.sweep.need"), energy, zq::text("task.sweep.energy"));
    // Here attempts come first, so a player who lacks both is not offered energy for a sweep that
    // could not take place.
    if (!checkAttempts(*swept_, count) || !checkEnergy(energy, complaint))
        return;
    // With 3 scrolls held, a count of 5 is 2 short and opens the dialog. A count of 2 gives -1 and
    // is sent at once.
    if (const int missing = count - TaskSweepLayer::scrollsHeld(); missing > 0)
        dialogContainer().showCentered<TaskSweepDialogLayer>(missing);
    else
        sendSweep();
}

// The number bought is not needed, since the whole count kept by sweepClick is sent: 5, say, when
// 2 of its scrolls were paid for.
void SectionScreen::sweepWithMoney(int) {
    sendSweep();
}

void SectionScreen::sendSweep() {
    logic<TaskLogic>().fun_SweepSend(swept_->mainId, n_sweep_num);
}

void SectionScreen::fun_sweepCallback(const SweepResult& result) {
    // Null until the first sweepClick, so a reply is dropped on a screen that has asked for no
    // sweep.
    if (!swept_)
        return;
    showPanels();
    dialogContainer().showCentered<TaskSweepResultLayer>(result);
}

void SectionScreen::updateStar(const SectionInfo& entry) {
    // The argument serves to find the row by its mainId; the row draws the stars of its own entry.
    // If no such row is on the wheel, just the panels are refreshed.
    if (auto* row = dynamic_cast<SectionWheelEntry*>(wheel_.find(entry.mainId)))
        row->updateStar();
    showPanels();
}

void SectionScreen::addSourSections(const SectionEntries& entries) {
    for (const SectionEntry& entry : entries) {
        map_.addNewMainSection(*entry);
        // Each goes above the one before, so the last of the list ends on top.
        wheel_.addAtTop(makeEntry(entry));
    }
    showSelection();
}

void SectionScreen::updateSections(const SectionEntry& entry) {
    if (entry->chapterData == chapter_data)
        addSourSections({entry});
    else
        jumpToNextSection(entry->chapterData, *entry->sectionData);
}

void SectionScreen::jumpToNextSection(const ChapterRow* nextChapter, const SectionRow& section) {
    // Without a chapter, sectionNo is used as the place on the wheel. With one, the section itself
    // is ignored, and entersChapter is asked before anything here changes.
    if (!nextChapter)
        scrollToIndex(section.sectionNo);
    else if (entersChapter(*nextChapter))
        showChapter(*nextChapter, true);
}

void SectionScreen::jumpToChapter() {
    rootContainer().fun_Show(returnType);
}

void SectionScreen::returnToChapter() {
    if (auto* chapters = dynamic_cast<ChapterScreen*>(rootContainer().fun_Show(returnType)); chapters && chapter_data)
        chapters->scrollToIndex(chapter_data->chapterNo);
}

void SectionScreen::fun_enter(int) {
    showPanels();
    wheel_.updateControlUI();
    wheel_.actionIn();
    fun_onEnterActionWith();
}

void SectionScreen::fun_exit(int tag) {
    // TaskLogic holds this flag, and rows and sweepClick do nothing while it is false. Setting it
    // on leaving keeps a false value from blocking the taps on a later screen.
    logic<TaskLogic>().sectionItemClick = true;
    stayIfAsked(tag);
    wheel_.actionOut();
    fun_onExitActionWith();
}

} // namespace qm
