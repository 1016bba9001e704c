/*
 * Lets a few players live through simulated days on a server of their own and collects whatever
 * does not add up. A day has a fixed order: `play` sends each trader's requests through `ask`, the
 * clock then runs while nobody plays, and the checks compare the books with what was noted before.
 * `today_` gathers the figures of the running day, and `findings_` the complaints. The constructor
 * has to log the traders in and call `checkFunds` once, because later days are measured against
 * that first call.
 */
#include "tools/drive/TownMonth.h"

#include "rules/NetModule.h"
#include "server/ledger/Company.h"
#include "server/ledger/Friends.h"
#include "server/ledger/Futures.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Post.h"
#include "server/ledger/Roster.h"
#include "server/ledger/Sea.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <unistd.h>

namespace qm::drive {
namespace {

constexpr double kHour = 3600;
/// When the players play, after the clock's first hour of the day.
constexpr int kPlayingHours = 24;

/// The players of the content who play, and the changes to their seeds: two more with the veteran's means, the one of
/// them in his company, and the rookie, whom most of the later features still refuse.
const std::vector<std::pair<std::string, Value>>& players() {
    static const std::vector<std::pair<std::string, Value>> seeds = {
        {"veteran", {{"company", "远洋商会"}}},
        {"captain", {{"nickname", "老船长"}, {"company", "远洋商会"}}},
        {"purser", {{"nickname", "账房先生"}}},
        {"rookie", {}},
    };
    return seeds;
}

// The second figure in `statm` is the resident memory in pages: 25600 pages of 4096 bytes are 100
// MB. If the file can't be read, the result is 0.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double fileMegabytes(const std::filesystem::path& database) {
    double bytes = 0;
    // SQLite keeps recent writes in the `-wal` file beside the database, so the main file alone
    // would tell too little. A file that does not exist counts as nothing, thanks to the
    // `error_code`.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(database.string() + suffix, error);
        if (!error)
            bytes += static_cast<double>(size);
    }
    return bytes / (1024.0 * 1024.0);
}

/// A finding when the time between the oldest and the newest entry is longer than the list is kept for.
template <class T>
std::optional<std::string> overlong(const std::vector<T>& entries, std::int64_t T::*at, int keptDays,
                                    const std::string& what) {
    // Relies on the entries standing from oldest to newest. A single entry spans no time.
    if (entries.size() < 2)
        return std::nullopt;
    const std::int64_t span = entries.back().*at - entries.front().*at;
    // A span of exactly the kept days passes. With 7 days the limit is 604800 seconds; 608400 are
    // reported as 169 hours.
    if (span <= std::int64_t{keptDays} * 24 * 3600)
        return std::nullopt;
    return fmt::format("{} spans {} hours, longer than its {} days", what, span / 3600, keptDays);
}

} // namespace

// Lives behind a `unique_ptr`, so a trader stays where it is when the list grows. `memberId` is 0
// until the login has told it.
struct TownMonth::Trader {
    std::string account;
    Caller caller;
    int memberId = 0;

    Trader(std::string account, server::Server& server) : account(std::move(account)), caller(server) {}
};

TownMonth::TownMonth(const std::filesystem::path& database, const std::function<void(server::Content&)>& change)
    : database_(database),
      server_(
          [&](server::Content& content) {
              Value& seeds = content.settings.edit("players");
              for (const auto& [account, changes] : players()) {
                  // An account that the content does not know starts as a copy of the veteran's
                  // seed; one that it knows keeps its own. The changes are laid over either.
                  if (!seeds.has(account))
                      seeds.set(account, Value(seeds["veteran"]));
                  changeSeed(content, account, changes);
              }
              // Comes last, so that the caller's change sees the finished seeds and can override
              // them.
              if (change)
                  change(content);
          },
          database) {
    for (const auto& [account, changes] : players()) {
        Trader& trader = *traders_.emplace_back(std::make_unique<Trader>(account, *server_));
        trader.memberId = trader.caller.logIn(account, server_.firstZone())["account"]["memberId"].toInt();
    }
    // Notes for each company the funds that no donation explains, before anyone has played.
    checkFunds();
}

// Defined here, where `Trader` is complete, since destroying a `unique_ptr` needs the whole type.
TownMonth::~TownMonth() = default;

void TownMonth::find(std::string finding) {
    findings_.push_back(fmt::format("day {}: {}", today_.day, finding));
}

