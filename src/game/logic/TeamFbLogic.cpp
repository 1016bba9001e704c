/*
 * Sends the team dungeon requests and tells the open screen which parts to redraw when the replies
 * come. The selection is kept as a list position, and selected() turns it into a dungeon at each
 * use, so a request names what stands at that position at that moment. The replies bring no data
 * into these methods.
 */
#include "game/logic/TeamFbLogic.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/LineupInfo.h"
#include "game/data/teamfb/TeamFbInfo.h"
#include "game/views/layers/teamfb/TeamFbUILayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

TeamFbLogic::TeamFbLogic() {
    using namespace NetModule::teamfb;
    fun_RegNotifyCallback(main_back, {this, &TeamFbLogic::MainBack});
    fun_RegNotifyCallback(attend_back, {this, &TeamFbLogic::AttendBack});
    fun_RegNotifyCallback(invite_back, {this, &TeamFbLogic::InviteBack});
    fun_RegNotifyCallback(contribution_back, {this, &TeamFbLogic::ContributionBack});
    fun_RegNotifyCallback(award_back, {this, &TeamFbLogic::AwardBack});
}

BaseLayer* TeamFbLogic::fun_CreateView(const ViewRequest& view) {
    if (!view.is<TeamFbUILayer>())
        return nullptr;
    TeamFbUILayer* opened = keep(layer, notifierCreate<TeamFbUILayer>(view.parent, *this));
    if (opened) {
        // A position left from an earlier opening could name a different dungeon in the list now
        // being requested.
        selectedTeamId.reset();
        opened->leaveIfRefused(fun_Send_TeamFbMain());
    }
    return opened;
}

const TeamFbListItemInfo* TeamFbLogic::selected() const {
    const std::vector<TeamFbListItemInfo>& teams = player().TeamFbInfo->teamFbMainInfo.teams;
    // Positions run from 1 to the list's size. With three dungeons, 1 gives index 0 and 3 gives
    // index 2, while 0 and 4 give null.
    if (!selectedTeamId || *selectedTeamId < 1 || *selectedTeamId > std::ssize(teams))
        return nullptr;
    // Points into the stored list, so use it at once and do not keep it across a reply that may
    // replace the list.
    return &teams[*selectedTeamId - 1];
}

SentRequest TeamFbLogic::fun_Send_TeamFbMain() {
    return fun_Request(NetModule::teamfb::main);
}

void TeamFbLogic::fun_Send_TeamFbAttend() {
    const TeamFbListItemInfo* dungeon = selected();
    if (!dungeon)
        return;
    // Exactly 50 is enough; 49 brings the toast. Without a selection the method has already
    // returned, so no toast appears.
    if (userInfo().money < kJoinMoney)
        return ui::pop::show(zq::text("teamfb.gold.lack"));
    // The team that the picker chose, which is the player's current one.
    const int team = cardMainInfo().LineupInfo->currentIndex.value_or(1);
    // `teamId` is the dungeon's own id, not the list position in `selectedTeamId`.
    fun_Request(NetModule::teamfb::attend, {{"teamId", dungeon->teamId}, {"cardTeamIndex", team}});
}

void TeamFbLogic::fun_Send_TeamFbInvite() {
    if (const TeamFbListItemInfo* dungeon = selected())
        fun_Request(NetModule::teamfb::invite, {{"teamId", dungeon->teamId}});
}

void TeamFbLogic::fun_Send_TeamFbContribution() {
    if (const TeamFbListItemInfo* dungeon = selected())
        fun_Request(NetModule::teamfb::contribution, {{"teamId", dungeon->teamId}});
}

void TeamFbLogic::fun_Send_TeamFbAward() {
    if (const TeamFbListItemInfo* dungeon = selected())
        fun_Request(NetModule::teamfb::award, {{"teamId", dungeon->teamId}});
}

void TeamFbLogic::MainBack() {
    if (!layer)
        return;
    layer->fun_Updata_ScrollList();
    layer->updata_Btns();
    layer->fun_Updata_InfoLayer();
}

void TeamFbLogic::AttendBack() {
    // Unlike MainBack, which also runs right after opening with nothing selected, this refresh
    // needs a dungeon that is still selected.
    if (!layer || !selected())
        return;
    layer->updata_Btns();
    layer->fun_Updata_Schedule();
    layer->fun_Updata_InfoLayer();
}

void TeamFbLogic::ContributionBack() {
    if (layer)
        layer->fun_Updata_Contribution();
}

void TeamFbLogic::AwardBack() {
    if (layer)
        layer->updata_Btns();
}

} // namespace qm
