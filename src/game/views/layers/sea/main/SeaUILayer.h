#pragma once

#include "frame/base/BaseLayer.h"
#include "rules/NetModule.h"

namespace qm {

class SeaMapLayer;
class SeaOptionLayer;
class SeaResetDialogLayer;
class SeaRewardDialogLayer;
class SeaRuleDialogLayer;
class SeaViewTeamDialogLayer;
struct SeaAdventure;

/// The sea's home screen: the map, which the player drags sideways, with its bottom bar. It opens a post's holder,
/// the way to the line-up, a box's reward, the rules, the reset and the market. Left for the line-up it stays, hidden,
/// so that the fight's result can advance it; left for anything else it is destroyed, and the next visit builds it
/// anew from the sea's record.
class SeaUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "SeaMain", .cached = true, .initsOnce = true};

    SeaUILayer();

    void fun_Inited() override;

    void MainCallback();
    void ResetCallback();

    void houseClick(int postId);
    void startOpenBox(int postId);
    void jumpToReady(int postId);
    void openRule();
    void openResetProgress();
    void startResetProgress();
    /// After a fight that passed `postId`, before the map is shown again.
    void openNextPost(int postId);
    /// The camera to the group of the post, at once.
    void moveMapLayer(int postId);
    const SeaMapLayer& map() const { return *mapLayer; }
    double mapOffset() const { return mapX; }

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void addMap();
    void dragMap(double dx);
    /// The answers to the requests that the map sends for a post.
    void AdventureCallback(int postId, const SeaAdventure& adventure);
    void HelperCallback(int postId);
    void CalcCardCallback(int postId);
    void RewardCallback(int postId, const NetModule::sea::SeaRewardReply& reward);
    void openViewTeam(int postId, const SeaAdventure& adventure);
    void openReady(int postId);

    Handle<SeaMapLayer> mapLayer;
    Handle<SeaOptionLayer> optionLayer;
    double mapX = 0;
    Handle<SeaViewTeamDialogLayer> viewTeamLayer;
    Handle<SeaRewardDialogLayer> rewardLayer;
    Handle<SeaResetDialogLayer> resetDialogLayer;
    Handle<SeaRuleDialogLayer> ruleLayer;
};

} // namespace qm
