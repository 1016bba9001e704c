#pragma once

#include "frame/base/BaseLayer.h"
#include "frame/managers/constants/Logic.h"
#include "game/views/layers/combat/public/CombatPreload.h"
#include "platform/core/Timers.h"
#include "rules/combat/CombatMain.h"

#include <optional>

namespace qm {

class CombatBackground;
class CombatGoodsLayer;
class CombatHostLogic;
class CombatPersonLayer;
class CombatSkillLayer;
class GameLoadingLayer;

/// A screen on which a battle is loaded, simulated and shown: all that the kinds of fight have in common. A subclass
/// gives the line-ups, adds its top strip and decides what follows a wave. Its timers end with it, and leaving it
/// restores the time scale, the clock and any paused actions.
class CombatScreen : public BaseLayer {
public:
    /// The loading screen shows the preload's progress, and is closed when the battle is built.
    void setLoadingLayer(GameLoadingLayer& loading);
    /// Starts the preload, which ends by building and starting the battle.
    void prevLoadCardArmature();
    void ResourceLoadBack();

    bool startUltimateSkill(FighterId id) { return combatMain_.startUltimateSkill(id); }
    std::optional<FighterId> getSelfSkillCard() const;
    /// During a change of waves it takes effect when that is over.
    void setAutoCombat(bool on);
    /// Stops the whole engine, under the pause screen.
    void combatPause();
    void combatResume();
    /// Gives the battle up, for the screen that `returnType` names.
    void leaveBattle();
    void initStartEffect();

    const CombatMain& combatMain() const { return combatMain_; }
    /// Null until the battle is built.
    CombatPersonLayer* personLayer() const { return personLayer_.get(); }

protected:
    /// The drawing order of the parts.
    enum Depth { kSceneZ = 1, kFieldZ = 5, kMenuZ = 7, kGoodsZ, kSkillZ, kStoryZ = 11, kPauseZ = 13, kShadeZ, kWinZ };

    /// The id of the screen is also the key of its timers.
    CombatScreen(const ScreenTraits& traits, CombatHostLogic& host, LOGIC hostId);

    virtual CombatPreload::Plan plan() const = 0;
    /// What the skill bar goes by in offering auto combat.
    virtual int earnedStars() const = 0;
    /// The battle has been built, and its first wave is about to march in.
    virtual void battleBuilt() = 0;
    /// Starts the wave `currentWave()` in the engine.
    virtual void startEngine(CombatCallbacks callbacks) = 0;
    virtual void ticked(int tick) = 0;
    /// How far the camera should move on, given the world x of the rear and the front own fighter; 0 to leave it.
    virtual double cameraGap(double rearX, double frontX) const = 0;
    /// Whether the first wave, too, starts with the skill bar closed and no automatic ultimates, until it has run for a
    /// moment.
    virtual bool firstWaveHeld() const { return false; }
    /// The wave has run for a moment, and the skill bar is open again.
    virtual void waveUnderWay() {}
    bool isWaveChange() const { return isWaveChange_; }
    /// `currentWave()` is already the next one.
    virtual void waveEnded(WaveResult result) = 0;
    /// The field of the wave that has ended has been swept, a moment after its end.
    virtual void waveSwept() {}

    void fun_exit(int tag) override;
    void exiting() override;

    /// Brings on the rivals of `currentWave()`.
    void nextCombat();
    int currentWave() const { return currentCombatWave_; }
    int waveCount() const { return static_cast<int>(plan_.waves.size()); }
    bool isAutoCombat() const { return autoCombat_; }
    TimerId after(double delay, std::function<void()> fn);

    CombatMain& engine() { return combatMain_; }
    CombatHostLogic& host() const { return host_; }
    CombatSkillLayer& skillLayer() const { return *skillLayer_; }
    CombatGoodsLayer& goodsLayer() const { return *goodsLayer_; }

private:
    /// Runs the battle on the game's timers.
    class EngineTimer final : public CombatTimer {
    public:
        explicit EngineTimer(const Owner& owner) : owner_(owner) {}
        void start(std::string_view key, double period, Callback callback) override;
        void cancel() override;
        void setTimeScale(double scale) override;

    private:
        const Owner& owner_;
        TimerId timer_ = TimerId::None;
    };

    void initLayer();
    void addField();
    void addRivals(const std::vector<CombatCommonCardEntity>& rivals);
    void loadedFinish();
    void onTick(int tick);
    void waveEndHandle(WaveResult result);
    /// Plays what the wave that has ended still holds back.
    void playLastRows();
    void setWaveChange(bool changing);
    void moveCamera();

    CombatHostLogic& host_;
    LOGIC hostId_;
    EngineTimer timer_{*this};
    CombatMain combatMain_;
    CombatPreload::Plan plan_;

    Handle<GameLoadingLayer> loadingLayer_;
    Handle<CombatPreload> preload_;
    Handle<CombatBackground> background_;
    Handle<CombatPersonLayer> personLayer_;
    Handle<CombatGoodsLayer> goodsLayer_;
    Handle<CombatSkillLayer> skillLayer_;
    Handle<Node> pauseLayer_;

    int currentCombatWave_ = 1;
    bool autoCombat_ = false;
    bool isWaveChange_ = false;
    double needMoveDistance_ = 0;
};

} // namespace qm
