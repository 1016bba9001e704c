#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/battle/Reward.h"
#include "game/data/company/CompanyMainInfo.h"

#include <string>
#include <vector>

namespace qm {

namespace NetModule::company {

/// Whether the server knows the player in a company.
struct CompanyIdReply {
    int companyId = 0;

    static CompanyIdReply read(const Value& reply) { return {reply.require<int>("companyId")}; }
};

/// `type` 0 for a company founded, whose data and the new balances come along; any other for one already joined.
struct CompanyCreateReply {
    int type = 0;
    CompanyFill fill;
    int companyId = 0;
    Amount gold = 0;
    Amount money = 0;

    static CompanyCreateReply read(const Value& reply);
};

/// A company reply that only brings data to merge.
struct CompanyFillReply {
    CompanyFill fill;

    static CompanyFillReply read(const Value& reply) { return {CompanyFill::read(reply)}; }
};

/// The company list, the main data, the member list or the applicants: each requires its part.
struct CompanyListReply : CompanyFillReply {
    static CompanyListReply read(const Value& reply);
};
struct CompanyMainReply : CompanyFillReply {
    static CompanyMainReply read(const Value& reply);
};
struct CompanyMembersReply : CompanyFillReply {
    static CompanyMembersReply read(const Value& reply);
};
struct CompanyApplicantsReply : CompanyFillReply {
    static CompanyApplicantsReply read(const Value& reply);
};

/// Above 0, the company that took the player on before.
struct CompanyJoinReply {
    int companyId = 0;

    static CompanyJoinReply read(const Value& reply) { return {reply.require<int>("companyId")}; }
};

/// One line of the event log: its heading, its time and its text in the rich-text markup.
struct CompanyEventRow {
    std::string heading;
    std::string time;
    std::string text;
};

struct CompanyEventListReply {
    std::vector<CompanyEventRow> eventList;

    static CompanyEventListReply read(const Value& reply);
};

/// What a donation brought: the contribution gained, the company's new funds and exp, the player's new balances.
struct CompanyContributionReply {
    Amount contribution = 0;
    Amount circulatingMoney = 0;
    Amount exp = 0;
    Amount gold = 0;
    Amount money = 0;

    static CompanyContributionReply read(const Value& reply);
};

struct CompanyLevelupReply {
    Amount circulatingMoney = 0;
    int companyLevel = 1;

    static CompanyLevelupReply read(const Value& reply) {
        return {reply.require<Amount>("circulatingMoney"), reply.require<int>("companyLevel")};
    }
};

/// The result of taking on or turning down applicants: `type` 1 no right, 2 full, 3 some taken by other companies,
/// else done.
struct CompanyAddPlayerReply {
    static constexpr int kNoRight = 1;
    static constexpr int kFull = 2;
    static constexpr int kTakenElsewhere = 3;

    int type = 0;
    /// The member count after the answer; a reply without one leaves the count as it was.
    std::optional<int> memberAmount;
    /// Only a result of `kTakenElsewhere` tells how many; 0 when the reply leaves it out.
    int outNum = 0;
    CompanyFill fill;
    /// The member count before the reply was stored.
    int memberAmountBefore = 0;

    /// How many joined: the count after the answer less the one before.
    int joined() const { return memberAmount.value_or(memberAmountBefore) - memberAmountBefore; }

    static CompanyAddPlayerReply read(const Value& reply);
};

/// The member whose detail was asked for, once it is stored.
struct CompanyMemberInfoReply {
    std::optional<CompanyMemberDetail> detail;
    std::optional<int> id;
    CompanyController::Member member;

    static CompanyMemberInfoReply read(const Value& reply);
};

/// A manage request that the server carried out, and on whom.
struct CompanyManagerReply {
    std::optional<int> memberAmount;
    int playerCompanyId = 0;
    CompanyManageOrder order = CompanyManageOrder::Dismiss;

    static CompanyManagerReply read(const Value& reply) { return {reply.maybe<int>("memberAmount")}; }
};

/// A tier's reward, and the tier.
struct CompanyDonateReply {
    Reward reward;
    int index = 0;

    static CompanyDonateReply read(const Value& reply) { return {Reward::read(reply)}; }
};

/// `type` 1 when a president must hand over first; else the player has left the company, of that name.
struct CompanyOutReply {
    static constexpr int kPresident = 1;

    int type = 0;
    std::string companyName;
    /// The company as the profile last named it, before the leave emptied the account's name of it.
    std::string profileCompany;

    static CompanyOutReply read(const Value& reply) { return {reply.require<int>("type")}; }
};

/// The reward of the daily gift.
struct GiftReply : ReadAs<GiftReply, Reward> {};

} // namespace NetModule::company

/// Stores the company's replies in `CompanyMainInfo` and the account: every state change of a reply is stored here,
/// whether or not a screen is still there to show it.
class CompanyNetHandle : public BaseNetHandle {
public:
    CompanyNetHandle() : BaseNetHandle(NetModule::company::name) {}

protected:
    /// The detail of a member that has come already is answered from the member.
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
