/*
 * Joins the list, the tabs and the detail panel of the ranking screen and passes their events to
 * logic_. A board given to fun_RefreshItems is copied to mInfo_, from which the list's rows are
 * filled, and its first entry's detail is requested. Selecting another row requests that one's
 * detail, which fun_RefreshDetail shows. The type in logic_.mRankType decides how rows and detail
 * are drawn, so it must match the board at hand.
 */
#include "game/views/layers/rank/RankingUILayer.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/SystemManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/RankingLogic.h"
#include "game/views/layers/rank/RankOperateLayer.h"
#include "game/views/layers/rank/RankScrollList.h"
#include "game/views/layers/rank/RankSortLayer.h"
#include "platform/native/ui/Toast.h"
#include "util/Format.h"

namespace qm {
namespace {

constexpr Vec2 kList{16, 0};
constexpr Vec2 kTabs{16, 0};
constexpr double kTabsRise = 100;
constexpr Vec2 kDetail{458, 52};
constexpr Vec2 kNote{693, 566};
constexpr Vec2 kRowMiddle{197, 37};
constexpr int kVacantRowOpacity = 90;

// Places one to three have badges of their own; every other rank shares the fourth.
std::string_view rankBadge(int rank) {
    switch (rank) {
    case 1:
        return "rank_ui/rank1_icon.png";
    case 2:
        return "rank_ui/rank2_icon.png";
    case 3:
        return "rank_ui/rank3_icon.png";
    default:
        return "rank_ui/rank4_icon.png";
    }
}

} // namespace

RankingUILayer::RankingUILayer(RankingLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    // Set back to the ladder to agree with the tab that RankSortLayer marks at first and the board
    // that fun_Inited requests.
    logic_.mRankType = RankType::Ladder;
    returnTo("Main");
    auto& events = ZoomScrollListener::fun_Instance();
    // The names begin with "ranking", the delegate name given to the list below, and fun_exit
    // removes them by it. They are registered before the list is built, so no row can be created
    // unheard.
    events.fun_regListener("ranking.create", *this, [this](ui::ZoomItem& item) { fun_onScrollItemCreate(item); });
    events.fun_regListener("ranking.select", *this, [this](ui::ZoomItem& item) { fun_onScrollItemSelect(item); });
    events.fun_regListener("ranking.click", *this, [this](ui::ZoomItem& item) {
        // Vacant rows ignore clicks. A click on a filled one only moves the list there; the detail
        // is asked for by the select handler.
        if (!item.isEmpty())
            mRankScrollList_->fun_movetoIndex(item.index());
    });

    ui::addBackdrop(*this, "team_ui/team_bg.jpg");
    mRankScrollList_ = addAt<RankScrollList>(kList, "ranking", "common/scroll/a_list_bg.png", "");
    // Starts 100 below its final place, from where fun_enter slides it up.
    mRankSortLayer_ = addAt<RankSortLayer>(kTabs - Vec2{0, kTabsRise}, [this](RankType type) { tabTapped(type); });
    mRankOperateLayer_ = addAt<RankOperateLayer>(kDetail);
    mRankOperateLayer_->setVisible(false);
    empty_ = ui::createLabel({.language = "ranking.empty",
                              .size = 26,
                              .color = COLOR::WHITE,
                              .stroke = 2,
                              .pos = kDetail + mRankOperateLayer_->size().center(),
                              .parent = this});
    empty_->setVisible(false);
    ui::createSprite({.pic = "task_ui/res/teamlevelup_list.png", .pos = kNote, .scale = 0.7, .parent = this});
    ui::createLabel({.txt = zq::text("rank.note"), .size = 17, .color = COLOR::WHITE, .pos = kNote, .parent = this});
}

void RankingUILayer::fun_Inited() {
    logic_.fun_GetRank(RankType::Ladder);
}

void RankingUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
    mRankSortLayer_->run(act::moveTo(0.5, kTabs));
}