// Writes down what a player owns as names with amounts, so that two moments can be compared with
// `==`. Heroes count only by their number, so an exchange of one for another does not show.
TownMonth::Holdings TownMonth::holdingsOf(int memberId) {
    Holdings held;
    server_->transact([&](server::World& world) {
        const server::Player player(world, memberId);
        held["gold"] = player.account().gold;
        held["money"] = player.account().money;
        held["heroes"] = std::ssize(player.cards().owned);
        // The three shelves are reached through pointers to members, which lets one loop serve
        // them all.
        for (const auto& [name, shelf] :
             {std::pair{"prop", &server::Bag::props}, std::pair{"equipment", &server::Bag::equips},
              std::pair{"fragment", &server::Bag::fragments}}) {
            for (const auto& [sysId, stack] : player.bag().*shelf) {
                // Empty stacks are left out, so that a used-up stack and one that never existed
                // compare as equal.
                if (stack.num != 0 || stack.fragNum != 0)
                    held[fmt::format("{} {}", name, sysId)] = stack.num + stack.fragNum;
            }
        }
        for (const auto& [good, count] : player.state<server::FuturesHoldings>().held)
            held[fmt::format("good {}", good)] = count;
        held["rare metal"] = player.state<server::SeaRun>().rareMetal;
    });
    return held;
}

// Sends one request and holds the answer against the books, which are read right before and right
// after it. Nothing else may act on the player in between, or its effect would be blamed on this
// action.
Value TownMonth::ask(Trader& trader, NetAction action, const Value& fields, Told told) {
    const Holdings before = holdingsOf(trader.memberId);
    Value reply = trader.caller.attempt(action.name, fields);
    const Holdings after = holdingsOf(trader.memberId);
    ++today_.requests;
    // A code above 100 counts as a refusal.
    const bool refused = reply["code"].toInt() > 100;
    if (refused) {
        ++today_.refusals;
        auto& [count, because] = today_.refused[std::string(action.name)];
        // Only the first reason of the day is kept for an action; further refusals just raise the
        // count.
        if (count++ == 0)
            because = reply["description"].toString();
        if (after != before)
            find(fmt::format("{}'s {} was refused, and changed his holdings", trader.account, action.name));
        // An empty object lets the caller go on: its lists have no rows, so the steps that build
        // on them are skipped.
        return Value::object();
    }
    for (const char* coin : {"gold", "money"}) {
        if (!reply.has(coin))
            continue;
        // If gold went from 500 to 520, a reply with `Told::Totals` has to say 520 and one with
        // `Told::Gains` 20. A coin that the reply does not mention is not checked.
        const long long held = told == Told::Totals ? after.at(coin) : after.at(coin) - before.at(coin);
        if (reply[coin].toInt64() != held)
            find(fmt::format("{}'s {} told of {} {}, and the books hold {}{}", trader.account, action.name, coin,
                             reply[coin].toInt64(), told == Told::Totals ? "" : "a change of ", held));
    }
    return reply;
}

