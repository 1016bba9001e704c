/*
 * Sets up the dungeon list, its counter, the information panel, the buttons and the contribution
 * window, and keeps them in step. List events come in through listeners whose names start with the
 * list's own; selecting a row stores its id in the logic, where the panels look up what to show.
 * The fun_Updata methods redraw one part each from the player's data, so they are to be called
 * after that data has changed.
 */
#include "game/views/layers/teamfb/TeamFbUILayer.h"

#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/teamfb/TeamFbInfo.h"
#include "game/logic/TeamFbLogic.h"
#include "game/views/layers/teamfb/TeamFbContributeLayer.h"
#include "game/views/layers/teamfb/TeamFbInfoLayer.h"
#include "game/views/layers/teamfb/TeamFbOperateLayer.h"
#include "game/views/layers/teamfb/TeamFbScrollList.h"
#include "game/views/layers/teamfb/TeamFbSortLayer.h"
#include "platform/native/ui/ZoomScrollView.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

constexpr char kListName[] = "teamfb";
constexpr Vec2 kList{16, 0};
constexpr Vec2 kCounter{16, 0};
constexpr double kCounterRise = 100;
constexpr Vec2 kInfoPanel{694, 300};
/// Before the first reply the list shows this many empty rows, and the counter counts to it always.
constexpr int kRowsShown = 20;
constexpr Vec2 kRowMiddle{197, 37};
constexpr int kScheduleTag = 7;

// Gives a reference into the player's data, so each call sees its present state and copies
// nothing.
const TeamFbMainInfo& dungeons() {
    return player().TeamFbInfo->teamFbMainInfo;
}

} // namespace

TeamFbUILayer::TeamFbUILayer(TeamFbLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo("Main");
    // Registered before the list is made, as filling it below already needs the listener that
    // builds rows.
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("teamfb.create", *this, [this](ui::ZoomItem& item) { itemCreated(item); });
    events.fun_regListener("teamfb.select", *this, [this](ui::ZoomItem& item) { itemSelected(item); });
    events.fun_regListener("teamfb.change", *this, [this](ui::ZoomItem& item) { showSchedule(item); });
    // A tap only moves the list; the panels change when a select event comes.
    events.fun_regListener("teamfb.click", *this,
                           [this](ui::ZoomItem& item) { mTeamFbScrollList_->fun_movetoIndex(item.index()); });

    ui::addBackdrop(*this, "train_ui/bg2.jpg");
    mTeamFbInfoLayer_ = addAt<TeamFbInfoLayer>(kInfoPanel, logic_);
    mTeamFbScrollList_ = addAt<TeamFbScrollList>(kList, kListName, "common/scroll/a_list_bg.png", "");
    mTeamFbScrollList_->fun_setClickMovePix(10);
    mTeamFbScrollList_->fun_initialize(kRowsShown);
    teamFbOperateLayer_ = addAt<TeamFbOperateLayer>(kInfoPanel, logic_);
    // The strip starts 100 below its place, at y = -100, and fun_enter slides it up to 0 in half a
    // second.
    mTeamFbSortLayer_ = addAt<TeamFbSortLayer>(kCounter - Vec2{0, kCounterRise});
    mTeamFbSortLayer_->fun_indexChange(1, kRowsShown);
    teamFbContributeLayer_ = add<TeamFbContributeLayer>(logic_);
    teamFbContributeLayer_->setZOrder(100);
    teamFbContributeLayer_->setVisible(false);
    // This only shows the window. Its rows are drawn by fun_Updata_Contribution, so until that
    // runs it holds what it had before.
    teamFbOperateLayer_->onContribute([this] { teamFbContributeLayer_->setVisible(true); });
}

void TeamFbUILayer::fun_enter(int) {
    fun_onEnterActionWith();
    mTeamFbSortLayer_->run(act::moveTo(0.5, kCounter));
}

void TeamFbUILayer::fun_exit(int) {
    ZoomScrollListener::fun_Instance().fun_removeListener(kListName);
    ZoomScrollListener::fun_Instance().fun_removeListener("teamFbSort");
    fun_onExitActionWith();
}