void RankingUILayer::fun_exit(int tag) {
    // Left for a private chat, the boards wait hidden, as they are, for the way back.
    stayIfAsked(tag);
    fun_onExitActionWith();
    // While the screen only waits hidden, its listeners and loaded figures must stay, or the list
    // would no longer answer on the way back.
    if (!mIsRemove)
        return;
    ZoomScrollListener::fun_Instance().fun_removeListener("ranking");
    ZoomScrollListener::fun_Instance().fun_removeListener("rankSort");
    ArmatureManager::fun_Instance().fun_RemoveTempArmatureFiles();
}

void RankingUILayer::fun_RefreshItems(const RankingBoard& board) {
    // Must come before fun_initialize, because the rows are built from mInfo_ through entryOf.
    mInfo_ = board.Items;
    mRankScrollList_->fun_initialize(static_cast<int>(mInfo_.size()));
    mRankOperateLayer_->setVisible(!mInfo_.empty());
    empty_->setVisible(mInfo_.empty());
    // An empty board has no front() to read; the panel is then hidden and the empty note shown in
    // its place.
    if (!mInfo_.empty())
        logic_.fun_GetDetail(mInfo_.front());
    mRankSortLayer_->fun_Refresh(board.playerRank, board.type, board.shakeWinTime);
}

// Row ids count from 1: with three entries, id 1 gives mInfo_[0] and id 4 gives null. The pointer
// holds only until the next board replaces mInfo_.
const RankingItemInfo* RankingUILayer::entryOf(const ui::ZoomItem& item) const {
    return item.id() <= std::ssize(mInfo_) ? &mInfo_[item.id() - 1] : nullptr;
}

void RankingUILayer::fun_onScrollItemCreate(ui::ZoomItem& item) {
    const RankingItemInfo* entry = entryOf(item);
    // The list may have more rows than the board has entries; the surplus ones get a faint ground
    // and nothing else.
    item.isEmpty(entry == nullptr);
    Sprite& ground = item.addAt<Sprite>(kRowMiddle, "common/scroll/a_ranklist_n.png");
    if (!entry)
        return ground.setOpacity(kVacantRowOpacity);
    item.addAt<Sprite>({44, 37}, rankBadge(entry->rank));
    ui::createLabel({.txt = entry->rank, .size = 22, .stroke = 2, .pos = {44, 37}, .parent = &item});
    ui::createLabel({.txt = entry->nickName,
                     .size = 25,
                     .color = COLOR::FONT1,
                     .maxWidth = 170,
                     .anchor = Anchor::left,
                     .pos = {84, 37},
                     .parent = &item});
    // The same choice of icon, font and number as in the detail panel, so both show one player
    // alike.
    const bool ladder = logic_.mRankType == RankType::Ladder;
    ui::createSprite(
        {.pic = ladder ? "common/a_power_icon.png" : "rank_ui/v_icon.png", .pos = {276, 37}, .parent = &item});
    ui::createLabelBMFont({.font = ladder ? "fonts/power_num.fnt" : "fonts/a_power_num2.fnt",
                           .txt = ladder ? entry->combat : entry->shakeTime,
                           .anchor = Anchor::left,
                           .pos = {298, 37},
                           .scale = 0.6,
                           .parent = &item});
}

void RankingUILayer::fun_onScrollItemSelect(ui::ZoomItem& item) {
    if (const RankingItemInfo* entry = entryOf(item))
        logic_.fun_GetDetail(*entry);
}

void RankingUILayer::fun_RefreshDetail(const RankingItemInfo& entry) {
    mRankOperateLayer_->fun_Refresh(logic_.mRankType, entry);
    // The message comes after the panel is refreshed, so the new values already stand behind it.
    if (entry.rankChange)
        ui::pop::show(zq::text("rank.changed"));
}

void RankingUILayer::tabTapped(RankType type) {
    if (type == RankType::Shake) {
        const auto [row, open] = SystemManager::isOpenSyetem(GameSystem::Encounter, userInfo().level);
        // A locked board leaves tab and list as they were. The message needs the row for its
        // level, so without one the tap passes in silence.
        if (!open) {
            if (row)
                ui::pop::show(ui::textOf("system.locked", row->level, zq::text("rank.encounter")));
            return;
        }
    }
    // The tab is marked at once, before the board has come.
    mRankSortLayer_->choose(type);
    logic_.fun_GetRank(type);
}

} // namespace qm
