/*
 * Joins the member list, the detail panel and one small picker, and turns what the player does in
 * them into requests to `logic_`. The list and the detail panel call back to open the sort or
 * manage picker. Sorting reorders the records on the spot, while a manage order goes through a
 * confirming dialog and is shown by `update_managerUI` once a reply is passed in. The picker is
 * shared, so opening one kind closes the other.
 */
#include "game/views/layers/company/member/CompanyMemberUILayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/CompanyLogic.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "game/views/layers/company/member/CompanyMemberInfoLayer.h"
#include "game/views/layers/company/member/CompanyMemberListLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/public/layer/SortPicker.h"
#include "platform/native/ui/Toast.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kInfoPanel{420, 66};
/// The orders of the sort and manage panel, one below the other.
constexpr SortPicker::Column kPanelColumn{.width = 250,
                                          .pitch = 50,
                                          .entryPicture = "company_ui/sort_item.png",
                                          .light = "company_ui/sort_light.png",
                                          .margin = 20};

// The picker's number is compared directly with these values, so they must stay in step with the
// names listed in `show_sortUI`.
enum SortOrder { ByTime = 1, ByContribution = 2, ByLevel = 3 };

// Widened to 64 bits so that one comparison serves all three fields. Any order other than the
// first two sorts by level.
std::int64_t sortValue(const PlayerCompany& member, int order) {
    return order == ByTime ? member.time : order == ByContribution ? member.contribution : member.level;
}

std::string rankName(int rank) {
    const CompanyPurviewRow* row = staticData().CompanyPurviewData.find(rank);
    return row ? row->name : "";
}

} // namespace

CompanyMemberUILayer::CompanyMemberUILayer(CompanyLogic& logic) : logic_(logic) {
    list_ = add<CompanyMemberListLayer>(logic_, [this] { show_sortUI(); });
    info_ = addAt<CompanyMemberInfoLayer>(kInfoPanel, logic_, [this](int id) { show_managerUI(id); });
}

void CompanyMemberUILayer::update_UI() {
    list_->update_UI();
    // Until a row is chosen, the panel shows the first member.
    const auto& members = companyInfo().PlayerCompanysIndex;
    // Asks only while the panel has no member, so a later rebuild, such as after a sort, keeps the
    // member already shown.
    if (!info_->member() && !members.empty())
        logic_.request_memberInfo(members.front()->id);
}

void CompanyMemberUILayer::update_infoUI(const CompanyController::Member& member) {
    info_->update_UI(member);
}

void CompanyMemberUILayer::closePanel() {
    if (panel_)
        panel_->removeFromParent();
}

void CompanyMemberUILayer::openPanel(std::vector<std::string> names, std::function<void(int order)> onChosen) {
    closePanel();
    panel_ = add<SortPicker>(SortPicker::Options{.names = std::move(names),
                                                 .choice = SortPicker::Choice::Pressed,
                                                 .column = kPanelColumn,
                                                 .panel = "company_ui/sort_bg.png",
                                                 .panelPlace = kDesignSize.center()},
                             std::move(onChosen));
    // Lifts the picker above the list and the detail panel, which are added without an order of
    // their own.
    panel_->setZOrder(10);
}

void CompanyMemberUILayer::show_sortUI() {
    // In the order of `SortOrder`.
    openPanel({ui::textOf("company.member.by_time"), ui::textOf("company.member.by_contribution"),
               ui::textOf("company.member.by_level")},
              [this](int order) { sortBy(order); });
}

void CompanyMemberUILayer::sortBy(int order) {
    companyInfo().sortMembers([order](const CompanyController::Member& a, const CompanyController::Member& b) {
        const auto va = sortValue(*a, order);
        const auto vb = sortValue(*b, order);
        // Larger values come first, and equal ones are settled by the smaller `id`, so the order
        // is the same each time. Contributions of 500, 300 and 500 for ids 7, 2 and 4 give 4, 7,
        // 2.
        return va != vb ? va > vb : a->id < b->id;
    });
    // The sort changed the index that the rows read by position, so the list has to be built
    // again.
    update_UI();
    closePanel();
}

void CompanyMemberUILayer::show_managerUI(int id) {
    closePanel();
    const auto member = companyInfo().get_playerById(id);
    if (!member)
        return;
    // The appoint entry works as a switch: an officer is offered the plain member rank, anyone
    // else the officer rank. The name is fixed here and passed on, so the question asked later
    // matches the entry tapped.
    const std::string appointTo =
        rankName(member->donationId == CompanyRank::Officer ? CompanyRank::Member : CompanyRank::Officer);
    // In the order of `CompanyManageOrder`.
    openPanel({ui::textOf("company.member.dismiss"), ui::textOf("company.member.appoint", appointTo),
               ui::textOf("company.member.hand_over")},
              [this, id, appointTo](int order) { confirmManage(id, order, appointTo); });
}

void CompanyMemberUILayer::confirmManage(int id, int order, const std::string& appointTo) {
    // The rank is tested and the member looked up again because the records can have changed while
    // the picker was open.
    if (companyInfo().PlayerCompany->donationId != CompanyRank::President)
        return ui::pop::show(ui::textOf("company.member.no_right"));
    const auto member = companyInfo().get_playerById(id);
    if (!member)
        return;
    const std::string& name = member->name;
    // Anything that is neither dismiss nor appoint is asked as a hand-over, so a new manage order
    // needs its own case here.
    const std::string question = order == static_cast<int>(CompanyManageOrder::Dismiss)
                                     ? ui::textOf("company.member.dismiss_ask", name)
                                 : order == static_cast<int>(CompanyManageOrder::Appoint)
                                     ? ui::textOf("company.member.appoint_ask", name, appointTo)
                                     : ui::textOf("company.member.hand_over_ask", name);
    // `whileAlive` ties the callback to this layer, as the dialog is created apart from it and
    // could otherwise answer after the layer is gone. Only `id` and `order` are kept, not the
    // member record.
    DialogLayer::create().init(question, true, whileAlive([this, id, order](DialogLayer::Result result) {
                                   if (result == DialogLayer::Result::Ok)
                                       logic_.request_manager(id, order);
                               }));
}

void CompanyMemberUILayer::update_managerUI(const NetModule::company::CompanyManagerReply& reply) {
    closePanel();
    const CompanyController& companies = companyInfo();
    // An appointment changes a rank but neither the number nor the order of members, so redrawing
    // the rows is enough. The panel takes the member from the records, and a null result leaves it
    // unchanged.
    if (reply.order == CompanyManageOrder::Appoint) {
        list_->refreshRows();
        info_->update_UI(companies.get_playerById(reply.playerCompanyId));
        return;
    }
    update_UI();
    // The member shown next may have come with the list alone: its detail is asked for, or answered from the records.
    const auto shown = reply.order == CompanyManageOrder::Dismiss
                           ? (companies.PlayerCompanysIndex.empty() ? nullptr : companies.PlayerCompanysIndex.front())
                           : companies.get_playerById(reply.playerCompanyId);
    // After a dismissal the first remaining member is shown, since the dismissed one is no longer
    // there to show; after a hand-over it is the member named in the reply. With an empty list
    // nothing is requested.
    if (shown)
        logic_.request_memberInfo(shown->id);
}

} // namespace qm
