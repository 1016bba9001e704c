/*
 * Keeps the wheel, the map and the explanation in step. Both a new selection on the wheel and a
 * fresh fill end in `showSelection`, which hands the selected chapter's row to the other two.
 * Opening a chapter takes two calls in a fixed order: `chapterItemClick` remembers the row and
 * starts the map, then `jumpToSection` passes that row to the section screen.
 */
#include "game/views/layers/task/ChapterScreen.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/ChapterEntry.h"
#include "game/views/layers/task/SectionScreen.h"
#include "game/views/layers/task/TaskChapterMoveLayer.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "game/views/layers/task/TaskDropLayer.h"
#include "game/views/layers/task/TaskTitleLayer.h"

#include <utility>

namespace qm {

ChapterScreen::ChapterScreen(const ScreenTraits& traits, TASKTYPE type, std::string_view sectionScreen)
    : BaseTitleBodyLayer(traits),
      sectionScreen_(sectionScreen),
      map_(add<TaskChapterMoveLayer>()),
      wheel_(add<TaskControlLayer>(type)),
      dropLayer(add<TaskDropLayer>(true)) {
    add<TaskTitleLayer>(type);
    wheel_.itemChangeInvoke = [this](int) { showSelection(); };
    returnTo("Main", [this] {
        playEffect(Effect::CloseButton);
        // Reading the return place also resets it to "Main", so a place that was set serves for
        // one return only.
        rootContainer().fun_Show(std::exchange(returnType, "Main"));
    });
}

void ChapterScreen::fun_Inited() {
    logic<TaskLogic>().fun_MainListSend();
}

void ChapterScreen::fun_mainListCallback() {
    playEffect(Effect::ChangeRoulette);
    fill();
}

void ChapterScreen::refreshIfAsked(bool& needRefresh) {
    // The exchange stands first so that the flag is cleared in either case. An unset flag still
    // leads to a fill if, say, the wheel has 4 rows and there are 5 chapters.
    if (std::exchange(needRefresh, false) || wheel_.count() != std::ssize(chapters()))
        fill();
}

void ChapterScreen::fill() {
    map_.initNetData(chapters());
    fillWheel();
    // Must follow `fillWheel`, because it reads the selection from the wheel's new rows.
    showSelection();
}

void ChapterScreen::showSelection() {
    // With no selected chapter, as on an empty wheel, the map and the explanation keep what they
    // show.
    if (const auto* selected = wheel_.getSelectItemData<ChapterEntry>()) {
        map_.updatePointGroup(selected->chapter());
        dropLayer.refreshExplanation(selected->chapter().introduce);
    }
}

void ChapterScreen::scrollToIndex(int k) {
    wheel_.scrollToIndex(k);
}

void ChapterScreen::chapterItemClick(const ChapterRow& chapter) {
    click_chapter_data = &chapter;
    map_.resetPosition(true);
    map_.initBlink();
}

void ChapterScreen::jumpToSection() {
    if (auto* sections = dynamic_cast<SectionScreen*>(rootContainer().fun_Show(sectionScreen_))) {
        // `click_chapter_data` is null until `chapterItemClick` has run, so that call has to come
        // first. The row is held by pointer and must still exist here.
        sections->initPointGroup(*click_chapter_data);
        sections->setReturnType(fun_GetId());
    }
}

void ChapterScreen::fun_enter(int) {
    // The player's level may have opened a chapter in the meantime.
    wheel_.rejustPosition();
    wheel_.updateControlUI();
    wheel_.actionIn();
    fun_onEnterActionWith();
}

void ChapterScreen::fun_exit(int tag) {
    SpriteFramesManager::fun_Instance().fun_RemoveTempSpriteFramesFiles();
    // Lets the chapter rows react to taps again, since they ignore them while this is false.
    logic<TaskLogic>().chapterItemClick = true;
    stayIfAsked(tag);
    wheel_.actionOut();
    fun_onExitActionWith();
}

} // namespace qm
