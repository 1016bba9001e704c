/*
 * Reads the replies about companies and merges them into `companyInfo()` and `userInfo()`. The
 * readers check the part that a reply must carry and gather the company data in a `CompanyFill`,
 * which the handler passes to `init`. Where a reply merely confirms a change, the new value comes
 * from the request. Some replies are also given values from before the change, since the stored
 * state no longer has them afterwards. The request filter answers for a member whose details are
 * already held.
 */
#include "game/nethandle/CompanyNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/home/HomeInfo.h"
#include "util/Text.h"

namespace qm {

namespace NetModule::company {

CompanyCreateReply CompanyCreateReply::read(const Value& reply) {
    const int type = reply.require<int>("type");
    // Any type but 0 means that no company was founded. Nothing more is read then, and the handler
    // leaves at the same test.
    if (type != 0)
        return {type};
    CompanyFill fill = CompanyFill::read(reply);
    if (!fill.company || !fill.player)
        throw ValueError("a founded company comes with its data");
    return {type, std::move(fill), reply.require<int>("companyId"), reply.require<Amount>("gold"),
            reply.require<Amount>("money")};
}

namespace {

/// A reply to merge, which must carry one part.
template <class Record>
Record requiring(const Value& reply, std::string_view key) {
    // `company` is a single record and the other parts are lists, so each is checked in its own
    // shape. The results are dropped, as these calls serve only to fail a reply that lacks the
    // part.
    if (key != "company")
        reply.requireList(key);
    else
        reply.require<Value>(key);
    Record record;
    record.fill = CompanyFill::read(reply);
    return record;
}

} // namespace

CompanyListReply CompanyListReply::read(const Value& reply) {
    return requiring<CompanyListReply>(reply, "companys");
}

CompanyMainReply CompanyMainReply::read(const Value& reply) {
    // `company` has to be required here because the test below dereferences it. A named company
    // without `player` fails the reply; an empty name passes without one.
    auto main = requiring<CompanyMainReply>(reply, "company");
    // One without a company, who is shown the founding view, has no membership to bring.
    if (!main.fill.player && !main.fill.company->name.empty())
        throw ValueError("missing or malformed field player");
    return main;
}

CompanyMembersReply CompanyMembersReply::read(const Value& reply) {
    return requiring<CompanyMembersReply>(reply, "playerCompanys");
}

CompanyApplicantsReply CompanyApplicantsReply::read(const Value& reply) {
    return requiring<CompanyApplicantsReply>(reply, "addPlayers");
}

CompanyEventListReply CompanyEventListReply::read(const Value& reply) {
    CompanyEventListReply events;
    for (const Value& row : reply.requireList("eventList").items())
        events.eventList.push_back(
            {row.require<std::string>(1), row.require<std::string>(2), row.require<std::string>(3)});
    return events;
}

CompanyContributionReply CompanyContributionReply::read(const Value& reply) {
    return {reply.require<Amount>("contribution"), reply.require<Amount>("circulatingMoney"),
            reply.require<Amount>("exp"), reply.require<Amount>("gold"), reply.require<Amount>("money")};
}

CompanyAddPlayerReply CompanyAddPlayerReply::read(const Value& reply) {
    const int type = reply.require<int>("type");
    // `memberAmount` stays optional, so that the handler can tell a count that did not come from a
    // count of 0.
    CompanyAddPlayerReply added{type, reply.maybe<int>("memberAmount"), reply.maybe<int>("outNum").value_or(0)};
    // Type 0 and the types above `kFull` bring company data. For the others the fill stays empty,
    // and the handler's merge has nothing to add.
    if (type == 0 || type > kFull)
        added.fill = CompanyFill::read(reply);
    return added;
}

CompanyMemberInfoReply CompanyMemberInfoReply::read(const Value& reply) {
    // A reply has to bring either the details or an id, since the handler needs one of them to
    // look the member up.
    if (reply.has("playerCompanyInfo"))
        return {CompanyMemberDetail::read(reply["playerCompanyInfo"])};
    return {std::nullopt, reply.require<int>("id")};
}

} // namespace NetModule::company

std::optional<Reply> CompanyNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    if (action == NetModule::company::member_info) {
        const auto& members = companyInfo().PlayerCompanys;
        const auto member = members.find(fields.maybe<int>("playerCompanyId").value_or(0));
        // Being in the list is not enough: a member without `hasInfo` is known, but the details
        // still have to be fetched.
        if (member != members.end() && member->second->hasInfo)
            return Reply::of(NetModule::company::member_info,
                             NetModule::company::CompanyMemberInfoReply{.member = member->second});
    }
    return std::nullopt;
}

void CompanyNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    namespace company = NetModule::company;
    CompanyController& companies = companyInfo();
    UserInfo& user = userInfo();
    if (const auto* sent = reply.as(company::send_companyId_back)) {
        user.companyId = sent->companyId;
        // An id of 0 or less stands for no company, so the home loses its company name too.
        if (user.companyId <= 0)
            setHomeCompany("");
    } else if (auto* created = reply.as(company::create_back)) {
        // The reader did not fill in the balances for such a type, so going on would book amounts
        // that the reply never brought.
        if (created->type != 0)
            return;
        settleMoney("company.create_back", created->money);
        companies.init(std::move(created->fill));
        user.companyId = created->companyId;
        user.gold = created->gold;
    } else if (auto* list = reply.as(company::list_back)) {
        companies.init(std::move(list->fill));
    } else if (reply.as(company::join_back)) {
        // The companies applied to leave the list whatever the answer: they are done with either way.
        for (const int id : splitInts(reply.request().require<std::string>("companyIds")))
            companies.delete_company(id);
    } else if (auto* main = reply.as(company::main_back)) {
        companies.init(std::move(main->fill));
    } else if (action == company::logo_back) {
        // The number from the request is stored as text: 12 becomes "12".
        companies.CompanyInfo.image = std::to_string(reply.request().require<int>("image"));
    } else if (action == company::set_announcement_back) {
        companies.CompanyInfo.announcement = reply.request().require<std::string>("announcement");
    } else if (const auto* gift = reply.as(company::get_gift_back)) {
        parseTaskResult(*gift);
        companies.PlayerCompany->isGetGift = 0;
    } else if (const auto* donated = reply.as(company::contribution_back)) {
        settleMoney("company.contribution_back", donated->money);
        // The contribution is an increase, while the other values are new totals: 300 given today
        // and a contribution of 200 make 500, but `circulatingMoney` is simply replaced.
        companies.PlayerCompany->dayContribution += donated->contribution;
        companies.CompanyInfo.circulatingMoney = donated->circulatingMoney;
        companies.CompanyInfo.companyEXP = donated->exp;
        user.gold = donated->gold;
    } else if (const auto* raised = reply.as(company::levelup_back)) {
        companies.CompanyInfo.circulatingMoney = raised->circulatingMoney;
        companies.CompanyInfo.companyLevel = raised->companyLevel;
        // The experience is not taken from the reply; it starts again from 0 at the new level.
        companies.CompanyInfo.companyEXP = 0;
    } else if (auto* applicants = reply.as(company::add_player_list_back)) {
        companies.init(std::move(applicants->fill));
    } else if (auto* added = reply.as(company::add_player_back)) {
        // Has to be read before the merge, which may already bring the new count.
        added->memberAmountBefore = companies.CompanyInfo.memberAmount;
        companies.init(std::move(added->fill));
        // Set after the merge, so that a count sent on its own prevails over one in the company
        // data.
        if (added->memberAmount)
            companies.CompanyInfo.memberAmount = *added->memberAmount;
    } else if (auto* members = reply.as(company::member_list_back)) {
        companies.init(std::move(members->fill));
    } else if (auto* info = reply.as(company::member_info_back)) {
        const int id = info->detail ? info->detail->id : *info->id;
        if (info->detail)
            companies.init({.playerCompanyInfo = info->detail});
        // Looked up after the merge, so that the member found already has the details that came
        // with this reply.
        info->member = companies.get_playerById(id);
        // A member who is no longer in the list has nothing to show.
        if (!info->member)
            reply.stop();
    } else if (auto* managed = reply.as(company::manager_back)) {
        // Whom the order concerned and what it was are taken from the request, which is the only
        // source used for them here.
        managed->playerCompanyId = reply.request().require<int>("playerCompanyId");
        managed->order = static_cast<CompanyManageOrder>(reply.request().require<int>("type"));
        // If no new count came, the dismissed member is subtracted: 20 become 19. The last branch
        // takes any order other than a dismissal or an appointment as a handover.
        if (managed->order == CompanyManageOrder::Dismiss)
            companies.dismiss(managed->playerCompanyId,
                              managed->memberAmount.value_or(companies.CompanyInfo.memberAmount - 1));
        else if (managed->order == CompanyManageOrder::Appoint)
            companies.appoint(managed->playerCompanyId);
        else
            companies.handOver(managed->playerCompanyId);
    } else if (auto* claimed = reply.as(company::get_donate_back)) {
        // The tier claimed is known from the request; it is kept in the reply and marked once the
        // reward is booked.
        claimed->index = reply.request().require<int>("index");
        parseTaskResult(claimed->reward);
        companies.PlayerCompany->claimTier(claimed->index);
    } else if (auto* left = reply.as(company::out_back)) {
        // With this type the player stays in the company, so nothing stored may change.
        if (left->type == company::CompanyOutReply::kPresident)
            return;
        // The names are kept in the reply before the membership is cleared, for whoever still has
        // to tell which company was left.
        left->companyName = companies.CompanyInfo.name;
        left->profileCompany = user.company;
        user.companyId = 0;
        setHomeCompany("");
    }
}

} // namespace qm