// Plays one trader's day. Many requests take their ids from the reply before them, so the order
// matters. A refusal does not end the day: `ask` counts it and the next request follows.
void TownMonth::play(Trader& trader) {
    namespace net = NetModule;
    ask(trader, net::loginaward::attendance, Value::object(), Told::Gains);

    const Value ladder = ask(trader, net::ladder::main);
    if (ladder.has("ladderList") && ladder["ladderList"].size() > 0) {
        // `column` counts from 1, so the size itself names the last row.
        const Value& above = ladder["ladderList"].column(ladder["ladderList"].size());
        ask(trader, net::ladder::fight,
            {{"rank", ladder["ladderRank"]},
             {"rivalMemberId", above.column(3)},
             {"positions", ladder["defenseLineup"]}});
    }

    ask(trader, net::chat::send,
        {{"tag", 4}, {"value", 0}, {"gameZone", server_.firstZone()}, {"content", "今天的货到了，来看看吧"}});

    const Value asking = ask(trader, net::friend_::list, {{"type", 2}});
    for (const Value& row : asking["friends"].items())
        ask(trader, net::friend_::operate, {{"operateType", 2}, {"friendIds", row.column(1).toString()}});
    const Value offered = ask(trader, net::friend_::list, {{"type", 3}});
    if (offered["friends"].size() > 0)
        ask(trader, net::friend_::add, {{"friendIds", offered["friends"].column(1).column(1).toString()}});
    // Asked for only after the requests were dealt with, so that the list already shows their
    // outcome.
    const Value mine = ask(trader, net::friend_::list, {{"type", 1}});
    for (const Value& row : mine["friends"].items())
        ask(trader, net::friend_::sendgifts, {{"friendIds", row.column(1).toString()}, {"giftId", 0}});
    // The list is copied out of the reply, which is a temporary and gone after this statement.
    const Value gifts = ask(trader, net::message::friend_)["messages"];
    if (gifts.size() > 0)
        ask(trader, net::message::help, {{"messageIds", gifts.column(1).column(1)}, {"helpeto", 1}});
    ask(trader, net::message::sys);

    ask(trader, net::company::contribution, {{"type", 1}});

    ask(trader, net::sea::main);
    const Value goods = ask(trader, net::sea::marketlist)["goods"];
    if (goods.size() > 0)
        ask(trader, net::sea::buycommodity, {{"id", goods.column(1).column(1)}});

    const Value futures = ask(trader, net::tran::main)["futures"];
    if (futures.size() > 0) {
        const Value& wool = futures.column(1);
        // Bought before it is sold, so that there is something to sell on the first day too. If
        // both go through, 3 of the 5 stay, and the holding grows from day to day.
        ask(trader, net::tran::buy, {{"futureId", 1}, {"price", wool.column(2)}, {"num", 5}});
        ask(trader, net::tran::sell, {{"id", 1}, {"price", wool.column(2)}, {"num", 2}});
    }

    const Value boxes = ask(trader, net::giftbox::list)["giftBoxs"];
    // The reply names what was in the box, not the new total, hence `Told::Gains`.
    if (boxes.size() > 0)
        ask(trader, net::giftbox::used, {{"playerGiftBoxId", boxes.column(1).column(1)}}, Told::Gains);
}

TownDay TownMonth::playDay() {
    // Starts all figures of the day afresh and carries over only the day's number, raised by one.
    today_ = {.day = today_.day + 1};
    for (const auto& trader : traders_)
        play(*trader);
    // Taken in a loop of its own after everybody has played, because one trader's play, such as a
    // gift, may touch another's holdings.
    std::vector<Holdings> before;
    for (const auto& trader : traders_)
        before.push_back(holdingsOf(trader->memberId));
    // The server's counts run on from day to day, so the state before the hours is kept as a copy
    // for `checkTown` to subtract.
    const auto townBefore = server_->townRequests();
    // The clock moves in steps of an hour, 24 times 3600 seconds, and not in one leap.
    for (int hour = 0; hour < kPlayingHours; ++hour)
        server_.advance(kHour);
    checkTown(townBefore);
    for (std::size_t at = 0; at < traders_.size(); ++at) {
        if (holdingsOf(traders_[at]->memberId) != before[at])
            find(fmt::format("{}'s holdings changed while he played nothing", traders_[at]->account));
        // Messages that nobody reads would otherwise pile up from day to day and show in the
        // memory measured below.
        traders_[at]->caller.dropPushes();
    }
    checkFunds();
    checkSpans();
    today_.entries = entries();
    today_.memoryMb = residentMegabytes();
    // Without a path there is no file to measure.
    today_.databaseMb = database_.empty() ? 0 : fileMegabytes(database_);
    return today_;
}

void TownMonth::checkTown(const std::map<std::string, server::Server::TownRequests, std::less<>>& before) {
    // Each entry is copied, so the subtraction leaves the server's own counts alone. If an action
    // stood at 40 sent and 30 refused, and stands at 52 and 42 now, the day had 12 of each, which
    // is a finding.
    for (auto [action, requests] : server_->townRequests()) {
        if (const auto earlier = before.find(action); earlier != before.end()) {
            requests.sent -= earlier->second.sent;
            requests.refused -= earlier->second.refused;
        }
        // Has to come before the comparison, because an idle action has 0 refused of 0 sent and
        // would look like a total refusal.
        if (requests.sent == 0)
            continue;
        if (requests.refused == requests.sent)
            find(fmt::format("the town's {} was refused all {} times: {}", action, requests.sent, requests.because));
        today_.town.emplace(action, std::move(requests));
    }
}

