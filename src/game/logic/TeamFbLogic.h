#pragma once

#include "frame/base/BaseLogic.h"

#include <optional>

namespace qm {

class TeamFbUILayer;
struct TeamFbListItemInfo;

/// Makes the team dungeons' screen, sends their requests and refreshes the screen with what the handler stored. A
/// request about a dungeon names the one selected on the screen; nothing is sent while none is.
class TeamFbLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::TEAMFB;
    /// What a join costs, free joins or not, as the check before it.
    static constexpr int kJoinMoney = 50;

    Handle<TeamFbUILayer> layer;
    /// The position, from 1, of the dungeon selected in the list.
    std::optional<int> selectedTeamId;

    TeamFbLogic();

    /// "TeamFb" asks for the dungeons at every opening.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;

    /// The selected dungeon, if it is one of the list.
    const TeamFbListItemInfo* selected() const;

    SentRequest fun_Send_TeamFbMain();
    /// Joins the selected dungeon with the team that the player chose last, after the money check.
    void fun_Send_TeamFbAttend();
    void fun_Send_TeamFbInvite();
    void fun_Send_TeamFbContribution();
    void fun_Send_TeamFbAward();

private:
    void MainBack();
    void AttendBack();
    void InviteBack() {}
    void ContributionBack();
    void AwardBack();
};

} // namespace qm
