/*
 * Turns company replies into records and merges them into the state that the screens read. Replies
 * are first read whole into a `CompanyFill`, whose absent parts stay unset, and
 * `CompanyController::init` then applies the parts that came. Members live as shared objects both
 * in a map by row id and in an ordered list, and the player's own membership is one of them once a
 * member list contains him. Methods that remove a member must therefore keep both containers in
 * step.
 */
#include "game/data/company/CompanyMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/data/home/HomeInfo.h"
#include "platform/core/Value.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Text.h"

#include <algorithm>
#include <charconv>

namespace qm {
namespace {

constexpr int kCardFrames = 5;
constexpr int kTiers = 4;

/// Two numbers joined by a comma, such as "1001,650"; a part that is missing or no number reads as 0.
std::pair<int, int> pairOf(const std::string& text) {
    const std::vector<std::string> parts = split(text, ",");
    const auto at = [&](std::size_t k) { return k < parts.size() ? Value(parts[k]).get<int>().value_or(0) : 0; };
    return {at(0), at(1)};
}

// A frame outside 1 to 5 becomes 1, so 0 and 6 both give 1.
int frameOf(int cardType) {
    return cardType >= 1 && cardType <= kCardFrames ? cardType : 1;
}

// The result has exactly four flags, which lets callers index it by position: "1,0,1" is filled up
// to 1, 0, 1, 0, and a fifth flag would be dropped.
std::vector<std::string> tierFlags(const std::string& text) {
    std::vector<std::string> flags = split(text, ",");
    flags.resize(kTiers, "0");
    return flags;
}

} // namespace

std::string companyLogoPath(int logo) {
    return "company_ui/logo/logo" + std::to_string(logo >= 1 && logo <= kCompanyLogos ? logo : 1) + ".png";
}

// Only the id and the name are required; the other parts fall back to the defaults given here.
CompanyInfo CompanyInfo::read(const Value& record) {
    return {.id = record.require<int>("id"),
            .name = record.require<std::string>("name"),
            .companyLevel = record.maybe<int>("companyLevel").value_or(1),
            .companyEXP = record.maybe<Amount>("companyEXP").value_or(0),
            .memberAmount = record.maybe<int>("memberAmount").value_or(1),
            .circulatingMoney = record.maybe<Amount>("circulatingMoney").value_or(0),
            .announcement = record.maybe<std::string>("announcement").value_or(""),
            .image = record.maybe<std::string>("image").value_or("")};
}

void CompanyInfo::init(const CompanyInfo& record) {
    *this = record;
    // The assignment above also overwrites the count with that of the record, which `read` leaves
    // absent. A count in the same reply is applied after this call and so survives.
    addPlayerCount = 0;
}

int CompanyInfo::logo() const {
    // The number goes into a file's path, so only plain digits of a logo that exists are taken.
    if (image.empty() || image.size() > 2 || !std::ranges::all_of(image, [](char c) { return c >= '0' && c <= '9'; }))
        return 1;
    // At most two digits get this far, so the number cannot overflow: "07" gives 7, while "00" is
    // out of range and ends as logo 1.
    int number = 0;
    std::from_chars(image.data(), image.data() + image.size(), number);
    return number >= 1 && number <= kCompanyLogos ? number : 1;
}

// Looked up at each call, so a changed `companyLevel` takes effect without any refresh, unlike the
// cached `purviewInfo` of a member.
const CompanyLevelRow* CompanyInfo::levelRow() const {
    return staticData().CompanyLevelData.find(companyLevel);
}

int CompanyInfo::memberLimit() const {
    const CompanyLevelRow* row = levelRow();
    return row ? row->memberLimit : 0;
}

// Columns count from 1. Columns 3 and 5 hold pairs: of the first only the card id is kept, while
// the second gives the frame and the picture.
PlayerCompany PlayerCompany::init(const Value& row) {
    PlayerCompany member;
    member.id = row.require<int>(1);
    member.name = row.require<std::string>(2);
    member.cardId = pairOf(row.require<std::string>(3)).first;
    member.lastTime = row.require<std::string>(4);
    const auto [cardType, pic] = pairOf(row.require<std::string>(5));
    member.cardType = frameOf(cardType);
    member.pic = pic;
    member.level = row.require<int>(6);
    member.setRank(row.require<int>(7));
    member.memberId = row.require<int>(8);
    member.combat = row.require<int>(9);
    member.contribution = row.require<Amount>(10);
    member.time = row.require<std::int64_t>(11);
    return member;
}

// The columns differ from those of a member row: the first is the `memberId`, and `id` keeps its
// 0. Applicants must therefore be told apart by `memberId`.
PlayerCompany PlayerCompany::initAddPlayer(const Value& row) {
    PlayerCompany applicant;
    applicant.memberId = row.require<int>(1);
    applicant.name = row.require<std::string>(2);
    applicant.cardId = pairOf(row.require<std::string>(3)).first;
    applicant.level = row.require<int>(4);
    const auto [cardType, pic] = pairOf(row.require<std::string>(5));
    applicant.cardType = frameOf(cardType);
    applicant.pic = pic;
    applicant.vipLevel = row.require<int>(6);
    applicant.combat = row.require<int>(7);
    return applicant;
}

void PlayerCompany::initPlayer(const CompanyOwnRow& row) {
    setRank(row.rank);
    dayContribution = row.dayContribution;
    isGetGift = row.isGetGift;
    contributionIndex = row.contributionIndex;
}

// Ranks should be changed through here, since `purviewInfo` is a cached pointer and would still
// show the old rank's rights if `donationId` were set alone.
void PlayerCompany::setRank(int rank) {
    donationId = rank;
    update_purviewInfo();
}

void PlayerCompany::update_purviewInfo() {
    purviewInfo = staticData().CompanyPurviewData.find(donationId);
}

void PlayerCompany::initInfo(const CompanyMemberDetail& detail) {
    sign = detail.sign;
    star = detail.star;
    cardExp = detail.cardExp;
    vipLevel = detail.vipLevel;
    cardId = detail.cardId;
    cardLevel = detail.cardLevel;
    propsIds = detail.propsIds;
    // Must come last, as the card is built from the id, level, star and props assigned above.
    parse();
}

void PlayerCompany::parse() {
    if (hasInfo)
        return;
    if (staticData().CardData.find(cardId)) {
        cardInfo = std::make_shared<CardInfo>();
        cardInfo->init4(cardId, cardLevel, propsIds, star).parse();
    }
    // Set even when the card id has no row, so `cardInfo` can be null although `hasInfo` is true.
    hasInfo = true;
}

// Positions count from 1 and flags from 0: with "0,1,0,0" position 2 is claimed and position 3 is
// not. The range is tested before the flag is indexed, so any other position is simply unclaimed.
bool PlayerCompany::tierClaimed(int position) const {
    const std::vector<std::string> flags = tierFlags(contributionIndex);
    return position >= 1 && position <= kTiers && Value(flags[position - 1]).get<int>().value_or(0) == 1;
}

// Rewrites the whole text with one flag set: position 3 turns "1,0,0,0" into "1,0,1,0". Claiming a
// tier twice changes nothing more.
void PlayerCompany::claimTier(int position) {
    if (position < 1 || position > kTiers)
        return;
    std::vector<std::string> flags = tierFlags(contributionIndex);
    flags[position - 1] = "1";
    std::string joined;
    for (const std::string& flag : flags)
        joined += (joined.empty() ? "" : ",") + flag;
    contributionIndex = joined;
}

CompanyMemberDetail CompanyMemberDetail::read(const Value& row) {
    return {.id = row.require<int>(1),
            .sign = row.require<std::string>(2),
            .star = row.require<int>(3),
            .cardExp = row.require<Amount>(5),
            .vipLevel = row.require<int>(6),
            .cardId = row.require<int>(7),
            .cardLevel = row.require<int>(8),
            .propsIds = row.require<std::string>(9)};
}

CompanyOwnRow CompanyOwnRow::read(const Value& row) {
    return {row.require<int>(1), row.require<Amount>(2), row.require<int>(3), row.require<std::string>(4)};
}

namespace {

// A missing key gives no list, which leaves the held one alone when merged; a list that came empty
// is a value and replaces the held one with nothing.
template <class Row>
std::optional<std::vector<Row>> listOf(const Value& reply, std::string_view key, Row (*read)(const Value&)) {
    if (!reply.has(key))
        return std::nullopt;
    std::vector<Row> rows;
    for (const Value& row : reply.requireList(key).items())
        rows.push_back(read(row));
    return rows;
}

} // namespace

// All parts are read before any is merged, so a malformed one throws while the controller is still
// unchanged.
CompanyFill CompanyFill::read(const Value& reply) {
    CompanyFill fill;
    if (reply.has("company"))
        fill.company = CompanyInfo::read(reply["company"]);
    fill.addPlayerCount = reply.maybe<int>("addPlayerCount");
    fill.memberAmount = reply.maybe<int>("memberAmount");
    if (reply.has("player"))
        fill.player = CompanyOwnRow::read(reply["player"]);
    fill.companys = listOf(reply, "companys", &CompanyInfo::read);
    fill.playerCompanys = listOf(reply, "playerCompanys", &PlayerCompany::init);
    if (reply.has("playerCompanyInfo"))
        fill.playerCompanyInfo = CompanyMemberDetail::read(reply["playerCompanyInfo"]);
    fill.addPlayers = listOf(reply, "addPlayers", &PlayerCompany::initAddPlayer);
    return fill;
}

// The order of the parts matters. The company comes before the two counts, which would otherwise
// be overwritten by its record; `player` comes before the member list, which copies the day's
// counters from the membership; and the member detail comes last of these, so that it finds its
// member in the new list.
void CompanyController::init(CompanyFill fill) {
    if (fill.company) {
        CompanyInfo.init(*fill.company);
        setHomeCompany(CompanyInfo.name);
    }
    if (fill.addPlayerCount)
        CompanyInfo.addPlayerCount = *fill.addPlayerCount;
    if (fill.memberAmount)
        CompanyInfo.memberAmount = *fill.memberAmount;
    if (fill.player)
        PlayerCompany->initPlayer(*fill.player);
    if (fill.companys)
        CompanyInfos = std::move(*fill.companys);
    if (fill.playerCompanys) {
        // The former member objects are let go here, so weak holders lose them. The membership
        // survives through `PlayerCompany` until the own row replaces it, or stays as it is if the
        // list has no such row.
        PlayerCompanys.clear();
        PlayerCompanysIndex.clear();
        const int self = userInfo().memberId;
        for (qm::PlayerCompany& row : *fill.playerCompanys) {
            auto member = std::make_shared<qm::PlayerCompany>(std::move(row));
            if (member->memberId == self) {
                // The own entry becomes the membership, and keeps the day's counters, which only `player` brings.
                member->dayContribution = PlayerCompany->dayContribution;
                member->isGetGift = PlayerCompany->isGetGift;
                member->contributionIndex = PlayerCompany->contributionIndex;
                PlayerCompany = member;
            }
            // Map and list share one object, so a rank changed through either shows in both.
            PlayerCompanys[member->id] = member;
            PlayerCompanysIndex.push_back(member);
        }
    }
    if (fill.playerCompanyInfo) {
        // A detail for a member who is not in the list is dropped.
        if (const auto member = PlayerCompanys.find(fill.playerCompanyInfo->id); member != PlayerCompanys.end())
            member->second->initInfo(*fill.playerCompanyInfo);
    }
    if (fill.addPlayers)
        AddPlayers = std::move(*fill.addPlayers);
}

void CompanyController::delete_company(int id) {
    if (const auto found = std::ranges::find(CompanyInfos, id, &qm::CompanyInfo::id); found != CompanyInfos.end())
        CompanyInfos.erase(found);
}

// Having exactly the asked amount is enough: level 10 meets a condition of 10. An unknown type
// counts as not met.
bool CompanyController::fun_IsConditionOk(int needtype, Amount num) {
    const UserInfo& user = userInfo();
    switch (needtype) {
    case 1:
        return num <= user.level;
    case 2:
        return num <= user.gold;
    case 3:
        return num <= user.money;
    default:
        return false;
    }
}

void CompanyController::delete_playerById(int id) {
    PlayerCompanys.erase(id);
    // The check is needed because erasing the end of a vector is undefined, whereas the map
    // ignores an unknown id.
    if (const auto found = std::ranges::find(PlayerCompanysIndex, id, [](const Member& m) { return m->id; });
        found != PlayerCompanysIndex.end())
        PlayerCompanysIndex.erase(found);
}

CompanyController::Member CompanyController::get_playerById(int id) const {
    const auto found = std::ranges::find(PlayerCompanysIndex, id, [](const Member& m) { return m->id; });
    return found == PlayerCompanysIndex.end() ? nullptr : *found;
}

// Searches by the player's `memberId`, not by the row id that the map and the requests use. Null
// when no member has it.
CompanyController::Member CompanyController::get_playerByMemberId(int memberId) const {
    const auto found = std::ranges::find(PlayerCompanysIndex, memberId, [](const Member& m) { return m->memberId; });
    return found == PlayerCompanysIndex.end() ? nullptr : *found;
}

void CompanyController::dismiss(int id, int memberAmount) {
    const auto found = std::ranges::find(PlayerCompanysIndex, id, [](const Member& m) { return m->id; });
    if (found != PlayerCompanysIndex.end())
        std::rotate(PlayerCompanysIndex.begin(), found + 1, PlayerCompanysIndex.end());
    delete_playerById(id);
    CompanyInfo.memberAmount = memberAmount;
}

void CompanyController::appoint(int id) {
    if (const Member member = get_playerById(id))
        member->setRank(member->donationId == CompanyRank::Officer ? CompanyRank::Member : CompanyRank::Officer);
}

// The member is looked up first, so an unknown id leaves the player's rank untouched instead of
// demoting him with no successor.
void CompanyController::handOver(int id) {
    const Member member = get_playerById(id);
    if (!member)
        return;
    PlayerCompany->setRank(CompanyRank::Member);
    member->setRank(CompanyRank::President);
}

// A rank without a row has no right to run the company.
bool CompanyController::mayRun() const {
    return ownPurview() && ownPurview()->purview1 == 1;
}

CompanyController& companyInfo() {
    return *player().CompanyMainInfo;
}

void setHomeCompany(const std::string& name) {
    // The profile keeps the name as given, even empty; only the home card gets the substitute
    // text.
    userInfo().company = name;
    player().HomePlayer->companyName = name.empty() ? zq::text("empty.comany") : name;
}

} // namespace qm
