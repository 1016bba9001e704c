/*
 * Plays a recorded fight in stages: load the figures, build the fighters and file the log's rows
 * by tick, wait briefly, then step a clock that plays the rows as they fall due. The outcome is
 * not worked out here; the owner passes it to endCombat. The owner hears through the events when
 * the clock starts and when the log is over.
 */
#include "game/views/layers/combat/pvp/PVPCombatPersonLayer.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/BattleFiles.h"
#include "platform/core/Clock.h"
#include "rules/combat/CombatSpeed.h"
#include "rules/tables/CardRows.h"

#include <cmath>

namespace qm {
namespace {

constexpr double kClockPeriod = 0.05;
constexpr double kStartDelay = 0.5;
constexpr double kEndDelay = 2;
constexpr Vec2 kSpinnerPlace{480, 180};

FighterSide opposite(FighterSide side) {
    return side == FighterSide::Own ? FighterSide::Rival : FighterSide::Own;
}

} // namespace

PVPCombatPersonLayer::PVPCombatPersonLayer(FighterSide playerSide, Hooks hooks, Events events)
    : CombatPersonLayer({.playerSide = playerSide, .isReplay = true}, std::move(hooks)),
      playerSide_(playerSide),
      events_(std::move(events)) {
    SpriteFramesManager::fun_Instance().fun_AsyncParseFramesFiles({{kOtherEffectFolder, "skill_effect"}},
                                                                  Keep::Temporary);
}

// With an empty side the played event fires before this returns, so the owner must be ready for it
// by then.
void PVPCombatPersonLayer::initLayer(PvpFight fight) {
    fight_ = std::move(fight);
    if (fight_.self.empty() || fight_.rival.empty()) {
        // Nobody to fight on one side: the fight is decided before it starts.
        events_.played();
        return;
    }
    spinner_ = ui::createSpinner({.pos = kSpinnerPlace, .scale = 0.8, .parent = this});
    ArmatureManager::Entries files;
    std::vector<AssetEntry> sheets;
    for (const auto* side : {&fight_.self, &fight_.rival}) {
        for (const CombatCommonCardEntity& fighter : *side)
            files.push_back({kFigureFolder, std::to_string(fighter.cardData->image)});
        for (std::string& name : effectNames(*side))
            sheets.push_back({kSkillEffectFolder, std::move(name)});
    }
    // Only the figures' load below carries a callback, so building the fighters does not wait for
    // these effect sheets.
    SpriteFramesManager::fun_Instance().fun_AsyncParseFramesFiles(sheets, Keep::Temporary);
    ArmatureManager::fun_Instance().fun_AsyncParseArmatureFiles(files, Keep::Temporary, *this,
                                                                [this] { initArmatureFinish(); });
}

void PVPCombatPersonLayer::initArmatureFinish() {
    removeNode(spinner_);
    addFighters(fight_.self, FighterSide::Own);
    addFighters(fight_.rival, FighterSide::Rival);
    for (CombatTickGroup& group : fight_.fight)
        file(std::move(group));
    // The groups have been moved into the schedule, leaving empty shells.
    fight_.fight.clear();
    scheduler::performWithDelayGlobal(
        *this, [this] { startCombat(); }, kStartDelay);
}

void PVPCombatPersonLayer::startCombat() {
    // Sets the shared clock's speed; endCombat puts it back to 1, so a started replay has to reach
    // it.
    Clock::fun_Instance().setTimeScale(COMBAT_SPEED);
    curTimer_ = 0;
    oldTimer_ = 0;
    // Tick 0 is played by hand, because step passes over any tick that is not above oldTimer_,
    // which starts at 0.
    playTick(0);
    clock_ = scheduler::scheduleGlobal(
        *this, [this](double dt) { step(dt); }, kClockPeriod);
    events_.started();
}

void PVPCombatPersonLayer::step(double dt) {
    if (timeEnded_) {
        stopScheduler();
        return;
    }
    curTimer_ += dt;
    // Rounds to the nearest tick: 9.4 ticks gives 9, 9.5 gives 10. Counting from the summed time
    // keeps rounding errors from adding up.
    const int tick = static_cast<int>(std::floor(curTimer_ * kTicksPerSecond + 0.5));
    // Several steps may round to the same tick, which must be played only once.
    if (tick <= oldTimer_)
        return;
    oldTimer_ = tick;
    // A long frame passes over ticks, whose rows the schedule hands out with those of this one.
    playTick(tick);
    // Not a test for equality, since a long frame can jump past the last tick. The delay gives the
    // last row's effects time to show.
    if (tick >= lastTick()) {
        stopScheduler();
        scheduler::performWithDelayGlobal(*this, events_.played, kEndDelay);
    }
}

// Clears the kept id as it stops the timer. The fight layer stops the clock again after the log's
// end, and that call must not name a timer already gone.
void PVPCombatPersonLayer::stopScheduler() {
    scheduler::unscheduleGlobal(std::exchange(clock_, TimerId::None));
}

// The winners follow from the given result, seen from the player's side, and not from who is still
// standing. Only their living fighters are rid of their buffs.
void PVPCombatPersonLayer::endCombat(bool playerWon) {
    Clock::fun_Instance().setTimeScale(1);
    const FighterSide winners = playerWon ? playerSide_ : opposite(playerSide_);
    victory(winners);
    for (CombatCardView* view : living(winners))
        view->removeAllBuff();
}

} // namespace qm
