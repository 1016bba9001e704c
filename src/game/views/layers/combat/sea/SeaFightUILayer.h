#pragma once

#include "game/views/layers/combat/public/CombatScreen.h"

namespace qm {

class PVPCombatMenuLayer;
class SeaLogic;
struct CombatSceneRow;

/// The screen of a sea fight, in the fight container. Whoever opens it calls `setReturnType`, `setPost`,
/// `setLoadingLayer`, `setScene` and `prevLoadCardArmature`, once the fighters of both sides are in `seaInfo()`. It
/// fights one wave of 90 seconds with the wounds and energy that both sides carry, under the replay's top bar, sends
/// every outcome to the server with what each fighter has left, and gives way to the result. A refused result leaves
/// it waiting; the pause screen leads back.
class SeaFightUILayer : public CombatScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "SeaFight", .cached = true};

    explicit SeaFightUILayer(SeaLogic& logic);

    void setPost(int postId) { postId_ = postId; }
    /// Picks the backdrop at random among all of them.
    void setScene();
    void ResultCallback();

private:
    CombatPreload::Plan plan() const override;
    /// Every sea fight offers auto combat.
    int earnedStars() const override { return 4; }
    void battleBuilt() override;
    bool firstWaveHeld() const override { return true; }
    void startEngine(CombatCallbacks callbacks) override {
        engine().startSeaFight(std::move(callbacks), currentWave());
    }
    void ticked(int tick) override;
    double cameraGap(double rearX, double frontX) const override;
    void waveEnded(WaveResult result) override;
    /// Nothing of the fighters runs on past the sweep.
    void waveSwept() override;

    void fun_resultSend();

    SeaLogic& logic_;
    int postId_ = 0;
    const CombatSceneRow* sceneData_ = nullptr;
    WaveResult result_ = WaveResult::Running;
    Handle<PVPCombatMenuLayer> menuLayer_;
};

} // namespace qm