// Funds minus the members' contributions should stay what they were when the company was first
// seen. With 1000 of funds and 300 donated that is 700; 1050 and 350 still fit, while 1050 and 340
// give 710 and a finding.
void TownMonth::checkFunds() {
    server_->transact([&](server::World& world) {
        for (const Value& zone : world.settings("zones").items()) {
            for (const server::Firm* firm : server::firmsOf(world, zone["tag"].toString())) {
                long long donated = 0;
                for (const int member : firm->members)
                    donated += server::Player(world, member).state<server::Membership>().contribution;
                // `try_emplace` leaves an existing figure alone, so a difference is reported again
                // on each later day that it lasts. A company that turns up later gets its figure
                // at that moment.
                const auto [first, isNew] = undonated_.try_emplace(firm->id, firm->funds - donated);
                if (firm->funds - donated != first->second)
                    find(fmt::format("{} holds {} of funds, and its members donated {} since it had {}", firm->name,
                                     firm->funds, donated, first->second));
            }
        }
    });
}

// Looks at all the players of the zones and not just at the traders. Each list is measured against
// the days that its own type says it is kept for.
void TownMonth::checkSpans() {
    server_->transact([&](server::World& world) {
        for (const Value& zone : world.settings("zones").items()) {
            for (const server::Player player : server::playersOf(world, zone["tag"].toString())) {
                const std::string who = player.account().nickname;
                for (const std::optional<std::string>& finding : {
                         overlong(player.state<server::Mailbox>().letters, &server::Letter::sentAt,
                                  server::Mailbox::kKeptDays, who + "'s mailbox"),
                         overlong(player.state<server::GiftBox>().gifts, &server::Gift::sentAt,
                                  server::GiftBox::kKeptDays, who + "'s gift box"),
                         overlong(player.state<server::FriendGifts>().gifts, &server::FriendGift::sentAt,
                                  server::FriendGifts::kKeptDays, who + "'s friends' gifts"),
                         overlong(player.state<server::LadderStanding>().revenges, &server::Revenge::foughtAt,
                                  server::LadderStanding::kKeptDays, who + "'s ladder history"),
                     }) {
                    if (finding)
                        find(*finding);
                }
            }
        }
    });
}

// Adds up the lists that grow through play, for players and companies alike, so that days can be
// compared by one figure.
std::size_t TownMonth::entries() {
    std::size_t count = 0;
    server_->transact([&](server::World& world) {
        for (const Value& zone : world.settings("zones").items()) {
            const std::string tag = zone["tag"].toString();
            for (const server::Player player : server::playersOf(world, tag)) {
                count += player.state<server::Mailbox>().letters.size() + player.state<server::GiftBox>().gifts.size() +
                         player.state<server::FriendGifts>().gifts.size() +
                         player.state<server::LadderStanding>().revenges.size() +
                         player.state<server::Friends>().requests.size() +
                         player.state<server::Membership>().applications.size();
            }
            for (const server::Firm* firm : server::firmsOf(world, tag))
                count += firm->events.size() + firm->applicants.size();
        }
    });
    return count;
}

// Logs in afresh and counts the rows of the lists that such a player is shown. The requests bypass
// `ask`, so they do not enter the day's figures, and a finding carries the number of the last day
// played.
std::map<std::string, int> TownMonth::newcomerLists() {
    namespace net = NetModule;
    Caller late(*server_);
    late.logIn("veteran", server_.firstZone());
    const auto rows = [&](NetAction action, const Value& fields, const char* list) {
        const Value reply = late.attempt(action.name, fields);
        // A refused request has no such list and so counts as 0, which is reported like an empty
        // one.
        return reply.has(list) ? reply[list].size() : 0;
    };
    const std::map<std::string, int> lists = {
        {"ladder rivals", rows(net::ladder::main, Value::object(), "ladderList")},
        {"recommended friends", rows(net::friend_::list, {{"type", 3}}, "friends")},
        {"exchange goods", rows(net::tran::main, Value::object(), "futures")},
        {"sea posts", rows(net::sea::main, Value::object(), "main")},
        {"sea market", rows(net::sea::marketlist, Value::object(), "goods")},
        {"companies", rows(net::company::list, Value::object(), "companys")},
        {"company members", rows(net::company::member_list, Value::object(), "playerCompanys")},
    };
    for (const auto& [list, count] : lists) {
        if (count == 0)
            find("a player who logs in finds no " + list);
    }
    return lists;
}

} // namespace qm::drive
