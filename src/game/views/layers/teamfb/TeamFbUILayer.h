#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

namespace qm {

class TeamFbContributeLayer;
class TeamFbInfoLayer;
class TeamFbLogic;
class TeamFbOperateLayer;
class TeamFbScrollList;
class TeamFbSortLayer;
namespace ui {
class ZoomItem;
}

/// The team dungeons: the player's dungeons in a list with their progress, and for the one selected its introduction
/// and rewards, the buttons that act on it and its contribution ranking. Nothing in the game leads here.
class TeamFbUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "TeamFb", .cached = true};

    explicit TeamFbUILayer(TeamFbLogic& logic);

    /// As many items as dungeons, but no fewer than fill the list.
    void fun_Updata_ScrollList();
    /// The selected dungeon's progress.
    void fun_Updata_Schedule();
    void fun_Updata_InfoLayer();
    /// The operation panel, once a dungeon is selected.
    void updata_Btns();
    void fun_Updata_Contribution();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void itemCreated(ui::ZoomItem& item);
    void itemSelected(ui::ZoomItem& item);
    void showSchedule(ui::ZoomItem& item);

    TeamFbLogic& logic_;
    Handle<TeamFbScrollList> mTeamFbScrollList_;
    Handle<TeamFbInfoLayer> mTeamFbInfoLayer_;
    Handle<TeamFbOperateLayer> teamFbOperateLayer_;
    Handle<TeamFbContributeLayer> teamFbContributeLayer_;
    Handle<TeamFbSortLayer> mTeamFbSortLayer_;
};

} // namespace qm
