/*
 * Shows how a campaign battle ended and carries a win over to the cached section screen. A loss
 * has one page, with advice; a win starts at its reward, and taps or a timer lead on through the
 * pages that `page_` tracks. The ways out pass through `updateTaskInfo`, which consumes
 * `unshownWin_` and so applies the win a single time. `returnType` ties this together: it is the
 * cache key of the section screen, the place to go back to, and the test for which line the battle
 * belongs to.
 */
#include "game/views/layers/task/TaskCombatResultLayer.h"

#include "frame/managers/ContainerManager.h"
#include "frame/managers/LayerCacheManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/container/UIContainer.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/layers/task/SectionScreen.h"
#include "game/views/layers/task/SelectHelperUILayer.h"
#include "game/views/layers/task/TaskResultButtons.h"
#include "game/views/layers/task/TaskResultLevelupLayer.h"
#include "game/views/layers/task/TaskResultRewardLayer.h"
#include "game/views/layers/task/TaskResultSysOpenLayer.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

using Ways = TaskResultButtons::Ways;

constexpr char kMainLine[] = "TaskMainSection";
constexpr char kSubLine[] = "TaskSubSection";
constexpr double kLevelupDelay = 2.5;
constexpr Vec2 kFailureTitle{480, 530};
constexpr Vec2 kAdvice{480, 432};

// For example, 1004 gives `CompleteEquipment`, while 1007 matches no case and gives
// `BattleResult`.
TutorialStep tutorialStepAfter(int sectionId) {
    if (sectionId >= 1003 && sectionId <= 1005)
        return TutorialStep::CompleteEquipment;
    if (sectionId == 1006)
        return TutorialStep::ClaimTask;
    return sectionId == 1021 ? TutorialStep::EliteChapter : TutorialStep::BattleResult;
}

} // namespace

TaskCombatResultLayer::TaskCombatResultLayer() : BaseLayer(kScreen), content_(add()) {
    ui::addBackdrop(*this, "task_ui/res/result_bg.jpg").setZOrder(-1);
    layerContainer().showFrame();
    fun_ShowNewer();
    listenTouches({.ended = [this](const Touch&) { advance(); }, .swallow = true});
}

void TaskCombatResultLayer::initLayer(const CampaignBattleResult& battle) {
    setReturnType(battle.returnType);
    combat_native_entity = taskMainInfo().getSectionBySysId(battle.sectionId);
    // The methods below dereference the entry without a test, so a section that the progress does
    // not hold gets one built from its id.
    if (!combat_native_entity)
        combat_native_entity = SectionInfo::initWithVal(battle.sectionId, 0, 1, 0, 0);

    switch (battle.combatRewardInfo.result) {
    case BattleOutcome::Won:
        return showWin(battle);
    case BattleOutcome::Lost:
        return showFailure("combat_ui/faile_t.png");
    case BattleOutcome::TimeOut:
        return showFailure("combat_ui/timeup_t.png");
    }
}

void TaskCombatResultLayer::showWin(const CampaignBattleResult& battle) {
    // The reply to the battle's result has booked it.
    if (const std::optional<BookedWin>& won = taskMainInfo().lastWin; won && won->sectionId == battle.sectionId)
        unshownWin_ = *won;
    b_isLevelup = combatMainInfo().oldLevel < userInfo().level;
    page_ = Page::Reward;
    content_.addAt<TaskResultRewardLayer>(kDesignSize.center(), battle.combatRewardInfo);
    // When a level was gained, the buttons for going on after a win come with the level-up page
    // instead.
    content_.add<TaskResultButtons>(*this, b_isLevelup ? Ways::BackOnly : Ways::AfterWin);
    if (b_isLevelup) {
        const auto goOn = [this] {
            // A tap may have turned the page before the delay is over. Without this test the timer
            // would build the level-up page a second time, or throw the player back to it from the
            // system-open page.
            if (page_ == Page::Reward)
                showLevelup();
        };
        run(act::sequence({act::delay(kLevelupDelay), act::call(goOn)}));
    }
    tutorial().show_newer({tutorialStepAfter(battle.sectionId)});
}

// `page_` needs no change here, as it starts out as `Page::Failure`; a tap then leads straight
// back.
void TaskCombatResultLayer::showFailure(std::string_view title) {
    content_.addAt<Sprite>(kDesignSize.center(), kResultPageShade);
    content_.addAt<Sprite>(kFailureTitle, title);
    ui::createLabel({.language = "task.result.advice", .stroke = 2, .pos = kAdvice, .parent = &content_});
    addWaysToImprove(content_, [this](std::string_view screen) { jumpToMain(screen); });
    content_.add<TaskResultButtons>(*this, Ways::AfterLoss);
}

// One tap moves one page on. A win with a new level that opens a system goes from reward to
// level-up to system-open; a win without a new level leaves from the reward at once.
void TaskCombatResultLayer::advance() {
    if (page_ == Page::Failure)
        jumpToLayer();
    else if (page_ == Page::Reward && b_isLevelup)
        showLevelup();
    else if (page_ == Page::Levelup && staticData().getSystemOpenByLevel(userInfo().level))
        showSystemOpen();
    else
        fun_combatNextSection();
}

