#pragma once

#include "game/data/battle/CombatRewardInfo.h"
#include "game/views/layers/combat/public/CombatScreen.h"

#include <string>
#include <vector>

namespace qm {

class CombatDramaLayer;
class CombatLogic;
class CombatMenuLayer;
struct DramaRow;
struct SectionRow;

/// What the screen "TaskCombatResult" is shown with: the argument of its `ViewRequest`.
struct CampaignBattleResult {
    std::string returnType;
    int sectionId = 0;
    CombatRewardInfo combatRewardInfo;
};

/// The screen of a campaign battle. Whoever opens it calls `setReturnType`, `setSection`, `setLoadingLayer` and
/// `prevLoadCardArmature`, once the server's line-ups are in `combatMainInfo()`. It fights wave after wave, tells the
/// section's story, reports a win to the server, and gives way to the result screen.
class CombatFightLayer : public CombatScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "CombatFight", .cached = true};

    explicit CombatFightLayer(CombatLogic& logic);

    /// `star` is what the player has earned on the section so far.
    void setSection(const SectionRow& section, int star);

    /// Throws until the battle is built.
    CombatMenuLayer& menuLayer() const { return *menuLayer_; }
    void removeDramaLayer();
    /// The tutorial's stop: all stands still but the skill bar, after which `stopped` runs. Between two waves,
    /// when the skill bar takes no taps that could end it, it waits for the next wave.
    void holdForTutorial(std::function<void()> stopped);
    void releaseFromTutorial();
    void fun_resultCallback(const CombatRewardInfo& reward);

private:
    CombatPreload::Plan plan() const override;
    int earnedStars() const override { return star_; }
    void battleBuilt() override;
    void startEngine(CombatCallbacks callbacks) override { engine().startPVE(std::move(callbacks), currentWave()); }
    void ticked(int tick) override;
    double cameraGap(double rearX, double frontX) const override;
    void waveUnderWay() override;
    void catchUpOnTutorial();
    void waveEnded(WaveResult result) override;
    void exiting() override;

    void addSkipButton();
    void initNextWaveArrow();
    void goToNextWave();
    void initDramaLayer();
    void verifyCombatResult(WaveResult result);
    void fun_resultSend();
    void initResult(CombatRewardInfo reward);

    CombatLogic& logic_;
    const SectionRow* section_ = nullptr;
    int star_ = 0;
    Handle<CombatMenuLayer> menuLayer_;
    Handle<Node> arrow_;
    Handle<CombatDramaLayer> dramaLayer_;
    std::vector<const DramaRow*> dramaDatas_; ///< The story that waits for the last wave.
    std::vector<Handle<Node>> heldForTutorial_;
    std::function<void()> postponedStop_;
    bool isDecided_ = false;
};

} // namespace qm
