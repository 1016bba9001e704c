/*
 * Shows the members as rows of a scroll list that is driven by named events. The constructor
 * registers the "team" handlers and then adds the list of that name; `update_UI` gives the list
 * its row count, and the create handler fills each item from `PlayerCompanysIndex`. Rows find
 * their member by position, so whoever reorders or shortens that index has to call `update_UI`
 * afterwards. Selecting a row only sends a request through `logic_`; the detail is shown
 * elsewhere.
 */
#include "game/views/layers/company/member/CompanyMemberListLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Factories.h"
#include "game/logic/CompanyLogic.h"
#include "game/views/layers/train/CardListScrollItem.h"
#include "game/views/layers/train/TrainPanel.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "game/views/public/node/FriendsHeadSprite.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr Size kRow{394, 100};
constexpr double kSortSlide = 0.5;

// Any rank other than president or officer gets the shareholder badge, so an unknown number still
// yields a picture.
std::string badgeOf(int rank) {
    return rank == CompanyRank::President ? "company_ui/director.png"
           : rank == CompanyRank::Officer ? "company_ui/a_director.png"
                                          : "company_ui/shareholder.png";
}

/// Null for a place beyond the members.
CompanyController::Member memberAt(const ui::ZoomItem& item) {
    const auto& members = companyInfo().PlayerCompanysIndex;
    // Item ids start at 1 while the vector starts at 0: with five members, id 3 gives
    // `members[2]`, and ids 0 and 6 give null.
    return item.id() >= 1 && item.id() <= std::ssize(members) ? members[item.id() - 1] : nullptr;
}

} // namespace

CompanyMemberListScrollItem::CompanyMemberListScrollItem(const PlayerCompany& member) : Node(kRow) {
    setAnchor(Anchor::center);
    ui::createSprite({.pic = "common/scroll/a_list0_n.png", .pos = size().center(), .parent = this});
    auto& head = addAt<FriendsHeadSprite>({56, 50});
    head.initCard(member.cardType, member.pic);
    head.setScale(0.8);
    badge_ = ui::createSprite({.pic = badgeOf(member.donationId), .pos = {150, 74}, .parent = this});
    // Created without text; the call of `fun_refresh` at the end of the constructor fills it in.
    rank_ = ui::createLabel({.size = 16, .color = COLOR::WHITE, .stroke = 1, .pos = {150, 74}, .parent = this});
    ui::createLabel({.txt = member.name,
                     .size = 20,
                     .color = COLOR::FONT1,
                     .maxWidth = 150,
                     .anchor = Anchor::left,
                     .pos = {196, 74},
                     .parent = this});
    ui::createLabel({.txt = fmt::format("{}:{}", ui::textOf("lchar_gong_xian"), member.contribution),
                     .size = 16,
                     .color = COLOR::FONT2,
                     .anchor = Anchor::left,
                     .pos = {112, 42},
                     .parent = this});
    ui::createLabel({.txt = member.lastTime,
                     .size = 16,
                     .color = COLOR::FONT2,
                     .anchor = Anchor::right,
                     .pos = {kRow.width - 16, 42},
                     .parent = this});
    ui::createSprite({.pic = "top_ui/level_bg.png", .pos = {96, 22}, .scale = 0.6, .parent = this});
    ui::createLabelBMFont(
        {.font = "fonts/level_num.fnt", .txt = member.level, .pos = {96, 22}, .scale = 0.6, .parent = this});
    ui::createSprite({.pic = "common/a_power_icon.png", .pos = {128, 16}, .scale = 0.7, .parent = this});
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = member.combat,
                           .anchor = Anchor::left,
                           .pos = {144, 16},
                           .scale = 0.5,
                           .parent = this});
    fun_refresh(member);
}

// Only the badge and the rank text have handles and can change later. Name, contribution, level
// and the rest stay as they were when the row was built, so a change in them needs a new row.
void CompanyMemberListScrollItem::fun_refresh(const PlayerCompany& member) {
    badge_->setPicture(badgeOf(member.donationId));
    rank_->setText(member.purviewInfo ? member.purviewInfo->name : "");
}

CompanyMemberListLayer::CompanyMemberListLayer(CompanyLogic& logic, std::function<void()> onSort) : logic_(logic) {
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("team.create", *this, [](ui::ZoomItem& item) {
        const auto member = memberAt(item);
        // `markIfEmpty` stands first so that it runs for every item created, including those with
        // no member. The null test after it guards the dereference below.
        if (markIfEmpty(item, companyInfo().PlayerCompanysIndex.size()) || !member)
            return;
        item.addAt<CompanyMemberListScrollItem>(item.size().center(), *member);
    });
    // The member is looked up at the time of the event, so after a sort the row asks for whoever
    // stands there now. An item without a member asks for nothing.
    events.fun_regListener("team.select", *this, [this](ui::ZoomItem& item) {
        if (const auto member = memberAt(item))
            logic_.request_memberInfo(member->id);
    });
    events.fun_regListener("team.click", *this, [this](ui::ZoomItem& item) {
        // `list_` is assigned only further down, but the handler reads it through `this` when a
        // click arrives, by which time it is set.
        if (!item.isEmpty())
            list_->fun_movetoIndex(item.index());
    });
    events.fun_regListener("team.change", *this, [](ui::ZoomItem&) {});
    list_ = addHeroList<ScrollListLayer>(*this, "team");
    list_->fun_initSort(onRelease([onSort = std::move(onSort)] { onSort(); }));
    list_->fun_SortLayerMoveAction(kSortSlide, 0);
}

void CompanyMemberListLayer::update_UI() {
    const CompanyController& companies = companyInfo();
    // The row count comes from the index as it is now; the staff counter below takes the same
    // count along with the company's member limit.
    list_->fun_initialize(static_cast<int>(companies.PlayerCompanysIndex.size()));
    list_->fun_companyIndexChange(static_cast<int>(companies.PlayerCompanysIndex.size()),
                                  companies.CompanyInfo.memberLimit());
}

void CompanyMemberListLayer::refreshRows() {
    // Called without a count, unlike in `update_UI`, so it suits changes that leave the number of
    // members and the staff counter alone.
    list_->fun_initialize();
}

} // namespace qm