void TaskCombatResultLayer::showLevelup() {
    page_ = Page::Levelup;
    content_.removeAllChildren();
    content_.addAt<TaskResultLevelupLayer>(kDesignSize.center(), combatMainInfo());
    content_.add<TaskResultButtons>(*this, Ways::AfterWin);
}

void TaskCombatResultLayer::showSystemOpen() {
    page_ = Page::SystemOpen;
    content_.removeAllChildren();
    content_.addAt<TaskResultSysOpenLayer>(kDesignSize.center(), false, [this] {
        fun_ShowFight(false);
        // The win is applied before the section screen is dropped, because `updateTaskInfo` looks
        // that screen up in the cache.
        updateTaskInfo();
        dropReturnScreen();
        // Should the system not open, this screen would stay current behind the hidden fight container.
        scheduler::performWithDelayGlobal(
            *this, [this] { fun_CloseToMainUiLayer(); }, 0);
    });
}

NextSection TaskCombatResultLayer::nextSection() const {
    // Battles entered from elsewhere have no successor, so `verifyHasNextCombat` is false for
    // them.
    const bool isOnALine = returnType == kMainLine || returnType == kSubLine;
    return isOnALine ? taskMainInfo().getNextSection(*combat_native_entity) : NextSection{};
}

bool TaskCombatResultLayer::hasAttempts() const {
    // Every section of the sub line counts attempts, but on the main line only the resource
    // sections do.
    return returnType == kSubLine || (returnType == kMainLine && combat_native_entity->isResource());
}

void TaskCombatResultLayer::fun_combatAgain() {
    // The win has to be applied on both branches. On the first, the second call inside
    // `jumpToLayer` finds nothing left to do.
    updateTaskInfo();
    if (hasAttempts() && combat_native_entity->num <= 0) {
        ui::pop::show(zq::text("task.num.lack"));
        jumpToLayer();
    } else {
        SelectHelperUILayer::open(combat_native_entity, returnType);
    }
}

void TaskCombatResultLayer::fun_combatNextSection() {
    // Must be set before leaving, since `updateTaskInfo` reads it to decide whether to move the
    // section screen on.
    isNext = true;
    jumpToLayer();
}

void TaskCombatResultLayer::jumpToLayer() {
    updateTaskInfo();
    fightContainer().leave(returnType);
}

void TaskCombatResultLayer::jumpToMain(std::string_view target) {
    updateTaskInfo();
    // If `leave` returns false and this screen is still current, the section screen is kept.
    if (fightContainer().leave(target) || !isCurrent())
        dropReturnScreen();
}

void TaskCombatResultLayer::dropReturnScreen() const {
    if (auto* screen = dynamic_cast<SectionScreen*>(LayerCacheManager::fun_Instance().fun_poll(returnType)))
        screen->removeFromParent();
}

void TaskCombatResultLayer::updateTaskInfo() {
    // Taking the win out of the member makes a repeated call return below, just as it does after a
    // loss.
    const std::optional<BookedWin> won = std::exchange(unshownWin_, {});
    if (!won)
        return;
    const SectionInfo& section = *combat_native_entity;
    auto* screen = dynamic_cast<SectionScreen*>(LayerCacheManager::fun_Instance().fun_poll(returnType));
    // The new level may be the one that a chapter asks for.
    logic<TaskLogic>().needRefreshMainChapter |= b_isLevelup;
    if (opensExchange(combatMainInfo()) && screen) {
        screen->initPointGroup(*section.chapterData);
        screen->scrollToIndex(section.sectionData->sectionNo);
    }

    if (hasAttempts() && screen)
        screen->updateNum();
    // `oldStar` is the rating from before the battle: going from 1 to 3 redraws the stars, while 3
    // again leaves them alone.
    if (screen && won->oldStar != section.star)
        screen->updateStar(section);

    // Resource sections neither show newly opened sections nor move the screen on.
    if (section.isResource())
        return;
    // An old rating of 0 marks a first win. It shows what the win opened even when the player
    // asked for the next section; `isNext` counts only on later wins.
    if (won->oldStar == 0)
        showOpened(screen, won->opened);
    else if (isNext)
        moveToNextSection(screen);
}

void TaskCombatResultLayer::showOpened(SectionScreen* screen, const OpenedSections& opened) {
    if (screen && !opened.resources.empty())
        screen->addSourSections(opened.resources);
    if (screen && opened.next)
        screen->updateSections(opened.next);
}

void TaskCombatResultLayer::moveToNextSection(SectionScreen* screen) const {
    const NextSection next = nextSection();
    // Without a cached screen a found section is not shown. Running out of sections is reported on
    // the sub line only, whether or not there is a screen.
    if (next.section && screen)
        screen->jumpToNextSection(next.chapter, *next.section);
    else if (!next.section && returnType == kSubLine)
        ui::pop::show(zq::text("task.sub.nonenext"));
}

} // namespace qm
