#pragma once

#include "rules/CompanyRules.h"
#include "util/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class CardInfo;
class Value;
struct CompanyLevelRow;
struct CompanyPurviewRow;

/// The ranks of a company, as the rows of `tbl_b_company_purview`.
namespace CompanyRank {
inline constexpr int President = 1;
inline constexpr int Officer = 2;
inline constexpr int Member = 3;
} // namespace CompanyRank

/// The picture of a logo; any other number than 1 to `kCompanyLogos` stands for logo 1.
std::string companyLogoPath(int logo);

/// One company: the player's own, or one open to an application.
struct CompanyInfo {
    int id = 0;
    /// Empty for none.
    std::string name;
    int companyLevel = 1;
    Amount companyEXP = 0;
    int memberAmount = 1;
    /// Counted in coins.
    Amount circulatingMoney = 0;
    std::string announcement;
    /// As the server sent it, a number or a text.
    std::string image;
    /// Applicants waiting; absent until the first fill.
    std::optional<int> addPlayerCount;

    void fields(auto& field) {
        field("id", id)("name", name)("companyLevel", companyLevel)("companyEXP", companyEXP);
        field("memberAmount", memberAmount)("circulatingMoney", circulatingMoney)("announcement", announcement);
        field("image", image);
    }

    /// From a company record. Throws `ValueError` for a malformed one.
    static CompanyInfo read(const Value& record);
    /// Takes a company record in place, and counts no applicants.
    void init(const CompanyInfo& record);

    /// The logo: a whole number 1 to `kCompanyLogos`, or its digits; anything else is logo 1.
    int logo() const;
    /// The level's row; null for a level without one.
    const CompanyLevelRow* levelRow() const;
    /// The member cap of the level; 0 without a row.
    int memberLimit() const;
};

/// A member of the own company, an applicant, or the player's own membership.
struct PlayerCompany {
    /// The member row's id, the `playerCompanyId` of requests; an applicant has none.
    int id = 0;
    int memberId = 0;
    std::string name;
    int level = 1;
    /// The rank, a `tbl_b_company_purview` row.
    int donationId = 1;
    /// Null for a rank without a row.
    const CompanyPurviewRow* purviewInfo = nullptr;
    Amount contribution = 1;
    int combat = 0;
    std::string lastTime;
    std::int64_t time = 0;
    int cardId = 0;
    /// The frame of the head, 1 to 5.
    int cardType = 1;
    int pic = 0;
    int vipLevel = 0;
    std::string sign;
    int star = 1;
    int cardLevel = 1;
    Amount cardExp = 1;
    std::string propsIds;
    /// The leader card, once the detail has come.
    std::shared_ptr<CardInfo> cardInfo;
    bool hasInfo = false;
    /// Of the own membership only.
    Amount dayContribution = 0;
    /// 1 while today's welfare may still be claimed.
    int isGetGift = 0;
    /// One flag for each of the day's four tiers, "1" for a reward claimed.
    std::string contributionIndex = "0,0,0,0";

    /// What a membership holds.
    void fields(auto& field) {
        field("id", id)("memberId", memberId)("donationId", donationId)("contribution", contribution);
        field("dayContribution", dayContribution)("isGetGift", isGetGift)("contributionIndex", contributionIndex);
    }

    /// From a member row. Throws `ValueError` for a malformed one.
    static PlayerCompany init(const Value& row);
    /// From an applicant row.
    static PlayerCompany initAddPlayer(const Value& row);

    /// Takes the player's own standing.
    void initPlayer(const struct CompanyOwnRow& row);
    /// Sets the rank and looks its row up.
    void setRank(int rank);
    void update_purviewInfo();
    /// Takes the detail of a member row: signature, VIP level and the leader card.
    void initInfo(const struct CompanyMemberDetail& detail);
    /// Makes the leader card once.
    void parse();

    /// Whether the day's tier at a position from 1 is claimed.
    bool tierClaimed(int position) const;
    void claimTier(int position);
};

/// The detail of a member: [id, sign, star, -, cardExp, vipLevel, cardId, cardLevel, propsIds].
struct CompanyMemberDetail {
    int id = 0;
    std::string sign;
    int star = 1;
    Amount cardExp = 0;
    int vipLevel = 0;
    int cardId = 0;
    int cardLevel = 1;
    std::string propsIds;

    static CompanyMemberDetail read(const Value& row);
};

/// The player's own standing: [rank, dayContribution, isGetGift, tier flags].
struct CompanyOwnRow {
    int rank = CompanyRank::Member;
    Amount dayContribution = 0;
    int isGetGift = 0;
    std::string contributionIndex;

    static CompanyOwnRow read(const Value& row);
};

/// What a company reply brings to merge: each part that it carries.
struct CompanyFill {
    std::optional<CompanyInfo> company;
    std::optional<int> addPlayerCount;
    std::optional<int> memberAmount;
    std::optional<CompanyOwnRow> player;
    std::optional<std::vector<CompanyInfo>> companys;
    std::optional<std::vector<PlayerCompany>> playerCompanys;
    std::optional<CompanyMemberDetail> playerCompanyInfo;
    std::optional<std::vector<PlayerCompany>> addPlayers;

    /// Throws `ValueError` for a malformed part.
    static CompanyFill read(const Value& reply);
};

/// All that the client knows of companies: the own one, the player's membership, the members, the applicants and
/// the companies open to an application. Made empty at each loading and filled from the company replies; the screens
/// read it. Member objects are shared with the screens, which hold them weakly or read them anew.
class CompanyController {
public:
    using Member = std::shared_ptr<qm::PlayerCompany>;

    /// The own company, one object for the controller's life.
    qm::CompanyInfo CompanyInfo;
    std::vector<qm::CompanyInfo> CompanyInfos;
    /// The own membership; once a member list has come, the player's own entry of it.
    Member PlayerCompany = std::make_shared<qm::PlayerCompany>();
    std::map<int, Member> PlayerCompanys;
    /// The members in the order of the list, which the member view may sort with `sortMembers`.
    std::vector<Member> PlayerCompanysIndex;
    std::vector<qm::PlayerCompany> AddPlayers;

    /// What the server also keeps: the company, the membership and the members'.
    void fields(auto& field) {
        field("CompanyInfo", CompanyInfo)("PlayerCompany", PlayerCompany)("PlayerCompanys", PlayerCompanys);
    }

    /// Applies each part that the reply carries.
    void init(CompanyFill fill);
    /// The first company open to an application with that id.
    void delete_company(int id);
    /// Whether the player meets a founding condition: 1 the level, 2 the coins, 3 the premium money.
    static bool fun_IsConditionOk(int needtype, Amount num);
    void delete_playerById(int id);
    /// With no reply: orders `PlayerCompanysIndex`, the first before the second where `before` says so.
    template <class Before>
    void sortMembers(Before before) {
        std::ranges::sort(PlayerCompanysIndex, before);
    }
    Member get_playerById(int id) const;
    Member get_playerByMemberId(int memberId) const;

    /// Takes a member out of the list, which then begins with those who followed him.
    void dismiss(int id, int memberAmount);
    /// Makes an officer a member, and a member an officer.
    void appoint(int id);
    /// Makes the member president, and the player a member.
    void handOver(int id);

    /// The player's rank row; null for a rank without one.
    const CompanyPurviewRow* ownPurview() const { return PlayerCompany->purviewInfo; }
    /// Whether the player's rank may run the company.
    bool mayRun() const;
};

/// The company state of the current run.
CompanyController& companyInfo();

/// Shows the company's name on the home card and the profile, or that there is none.
void setHomeCompany(const std::string& name);

} // namespace qm
