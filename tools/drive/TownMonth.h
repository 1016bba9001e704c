#pragma once

#include "platform/core/Value.h"
#include "tools/drive/Caller.h"
#include "tools/drive/PracticeServer.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qm::drive {

/// What the books held at the end of a day.
struct TownDay {
    int day = 0;
    /// The resident set of this process, and the state's file with its log.
    double memoryMb = 0;
    double databaseMb = 0;
    /// The entries of every store that lists messages, logs and boxes, over all players of all zones.
    std::size_t entries = 0;
    int requests = 0;
    int refusals = 0;
    /// The refused requests by action, with the first description of each.
    std::map<std::string, std::pair<int, std::string>> refused;
    /// The town's requests of the day by action, with those refused.
    std::map<std::string, server::Server::TownRequests> town;
};

/// The practice server with its town over many days, and a few players of the content who play every day by real
/// requests: sign-ins, ladder fights, chat, friends and their gifts, donations, the sea's market, the exchange and the
/// gift box. It checks the books as it goes:
/// - a reply that tells of coins or ingots tells what the books hold, or what the request gave;
/// - a refusal changes none of the player's coins, ingots, props, equipment, fragments, heroes, exchange goods and rare
///   metal, and between his requests the town's acts and the clock's hooks change none of them either: what they give
///   waits in his gift box or mailbox, with its cause;
/// - a company's funds beyond what its members have donated stay as they were;
/// - every list of the books spans no more time than it is kept for;
/// - no kind of the town's requests is refused every time in a day, which would leave its act doing nothing.
/// Each fault is a line of `findings`.
class TownMonth {
public:
    /// Without a file, the state lives in memory. `change` may alter the content first.
    explicit TownMonth(const std::filesystem::path& database = {},
                       const std::function<void(server::Content&)>& change = {});
    ~TownMonth();

    /// The players play, then the clock runs over a day, an hour at a time.
    TownDay playDay();
    const std::vector<std::string>& findings() const { return findings_; }
    /// The lists that a player who logs in after the run opens, each with a row count: rivals, recommended friends,
    /// the exchange's goods, the sea's posts and market, companies. Findings for those that are empty.
    std::map<std::string, int> newcomerLists();

    PracticeServer& server() { return server_; }

private:
    struct Trader;
    /// Coins, ingots and the counts of everything held, by name.
    using Holdings = std::map<std::string, long long>;

    Holdings holdingsOf(int memberId);
    /// What a reply's `gold` and `money` tell: the player's new totals, or what the request gave him.
    enum class Told { Totals, Gains };

    Value ask(Trader& trader, NetAction action, const Value& fields = Value::object(), Told told = Told::Totals);
    void play(Trader& trader);
    /// Finds the kinds of the town's requests that were all refused since `before`.
    void checkTown(const std::map<std::string, server::Server::TownRequests, std::less<>>& before);
    void checkFunds();
    void checkSpans();
    std::size_t entries();
    void find(std::string finding);

    std::filesystem::path database_;
    PracticeServer server_;
    std::vector<std::unique_ptr<Trader>> traders_;
    /// Each firm's funds less the contributions of its members, as first seen.
    std::map<int, long long> undonated_;
    std::vector<std::string> findings_;
    TownDay today_;
};

} // namespace qm::drive
