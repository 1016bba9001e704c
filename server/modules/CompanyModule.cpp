/*
 * Answers the requests about player companies: founding, applying, admitting, donating, levelling
 * up, managing staff and leaving. Handlers find the company through the player, check his rank
 * where the action needs it, then change the Firm and the Membership records and add a line to the
 * company's log where players should read of it. An application is kept on both sides, in the
 * firm's applicants and in the player's own list. At the end, the town acts let residents play
 * along: they look at the world, choose, and then send ordinary company requests.
 */
#include "rules/CompanyRules.h"
#include "rules/NetModule.h"
#include "rules/WritingRules.h"
#include "server/Town.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Request.h"
#include "server/core/Sessions.h"
#include "server/ledger/Company.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Roster.h"
#include "util/LocalTime.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <set>

namespace qm::server {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 3600;

/// The results that `type` of a reply carries.
enum Result { Done = 0, NoRight = 1, Full = 2, TakenElsewhere = 3 };

const Value& rules(const World& world) {
    return world.settings("company");
}

// For handlers that refuse a player without a company. Those that answer him with a reply of their
// own call firmOf and test for null.
Firm& ownFirm(Player player) {
    return existing(firmOf(player), "你还没有加入公司");
}

// The right comes from the static row of the player's rank, not from a fixed rank. A rank without
// a row has no right.
bool mayRun(Player player) {
    const CompanyPurviewRow* row =
        player.world().data.CompanyPurviewData.find(static_cast<int>(player.state<Membership>().rank));
    return row && row->purview1 == 1;
}

Firm& firmRunBy(Player player) {
    // Membership is tested before the right, so that an outsider is told that he has no company.
    Firm& firm = ownFirm(player);
    require(mayRun(player), "你没有这个权限");
    return firm;
}

// Needs a company with at least one member: when nobody holds the rank, the first member is
// returned, and front() on an empty list is undefined. The town acts test for empty companies
// first.
Player presidentOf(World& world, const Firm& firm) {
    for (const int member : firm.members) {
        if (Player(world, member).state<Membership>().rank == CompanyRank::President)
            return {world, member};
    }
    return {world, firm.members.front()};
}

Value companyRecord(const Firm& firm) {
    return {{"id", firm.id},
            {"name", firm.name},
            {"companyLevel", firm.level},
            {"companyEXP", firm.exp},
            {"memberAmount", std::ssize(firm.members)},
            {"circulatingMoney", firm.funds},
            {"announcement", firm.announcement},
            {"image", firm.logo}};
}

Value noCompany() {
    return {{"id", 0}, {"name", ""}};
}

Value playerRow(Player player) {
    const Membership& membership = player.state<Membership>();
    std::vector<int> tiers;
    for (const bool taken : membership.tiersTaken)
        tiers.push_back(taken ? 1 : 0);
    // The welfare flag is turned round for the client: 1 means that today's gift can still be
    // fetched, 0 that it is taken. The tiers are the other way, with 1 for taken.
    return Value::row(static_cast<int>(membership.rank), membership.dayContribution, membership.welfareTaken ? 0 : 1,
                      join(tiers));
}

int combatOfPlayer(Player player) {
    return combatOf(player.world().data, defenceOf(player));
}

// Null also for a player who owns cards but none under his leader's id. Callers then fill in
// values of their own.
const OwnedCard* leaderOf(Player player) {
    const auto& owned = player.cards().owned;
    const auto card = owned.find(player.account().leader);
    return card == owned.end() ? nullptr : &card->second;
}

std::string leaderText(Player player, int combat) {
    const OwnedCard* leader = leaderOf(player);
    return fmt::format("{},{}", leader ? leader->cardId : 0, combat);
}

/// How long ago a member was seen, as the member list shows it.
std::string lastSeen(Player player) {
    if (player.isOnline())
        return "在线";
    const std::int64_t ago = player.world().now - player.account().lastLogin;
    // Whole units are shown, rounded down: 5400 seconds give 1 hour, and 90000 seconds pass the
    // day mark and give 1 day.
    if (ago < 3600)
        return "刚刚";
    if (ago < kSecondsPerDay)
        return fmt::format("{}小时前", ago / 3600);
    return fmt::format("{}天前", ago / kSecondsPerDay);
}

Value memberRow(Player member) {
    const Account& account = member.account();
    const int combat = combatOfPlayer(member);
    // The fields are read by position, so their order must stay as it is. For a member who is
    // online, the last one is the present time instead of his last login.
    return Value::row(member.id(), account.nickname, leaderText(member, combat), lastSeen(member), account.picTag,
                      account.level, static_cast<int>(member.state<Membership>().rank), member.id(), combat,
                      member.state<Membership>().contribution,
                      member.isOnline() ? member.world().now : account.lastLogin);
}

Value applicantRow(Player applicant) {
    const Account& account = applicant.account();
    const int combat = combatOfPlayer(applicant);
    return Value::row(applicant.id(), account.nickname, leaderText(applicant, combat), account.level, account.picTag,
                      account.vipLevel, combat);
}

Value memberRows(World& world, const Firm& firm) {
    Value rows = Value::array();
    for (const int member : firm.members)
        rows.push(memberRow(Player(world, member)));
    return rows;
}

Value applicantRows(World& world, const Firm& firm) {
    Value rows = Value::array();
    for (const Application& application : firm.applicants)
        rows.push(applicantRow(Player(world, application.memberId)));
    return rows;
}

// Goes by whether firmOf finds a company, and sends 0 otherwise, whatever id the account holds.
Value sendCompanyId(Request& request) {
    return {{"companyId", firmOf(request.player()) ? request.player().account().companyId : 0}};
}

Value main(Request& request) {
    const Player player = request.player();
    const Firm* firm = firmOf(player);
    // Having no company is a normal answer here, not a refusal: the client gets a record with id 0
    // and an empty name.
    if (!firm)
        return {{"company", noCompany()}, {"player", playerRow(player)}};
    // The number of waiting applicants is sent as 0 to members who may not answer them.
    return {{"company", companyRecord(*firm)},
            {"player", playerRow(player)},
            {"addPlayerCount", mayRun(player) ? std::ssize(firm->applicants) : 0}};
}

/// Refuses what no player can afford; pays the rest.
void payConditions(Player player) {
    for (const CompanyCreateConditionRow& condition : player.world().data.CompanyCreateConditionData) {
        // Kind 1 is a level that is merely checked, while kinds 2 and 3 take gold and money. Rows
        // of another kind are passed over.
        switch (condition.needtype) {
        case 1:
            require(player.account().level >= condition.num, condition.explanation);
            break;
        case 2:
            player.payGold(condition.num);
            break;
        case 3:
            player.payMoney(condition.num);
            break;
        default:
            break;
        }
    }
}

Value create(Request& request) {
    const Player player = request.player();
    player.requireOpen(GameSystem::Company);
    const std::string name = request.string("companyName", kLongestCompanyName);
    require(!name.empty(), "公司名字不能为空");
    require(hasNoSpace(name), "公司名字不能有空格");
    // Returns before the payment, so that a player who already has a company is not charged.
    if (firmOf(player))
        return {{"type", NoRight}};
    // Paid before the founding, and the reply reads gold and money afterwards, so it shows what is
    // left.
    payConditions(player);
    const Firm& firm = foundCompany(player, name);
    return {{"type", Done},         {"company", companyRecord(firm)}, {"player", playerRow(player)},
            {"companyId", firm.id}, {"gold", player.account().gold},  {"money", player.account().money}};
}

/// The companies that the player may still apply to, those with the most free places first.
Value list(Request& request) {
    const Player player = request.player();
    const std::vector<int>& applied = player.state<Membership>().applications;
    std::vector<const Firm*> open;
    for (const Firm* firm : firmsOf(request, player.account().zone)) {
        if (firm->id != player.account().companyId && !firm->members.empty() &&
            std::ranges::find(applied, firm->id) == applied.end())
            open.push_back(firm);
    }
    // The sizes are signed, so a company above its limit counts as negative instead of wrapping to
    // a huge number. A limit of 20 with 18 members gives 2.
    const auto freePlaces = [&](const Firm* firm) { return memberLimitOf(request, *firm) - std::ssize(firm->members); };
    // Full companies are not left out; they sort to the end with 0. The stable sort keeps the
    // order of firmsOf among equals.
    std::ranges::stable_sort(open, std::ranges::greater(), freePlaces);
    Value companies = Value::array();
    // Cut only after the sort, so that the companies with the most room make the list.
    for (const Firm* firm : open | std::views::take(rules(request)["listSize"].toInt()))
        companies.push(companyRecord(*firm));
    return {{"companys", companies}};
}

// Files applications; nobody enters a company here. The reply's id is therefore 0, unless the
// player already belongs to a company, whose id is then returned.
Value join(Request& request) {
    const Player player = request.player();
    player.requireOpen(GameSystem::Company);
    const std::vector<int> ids = request.numberList("companyIds", 1);
    if (firmOf(player))
        return {{"companyId", player.account().companyId}};
    std::vector<int>& applied = player.state<Membership>().applications;
    // The set drops ids that are named twice.
    for (const int id : std::set(ids.begin(), ids.end())) {
        Firm& firm = existing(firmOfZone(player, id), "这家公司已经不在了");
        // Comes before the test for an earlier application, so asking again at a company that has
        // since filled up is refused, not skipped.
        require(std::ssize(firm.members) < memberLimitOf(request, firm), fmt::format("{}已经满员了", firm.name));
        if (std::ranges::find(applied, id) != applied.end())
            continue;
        // Both lists must get the entry. The player's own one hides the company in list and stops
        // a second application, and the firm's one is what addPlayer answers from.
        applied.push_back(id);
        // Put in front, so the newest applicant comes first. The time is what townAnswer measures
        // the waiting by.
        firm.applicants.insert(firm.applicants.begin(), {player.id(), request.now});
    }
    return {{"companyId", 0}};
}

Value logo(Request& request) {
    Firm& firm = firmRunBy(request.player());
    firm.logo = request.number("image", 1, kCompanyLogos);
    logEvent(request, firm, plainRun(request.player().account().nickname) + "更换了公司徽标");
    return {};
}

Value setAnnouncement(Request& request) {
    Firm& firm = firmRunBy(request.player());
    // Half a character for each ASCII one.
    std::string text = request.string("announcement", 2 * static_cast<int>(kMostAnnouncementWeight));
    require(isAnnouncement(text), "公告长度太长");
    requireShowableText(text);
    // The text is moved only after both checks have read it.
    firm.announcement = std::move(text);
    logEvent(request, firm, plainRun(request.player().account().nickname) + "修改了公司公告");
    return {};
}

Value getGift(Request& request) {
    const Player player = request.player();
    const Firm& firm = ownFirm(player);
    Membership& membership = player.state<Membership>();
    // The exchange sets the flag and hands back its old value: the first call gets false and
    // passes, the next gets true and is refused.
    require(!std::exchange(membership.welfareTaken, true), "请明日再来领取公司福利");
    const CompanyLevelRow& level = request.data.CompanyLevelData.at(firm.level);
    return player.grantGiftBag(level.welFare);
}

/// The log, newest first, so that a day's lines stand together under its date.
Value eventList(Request& request) {
    const Firm& firm = ownFirm(request.player());
    Value rows = Value::array();
    // Events are stored oldest first, so they are walked backwards.
    for (const CompanyEvent& event : firm.events | std::views::reverse) {
        const LocalTime time(event.at);
        rows.push(Value::row(fmt::format("{}月{}日", time.month, time.day),
                             fmt::format("{:02}:{:02}", time.hour, time.min), event.text));
    }
    return {{"eventList", rows}};
}

Value contribution(Request& request) {
    const Player player = request.player();
    Firm& firm = ownFirm(player);
    const CompanyDonateRow& kind =
        existing(request.data.CompanyDonateData.find(request.number("type")), "没有这种捐献");
    Membership& membership = player.state<Membership>();
    // A gift must fit under the cap as a whole and is not cut down. With a cap of 100 and 90 given
    // today, 10 more passes and 20 is refused. Tested before the payment.
    require(membership.dayContribution + kind.contribution <= kDayContributionCap, "今天的贡献已经达到上限");
    if (kind.type == 2)
        player.payGold(kind.amount);
    else
        player.payMoney(kind.amount);
    // The day's figure counts towards the cap and the gift tiers, and the other one is the
    // member's running total. The company's funds grow by the contribution value too, not by the
    // amount that was paid.
    membership.dayContribution += kind.contribution;
    membership.contribution += kind.contribution;
    firm.funds += kind.contribution;
    firm.exp += kind.exp;
    player.did(Deed::Kind::Donate);
    // Doubled braces come out as single ones, so a contribution of 50 is logged as
    // {txt=50|c=255,210,0}, which carries its own colour.
    logEvent(
        request, firm,
        fmt::format("{}捐献了{{txt={}|c=255,210,0}}贡献值", plainRun(player.account().nickname), kind.contribution));
    return {{"contribution", kind.contribution},
            {"circulatingMoney", firm.funds},
            {"exp", firm.exp},
            {"gold", player.account().gold},
            {"money", player.account().money}};
}

Value levelup(Request& request) {
    Firm& firm = firmRunBy(request.player());
    const CompanyLevelRow& level = request.data.CompanyLevelData.at(firm.level);
    // The cost is in the row of the present level, but a row for the next one must exist, or the
    // company would rise to a level without data.
    require(request.data.CompanyLevelData.find(firm.level + 1) != nullptr, "已经是顶级公司");
    require(firm.exp >= level.needExp, "公司经验不足");
    require(firm.funds >= level.needGold, "流动资金不足");
    // Funds beyond the cost are kept, but surplus experience is lost: 1200 with 1000 needed leaves
    // 0, not 200. One request therefore gains one level.
    firm.funds -= level.needGold;
    firm.exp = 0;
    ++firm.level;
    // Written after the increment, so that the log names the new level.
    logEvent(request, firm, fmt::format("公司升到了{{txt={}级|c=255,210,0}}", firm.level));
    return {{"circulatingMoney", firm.funds}, {"companyLevel", firm.level}};
}

Value addPlayerList(Request& request) {
    const Firm& firm = firmRunBy(request.player());
    return {{"addPlayers", applicantRows(request, firm)},
            {"addPlayerCount", std::ssize(firm.applicants)},
            {"memberAmount", std::ssize(firm.members)}};
}

Value addPlayer(Request& request) {
    const Player player = request.player();
    Firm& firm = ownFirm(player);
    const std::vector<int> ids = request.numberList("memberIds", 1);
    const int type = request.number("type", 1, 2);
    // A missing right is answered with a result code here, which is why firmRunBy, which refuses,
    // is not used.
    if (!mayRun(player))
        return {{"type", NoRight}, {"memberAmount", std::ssize(firm.members)}, {"outNum", 0}};

    int result = Done;
    int outNum = 0;
    for (const int id : ids) {
        // Searched afresh for each id, since an erase for an earlier one makes old iterators
        // invalid. An id without an application is skipped, so naming one twice or answering late
        // does no harm to the rest.
        const auto application = std::ranges::find(firm.applicants, id, &Application::memberId);
        if (application == firm.applicants.end())
            continue;
        const Player applicant(request, id);
        if (type == 2) {
            // Type 2 turns the applicant down. The entry goes from both lists, so that the company
            // shows up for him again and he may apply anew.
            firm.applicants.erase(application);
            std::erase(applicant.state<Membership>().applications, firm.id);
        } else if (applicant.account().companyId == firm.id) {
            // Already a member of this company: the stale entry is dropped and not counted in
            // outNum.
            firm.applicants.erase(application);
        } else if (firmOf(applicant)) {
            firm.applicants.erase(application);
            // Counts applicants who have meanwhile entered another company.
            ++outNum;
        } else if (std::ssize(firm.members) >= memberLimitOf(request, firm)) {
            // Stops at the first applicant for whom there is no room. Those admitted before him
            // stay admitted, and his application is kept.
            result = Full;
            break;
        } else {
            enterCompany(applicant, firm);
        }
    }
    // Full takes precedence over TakenElsewhere, though outNum is sent in either case. If three
    // are accepted, one of them is in another company and there is room for the rest, the type is
    // 3 and outNum is 1.
    if (result == Done && outNum > 0)
        result = TakenElsewhere;

    Value reply{{"type", result}, {"memberAmount", std::ssize(firm.members)}, {"outNum", outNum}};
    // The fresh list of applicants is left out when the company turned out to be full.
    if (result == Done || result == TakenElsewhere) {
        reply.set("addPlayers", applicantRows(request, firm));
        reply.set("addPlayerCount", std::ssize(firm.applicants));
    }
    return reply;
}

Value memberList(Request& request) {
    return {{"playerCompanys", memberRows(request, ownFirm(request.player()))}};
}

// Ties the id from a request to this company, so that nobody can look up or manage a player of
// another one through it.
Player memberOf(Request& request, const Firm& firm, int id) {
    require(std::ranges::find(firm.members, id) != firm.members.end(), "这位员工已经不在公司了");
    return {request, id};
}

Value memberInfo(Request& request) {
    const Firm& firm = ownFirm(request.player());
    const Player member = memberOf(request, firm, request.number("playerCompanyId"));
    const OwnedCard* leader = leaderOf(member);
    const Account& account = member.account();
    // Without a leader, star and level are sent as 1 and the other card fields as 0.
    return {{"playerCompanyInfo",
             Value::row(member.id(), account.sign, leader ? leader->star : 1, 0, leader ? leader->exp : 0,
                        account.vipLevel, leader ? leader->cardId : 0, leader ? leader->level : 1, "")}};
}

Value manager(Request& request) {
    const Player player = request.player();
    Firm& firm = ownFirm(player);
    // Asks for the rank itself, not mayRun, so another rank that has the right to run the company
    // still cannot manage staff.
    require(player.state<Membership>().rank == CompanyRank::President, "只有总裁可以管理员工");
    const auto order = static_cast<CompanyManageOrder>(request.number("type", 1, 3));
    const Player member = memberOf(request, firm, request.number("playerCompanyId"));
    // A president who handed over to himself would be made president and then plain member at
    // once, leaving the company with none.
    require(member.id() != player.id(), "不能对自己这样做");
    Membership& membership = member.state<Membership>();
    const std::string name = plainRun(member.account().nickname);
    switch (order) {
    case CompanyManageOrder::Dismiss:
        leaveCompany(member, firm);
        logEvent(request, firm, name + "被开除出公司");
        break;
    case CompanyManageOrder::Appoint:
        // Works as a switch: an officer becomes a member again, and anyone else becomes an
        // officer. The log line below reads the new rank.
        membership.rank = membership.rank == CompanyRank::Officer ? CompanyRank::Member : CompanyRank::Officer;
        logEvent(request, firm, name + (membership.rank == CompanyRank::Officer ? "被任命为副总裁" : "被撤去副总裁"));
        break;
    case CompanyManageOrder::HandOver:
        // Both ranks change in the same request, so that the company keeps exactly one president.
        membership.rank = CompanyRank::President;
        player.state<Membership>().rank = CompanyRank::Member;
        logEvent(request, firm, name + "接任了总裁");
        break;
    }
    return {{"memberAmount", std::ssize(firm.members)}};
}

Value getDonate(Request& request) {
    const Player player = request.player();
    // Called just for its refusal of a player without a company.
    ownFirm(player);
    const int index = request.number("index", 1, 4);
    const auto& tiers = request.data.CompanyExchangeData;
    const auto tier = std::ranges::find(tiers, index, &CompanyExchangeRow::index);
    // The gift named by the client must be the one that this tier gives, so a stale screen cannot
    // fetch a different gift.
    require(tier != tiers.end() && tier->type == request.number("giftId"));
    Membership& membership = player.state<Membership>();
    // Contribution is a threshold and is not spent. It is tested before the tier is marked, so
    // that asking too early does not use the tier up.
    require(membership.dayContribution >= tier->amount, "今天的贡献还不够");
    // The index runs from 1 to 4 and the flags from 0, so tier 3 is flag 2.
    require(!std::exchange(membership.tiersTaken.at(index - 1), true), "这份奖励今天已经领过了");
    return player.grantGiftBag(tier->type);
}

Value out(Request& request) {
    const Player player = request.player();
    Firm& firm = ownFirm(player);
    // A president has to hand over before he leaves others behind. Alone in the company, he may
    // go.
    if (player.state<Membership>().rank == CompanyRank::President && firm.members.size() > 1)
        return {{"type", 1}};
    logEvent(request, firm, plainRun(player.account().nickname) + "离开了公司");
    leaveCompany(player, firm);
    return {{"type", 0}};
}

/// A member of one of the town's companies gives what he can afford.
void townDonate(Town& town) {
    std::vector<int> members;
    town.look([&](World& world) {
        for (const int resident : townsfolkOf(world, town.zone())) {
            if (Player(world, resident).account().companyId != 0)
                members.push_back(resident);
        }
    });
    if (members.empty())
        return;
    const int member = town.dice().pick(members);
    // Sent as a contribution request like a client's, so the daily cap and the price apply. Kind 2
    // costs gold and the other costs money.
    town.send(member, NetModule::company::contribution, {{"type", town.dice().between(1, 2)}});
}

/// A resident without a company, of a level that may join one, applies to a company of a player from outside the town
/// that has room and that he has not applied to yet.
void townApply(Town& town) {
    // Each resident who may apply, with the companies that he may apply to.
    std::vector<std::pair<int, std::vector<int>>> seekers;
    town.look([&](World& world) {
        const std::vector<int> residents = townsfolkOf(world, town.zone());
        const std::set<int> townsfolk(residents.begin(), residents.end());
        std::vector<int> companies;
        for (const Firm* firm : firmsOf(world, town.zone())) {
            // The test for members must stand first, since presidentOf needs at least one. The
            // companies kept are those whose president is not a resident.
            if (!firm->members.empty() && !townsfolk.contains(presidentOf(world, *firm).id()) &&
                std::ssize(firm->members) < memberLimitOf(world, *firm))
                companies.push_back(firm->id);
        }
        for (const int resident : residents) {
            const Player player(world, resident);
            const std::vector<int>& applied = player.state<Membership>().applications;
            // A resident with three applications waiting files no more.
            if (player.account().companyId != 0 || !player.isOpen(GameSystem::Company) || applied.size() >= 3)
                continue;
            std::vector<int> open;
            std::ranges::copy_if(companies, std::back_inserter(open),
                                 [&](int id) { return std::ranges::find(applied, id) == applied.end(); });
            if (!open.empty())
                seekers.emplace_back(resident, std::move(open));
        }
    });
    if (seekers.empty())
        return;
    // The resident is picked first and then one from his own list, so the company is one that he
    // can still apply to.
    const auto& [seeker, companies] = town.dice().pick(seekers);
    town.send(seeker, NetModule::company::join, {{"companyIds", std::to_string(town.dice().pick(companies))}});
}

/// The president of a town company takes those who have waited long enough.
void townAnswer(Town& town) {
    std::vector<std::pair<int, int>> answers;
    town.look([&](World& world) {
        const std::vector<int> residents = townsfolkOf(world, town.zone());
        const std::set<int> townsfolk(residents.begin(), residents.end());
        // With the time at 100000 and a wait of 10 minutes, due is 99400: applications filed then
        // or earlier are answered, and later ones wait.
        const std::int64_t due = world.now - rules(world)["townAnswerMinutes"].toInt64() * 60;
        for (const Firm* firm : firmsOf(world, town.zone())) {
            if (firm->members.empty())
                continue;
            const int president = presidentOf(world, *firm).id();
            for (const Application& application : firm->applicants) {
                // Companies whose president is not a resident are left for him to answer.
                if (townsfolk.contains(president) && application.at <= due)
                    answers.emplace_back(president, application.memberId);
            }
        }
    });
    // Sent one applicant at a time, after the look has ended. Type 1 admits.
    for (const auto& [president, applicant] : answers) {
        town.send(president, NetModule::company::add_player, {{"memberIds", std::to_string(applicant)}, {"type", 1}});
    }
}

} // namespace

void addCompanyModule(Modules& modules) {
    namespace company = NetModule::company;
    modules.on(company::send_companyId, sendCompanyId);
    modules.on(company::create, create);
    modules.on(company::list, list);
    modules.on(company::join, join);
    modules.on(company::main, main);
    modules.on(company::logo, logo);
    modules.on(company::set_announcement, setAnnouncement);
    modules.on(company::get_gift, getGift);
    modules.on(company::event_list, eventList);
    modules.on(company::contribution, contribution);
    modules.on(company::levelup, levelup);
    modules.on(company::add_player_list, addPlayerList);
    modules.on(company::add_player, addPlayer);
    modules.on(company::member_list, memberList);
    modules.on(company::member_info, memberInfo);
    modules.on(company::manager, manager);
    modules.on(company::get_donate, getDonate);
    modules.on(company::out, out);
    // Town acts get a Town instead of a Request, and reach the handlers above by sending requests.
    modules.onTownAct("companyDonate", townDonate);
    modules.onTownAct("companyApply", townApply);
    modules.onTownAct("companyAnswer", townAnswer);
}

} // namespace qm::server
