/*
 * Drives a campaign battle from its first wave to the result screen. A cleared wave brings an
 * arrow to the next one, and `waveUnderWay` then tells the story or takes up a waiting tutorial
 * stop. A win is sent to the server and shown when the reply arrives, while a defeat or time-out
 * goes to the result directly. `isDecided_` lets the outcome be settled once. Story and tutorial
 * both pause the fight engine and must resume it.
 */
#include "game/views/layers/combat/pve/CombatFightLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/UserConfigManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/logic/CombatLogic.h"
#include "game/views/layers/combat/public/CombatClockNode.h"
#include "game/views/layers/combat/public/CombatGoodsLayer.h"
#include "game/views/layers/combat/public/CombatPauseLayer.h"
#include "game/views/layers/combat/public/CombatPersonLayer.h"
#include "game/views/layers/combat/public/CombatSkillLayer.h"
#include "game/views/layers/combat/pve/CombatDramaLayer.h"
#include "game/views/layers/combat/pve/CombatMenuLayer.h"
#include "game/views/layers/container/FightContainer.h"
#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/native/gm/GameDynamic.h"

namespace qm {
namespace {

constexpr char kTestChannel[] = "001";
/// The `talkOrder` of a story that is told before the last wave. One that belongs after the battle is never shown.
constexpr int kBeforeTheFight = 1;

constexpr double kNextStepDelay = 1;
/// Until the two sides have met, an ultimate finds no target.
constexpr double kFirstBlowsDelay = 2.5;
constexpr double kAutoTapDelay = 0.7;
constexpr double kResultDelay = 2;
constexpr double kVictoryTime = 2;

} // namespace

CombatFightLayer::CombatFightLayer(CombatLogic& logic) : CombatScreen(kScreen, logic, CombatLogic::kId), logic_(logic) {
    if (gm::GameDynamic::getInstance().platform() == kTestChannel)
        after(2, [this] { addSkipButton(); });
}

void CombatFightLayer::setSection(const SectionRow& section, int star) {
    section_ = &section;
    star_ = star;
}

CombatPreload::Plan CombatFightLayer::plan() const {
    const PVECombatMainInfo& battle = combatMainInfo();
    return {battle.selfEntities, battle.rivalEntites, staticData().loadSectionScene(*section_), Keep::BattleTeam};
}

void CombatFightLayer::battleBuilt() {
    menuLayer_ = addChild(std::make_unique<CombatMenuLayer>(logic_, *section_, waveCount()), kMenuZ);
    dramaDatas_ = PVECombatMainInfo::calcDramaData(*section_);
}

void CombatFightLayer::addSkipButton() {
    const auto skip = [this] {
        // It comes while the battle may still load, when there is nothing to end yet.
        if (!menuLayer_)
            return;
        Clock::fun_Instance().setTimeScale(1);
        // Takes the same path as a win. The flag is shared with `verifyCombatResult`, so a second
        // tap, or a tap after the battle is decided, sends nothing.
        if (!std::exchange(isDecided_, true))
            fun_resultSend();
    };
    ui::createButton({.norPic = "task_ui/res/skip_n.png", .pos = {80, 48}, .parent = this, .z = 50}, onRelease(skip));
}

void CombatFightLayer::ticked(int tick) {
    // Ticks count up from the start, while the clock shows the time that remains.
    menuLayer_->clock().updateTime((COMBAT_PVE_TIME - tick) / kTicksPerSecond);
}

double CombatFightLayer::cameraGap(double rearX, double frontX) const {
    if (personLayer()->toLocal({rearX, 0}).x <= 0)
        return 0;
    // The team is kept in the middle of the window's left half.
    const double halfScreen = kDesignSize.width / 2 + gameManager().HalfWidthInterval;
    // With a half screen of 480, a rear at 400 and a front at 600, the team is 200 wide and leaves
    // 280 free. Half of that goes behind it, so the gap is 400 - 140 = 260 and the team stands
    // from 140 to 340.
    return rearX - (halfScreen - (frontX - rearX)) / 2;
}

void CombatFightLayer::waveUnderWay() {
    // The first row alone decides whether the story is told here. `initDramaLayer` empties the
    // list, so it is told once.
    if (currentWave() == waveCount() && !dramaDatas_.empty() && dramaDatas_.front()->talkOrder == kBeforeTheFight)
        initDramaLayer();
    else
        catchUpOnTutorial();
}

void CombatFightLayer::initDramaLayer() {
    engine().pauseFight();
    personLayer()->resetCardReady();
    UserConfigManager& options = UserConfigManager::fun_Instance();
    // Recorded when the story begins, so a player who skips it or leaves halfway has it recorded
    // too.
    options.Data.taskDramaPro.push_back(section_->sysId);
    options.save();
    dramaLayer_ = addChild(std::make_unique<CombatDramaLayer>(logic_, std::exchange(dramaDatas_, {})), kStoryZ);
}

void CombatFightLayer::removeDramaLayer() {
    removeNode(dramaLayer_);
    engine().resumeFight();
    // When the story was told, `waveUnderWay` did not look for a waiting stop, so that is made up
    // for here.
    catchUpOnTutorial();
}

void CombatFightLayer::catchUpOnTutorial() {
    after(kFirstBlowsDelay, [this] {
        // Emptied before the call, because `holdForTutorial` may store the stop again if the waves
        // are changing by then.
        if (postponedStop_)
            holdForTutorial(std::exchange(postponedStop_, {}));
    });
}

void CombatFightLayer::holdForTutorial(std::function<void()> stopped) {
    engine().pauseFight();
    after(0.1, [this, stopped = std::move(stopped)] {
        if (isWaveChange()) {
            // Kept for `catchUpOnTutorial`, which tries again once the next wave is under way.
            postponedStop_ = stopped;
            return;
        }
        personLayer()->pause();
        const auto held = Engine::fun_Instance().pauseAllActions();
        // Added to the list and not put in its place, so a second stop before the release does not
        // lose the nodes held by the first.
        heldForTutorial_.insert(heldForTutorial_.end(), held.begin(), held.end());
        // Must follow `pauseAllActions`, which would otherwise stop the buttons again. The
        // callback comes last, when everything is already still.
        skillLayer().resumeButtons();
        stopped();
    });
}

void CombatFightLayer::releaseFromTutorial() {
    // Also drops a stop that is still waiting, so it does not come up after the tutorial has let
    // go.
    postponedStop_ = {};
    engine().resumeFight();
    personLayer()->resume();
    Engine::fun_Instance().resumeActions(std::exchange(heldForTutorial_, {}));
}

void CombatFightLayer::exiting() {
    // The pause reaches every action in the engine, so leaving during a stop must wake the held
    // nodes, which may lie outside this screen.
    Engine::fun_Instance().resumeActions(heldForTutorial_);
    CombatScreen::exiting();
}

void CombatFightLayer::waveEnded(WaveResult result) {
    menuLayer_->waveTagChange(currentWave());
    // The wave number passes the count once no wave is left: with three waves, at 4. An earlier
    // wave that was not won ends the battle too, after one more second.
    if (currentWave() > waveCount())
        verifyCombatResult(result);
    else if (result == WaveResult::RivalsWipedOut)
        after(kNextStepDelay, [this] { initNextWaveArrow(); });
    else
        after(kNextStepDelay, [this, result] { verifyCombatResult(result); });
}

void CombatFightLayer::initNextWaveArrow() {
    const Vec2 place{890 + gameManager().HalfWidthInterval, 320};
    arrow_ =
        ui::createButton({.norPic = "combat_ui/go_n.png", .pos = place, .scale = 0.7, .parent = this, .z = kStoryZ},
                         onRelease([this] { goToNextWave(); }));
    arrow_->run(act::forever(act::sequence({act::moveBy(1, {30, 0}), act::delay(0.4), act::place(place)})));
    // The timer belongs to the arrow. A tap by the player removes the arrow and the timer with it,
    // so the next wave is not started twice.
    if (isAutoCombat())
        scheduler::performWithDelayGlobal(
            *arrow_, [this] { goToNextWave(); }, kAutoTapDelay);
}

void CombatFightLayer::goToNextWave() {
    // The arrow goes first, so no second tap can start another wave. What lies on the ground is
    // then collected before the fight moves on.
    removeNode(arrow_);
    goodsLayer().pickAllBoxAndGold();
    nextCombat();
    // Checked after `nextCombat`, so that the music changes on entering the last wave, and only in
    // a section with a boss.
    if (section_->boss != 0 && currentWave() == waveCount())
        AudioManager::fun_Instance().fun_playCustomMusic("pve_boss");
}

void CombatFightLayer::verifyCombatResult(WaveResult result) {
    if (std::exchange(isDecided_, true))
        return;
    after(kResultDelay, [this, result] {
        if (result != WaveResult::RivalsWipedOut) {
            // A defeat or time-out is not reported to the server. Its result is built here from
            // the outcome alone.
            initResult(CombatRewardInfo(result == WaveResult::TimeOut ? BattleOutcome::TimeOut : BattleOutcome::Lost));
            return;
        }
        goodsLayer().pickAllBoxAndGold();
        personLayer()->victory(FighterSide::Own);
        fun_resultSend();
    });
}

void CombatFightLayer::fun_resultSend() {
    // After a refusal the pause screen is the only way out, also for a player whom the tutorial has kept from it.
    logic_.fun_ResultSend(section_->sysId, personLayer()->getStar(), combatMainInfo().playerSectionId)
        .onRefused(*this, [this] { menuLayer_->showPauseButton(); });
}

void CombatFightLayer::fun_resultCallback(const CombatRewardInfo& reward) {
    // The shade lies over the pause screen, so a reply that finds the game paused must end the pause.
    combatResume();
    // Reached only through the server's reply, for a won battle as well as a skipped one.
    addChild(std::make_unique<CombatShaderLayer>(), kShadeZ).setVisible(true);
    const display::FrameRun victory{.folder = kOtherEffectFolder,
                                    .prefix = "combat_win",
                                    .count = 10,
                                    .shown = 1,
                                    .delay = 0.05,
                                    .pos = {480, 400}};
    // The animation may be missing, in which case the result still follows after the same wait.
    if (Sprite* animation = display::startAnimationNoScale(*this, victory))
        animation->setZOrder(kWinZ);
    // Captured by value, because the referenced reward may be gone when the wait ends.
    after(kVictoryTime, [this, reward] { initResult(reward); });
}

void CombatFightLayer::initResult(CombatRewardInfo reward) {
    fightContainer().fun_Show("TaskCombatResult", CampaignBattleResult{returnType, section_->sysId, std::move(reward)});
}

} // namespace qm