void TeamFbUILayer::fun_Updata_ScrollList() {
    const int count = static_cast<int>(dungeons().teams.size());
    // With no dungeons there is nothing to choose, so the list takes no touches until some arrive.
    mTeamFbScrollList_->fun_setTouch(count > 0);
    mTeamFbScrollList_->fun_initialize(count);
}

void TeamFbUILayer::fun_Updata_Schedule() {
    // Comes back through the "teamfb.change" listener to showSchedule, which decides for each row
    // whether to redraw.
    mTeamFbScrollList_->fun_itemChange();
}

void TeamFbUILayer::fun_Updata_InfoLayer() {
    mTeamFbInfoLayer_->fun_Refresh();
}

void TeamFbUILayer::updata_Btns() {
    // Without a selection the whole refresh is skipped, the badge for free joins included.
    if (logic_.selected())
        teamFbOperateLayer_->fun_Refresh();
}

void TeamFbUILayer::fun_Updata_Contribution() {
    teamFbContributeLayer_->fun_Refresh();
}

void TeamFbUILayer::itemCreated(ui::ZoomItem& item) {
    const std::vector<TeamFbListItemInfo>& teams = dungeons().teams;
    // The making of the first row selects the first dungeon if none is selected yet, provided its
    // teamId is not 0. The value stored is a row's id, counted from 1, just as itemSelected stores
    // it.
    if (item.index() == 1 && !teams.empty() && teams.front().teamId != 0 && !logic_.selectedTeamId)
        logic_.selectedTeamId = 1;
    Sprite& ground = item.addAt<Sprite>(kRowMiddle, "common/scroll/a_ranklist_n.png");
    // With 3 dungeons, ids 1 to 3 have data and id 4 becomes an empty row with a faint ground. The
    // return also keeps the lookup below within the vector.
    if (item.id() > std::ssize(teams)) {
        item.isEmpty(true);
        return ground.setOpacity(90);
    }
    const TeamFbListItemInfo& dungeon = teams[item.id() - 1];
    ui::createLabel({.txt = dungeon.fbName.empty() ? "--" : dungeon.fbName,
                     .size = 22,
                     .color = COLOR::FONT1,
                     .maxWidth = 200,
                     .anchor = Anchor::left,
                     .pos = {24, 37},
                     .parent = &item});
    ui::createLabel({.language = "lchar_jin_du",
                     .size = 16,
                     .color = COLOR::FONT3,
                     .anchor = Anchor::right,
                     .pos = {296, 37},
                     .parent = &item});
    // A new row has no progress label yet, so this adds one whether or not the row is selected.
    showSchedule(item);
}

void TeamFbUILayer::showSchedule(ui::ZoomItem& item) {
    const std::vector<TeamFbListItemInfo>& teams = dungeons().teams;
    // Passes over rows without a dungeon, and rows that already show progress unless they are the
    // selected one. With id 2 selected, a change event replaces the number in row 2 and leaves
    // that in row 3.
    if (item.id() > std::ssize(teams) || (item.id() != logic_.selectedTeamId && item.childByTag(kScheduleTag)))
        return;
    // The old label goes first, or two numbers would lie on top of each other under the same tag.
    if (Node* old = item.childByTag(kScheduleTag))
        old->removeFromParent();
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = teams[item.id() - 1].schedule,
                           .anchor = Anchor::left,
                           .pos = {304, 37},
                           .scale = 0.85,
                           .parent = &item})
        .setTag(kScheduleTag);
}

void TeamFbUILayer::itemSelected(ui::ZoomItem& item) {
    // An empty row changes nothing: the selection, the panels and the counter keep the last
    // dungeon.
    if (item.id() > std::ssize(dungeons().teams))
        return;
    // Stored before the refreshes, as both panels ask the logic for the selected dungeon and would
    // otherwise draw the previous one.
    logic_.selectedTeamId = item.id();
    mTeamFbInfoLayer_->fun_Refresh();
    teamFbOperateLayer_->fun_Refresh();
    // The total is the fixed number of rows, so id 3 shows "3/20" however many dungeons there are.
    mTeamFbSortLayer_->fun_indexChange(item.id(), kRowsShown);
}

} // namespace qm
