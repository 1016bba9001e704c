#pragma once

#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/views/layers/combat/public/CombatPersonLayer.h"
#include "platform/core/Timers.h"

namespace qm {

/// The battlefield of a replay. It plays a whole fight log on its own clock, which the dimming of an ultimate slows
/// like everything else: each row at its tick, and a row that waits for an attack when the attack lands. Its timers,
/// those of its effects included, end with it.
class PVPCombatPersonLayer : public CombatPersonLayer {
public:
    /// What the screen hears.
    struct Events {
        /// The fighters stand and the clock runs.
        std::function<void()> started;
        /// The log has been played to its last tick, or one side has nobody to fight.
        std::function<void()> played;
    };

    PVPCombatPersonLayer(FighterSide playerSide, Hooks hooks, Events events);

    /// Loads the fighters behind a spinner, and builds them.
    void initLayer(PvpFight fight);
    /// The time is up: the clock stops at its next step.
    void setTimeEnded() { timeEnded_ = true; }
    /// The survivors of the winning side pose.
    void endCombat(bool playerWon);
    void stopScheduler();

private:
    void initArmatureFinish();
    void startCombat();
    void step(double dt);

    FighterSide playerSide_;
    Events events_;
    PvpFight fight_;
    Handle<Node> spinner_;
    TimerId clock_ = TimerId::None;
    double curTimer_ = 0;
    int oldTimer_ = 0;
    bool timeEnded_ = false;
};

} // namespace qm
