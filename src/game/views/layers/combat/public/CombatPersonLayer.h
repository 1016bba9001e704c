#pragma once

#include "game/data/battle/FightSchedule.h"
#include "game/views/layers/combat/public/CombatCardView.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace qm {

/// The ground on which a fight log is played: one view for each fighter, the effects that fly between them, and the
/// dimming of an ultimate. It keeps no time itself: its screen files the log and tells it each tick. Every row that is
/// filed gets played, at the latest by `releaseAll`. When it leaves the scene, the time scale and the actions that it
/// has paused are restored.
class CombatPersonLayer : public Layer, private CombatCardView::Delegate {
public:
    struct Style {
        /// The side that the skill bar shows. When that is the rivals', the screen mirrors this layer.
        FighterSide playerSide = FighterSide::Own;
        /// A replay dims for the ultimates of both sides, and none of its fighters grows.
        bool isReplay = false;
    };

    /// What the screen and its other parts hear. Any may be empty.
    struct Hooks {
        /// These two are for the fighters of the player's side.
        std::function<void(std::int64_t pool)> energyChangeDelegate;
        std::function<void(FighterId)> skillDeadDelegate;
        /// A fighter of either side has started an ultimate.
        std::function<void(FighterId)> autoBigSkillDelegate;
        /// A fallen rival drops boxes and coins at a point of the world.
        std::function<void(Vec2 at, int boxes, std::int64_t gold)> rewardDelegate;
        /// The dimming has gone up, or come down.
        std::function<void(bool dimmed)> dimmingChanged;
        /// The dimming has paused all actions; those that must go on are resumed here.
        std::function<void()> actionsPaused;
    };

    CombatPersonLayer(Style style, Hooks hooks) : style_(style), hooks_(std::move(hooks)) {}

    /// Builds the views of a side, whose skeletons must be loaded. Those that the side had stay where they fell, and
    /// take no more rows.
    void addFighters(const std::vector<CombatCommonCardEntity>& fighters, FighterSide side);

    void file(CombatTickGroup group) { schedule_.file(std::move(group)); }
    /// Plays the rows of that tick that wait for no attack.
    void playTick(int tick) { startActions(schedule_.takeTick(tick)); }
    /// Plays the rows that wait for the attack with that id.
    void callPrevAction(int actionId) { startActions(schedule_.release(actionId)); }
    /// Plays the rows that still wait for any attack.
    void releaseAll() { startActions(schedule_.releaseAll()); }
    /// The tick of the last group filed, or 0.
    int lastTick() const { return schedule_.lastTick(); }

    /// Null when no fighter of the wave has that id.
    CombatCardView* findView(FighterId id) const;
    /// The living fighters of a side, from its rear to its front.
    std::vector<CombatCardView*> living(FighterSide side) const;
    /// Null when the side has fallen.
    CombatCardView* getFrontHero(FighterSide side) const;
    /// 3, less one for each own fighter that has fallen, and at least 1.
    int getStar() const;

    void victory(FighterSide side);
    void resetCardReady();
    void pause();
    void resume();
    void removeAllBuff();
    /// Sweeps away every effect, icon and number.
    void removeCacheNode();
    /// Cancels the timers of the battlefield and of the fighters, and plays at once the rows that were waiting on them,
    /// so that each view still ends as its card did in the engine.
    void settle();

protected:
    void exiting() override { restoreTime(); }

private:
    struct Team {
        std::map<FighterId, Handle<CombatCardView>> views;
        /// The newest word on its pool, and the row that gave it.
        std::int64_t energy = 0;
        int energySerial = 0;
    };

    void keyFrameReached(CombatCardView& attacker, const CombatBaseActionEntity& attack) override;
    void attackCut(int actionId) override { callPrevAction(actionId); }
    void energyChanged(CombatCardView& view) override;
    void died(CombatCardView& view, const CombatBaseActionEntity& death) override;
    void dropped(CombatCardView& view) override;

    Team& team(FighterSide side) { return teams_[side == FighterSide::Own ? 0 : 1]; }
    const Team& team(FighterSide side) const { return teams_[side == FighterSide::Own ? 0 : 1]; }
    void forEachView(const std::function<void(CombatCardView&)>& visit) const;
    std::vector<CombatCardView*> findViews(const std::vector<FighterId>& ids) const;
    /// Records what a row says of a side's pool, unless a newer row has been played. Gives the newest figure.
    std::int64_t noteEnergy(FighterSide side, std::int64_t energy, int serial);

    void startActions(const FightSchedule::Rows& rows);
    void startAction(const CombatBaseActionEntity& row);
    void landHits(int actionId, const std::vector<FighterId>& targets, const EffectRow* hitEffect);
    /// At once for a delay of 0.
    void after(double delay, std::function<void()> fn);

    void initSkillShader(CombatCardView& caster);
    void slowDown();
    void endDimming();
    void restoreTime();
    void updateColorAndSpeed(CombatCardView& caster);
    void shadeBystanders(bool shaded);

    Style style_;
    Hooks hooks_;
    FightSchedule schedule_;
    std::array<Team, 2> teams_;

    Handle<Node> skillShaderLayer_;
    TimerId dimmingEnd_ = TimerId::None;
    std::vector<Handle<Node>> pauseTagers_;
    std::set<FighterId> inUltimate_;
};

} // namespace qm
