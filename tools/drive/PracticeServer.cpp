/*
 * Runs a server on content that the caller may alter, with a clock that stands still until it is
 * advanced. The content is loaded and changed first, then the starting time is chosen, and last
 * the server takes the content over. `changeSeed` edits the players in such content.
 */
#include "tools/drive/PracticeServer.h"

#include "platform/core/Locations.h"
#include "platform/zq/Bytes.h"

#include <algorithm>
#include <ctime>

namespace qm::drive {
namespace {

constexpr int kPort = 7350;

// `tm_mon` counts from 0, so 6 is July; -1 lets `mktime` work out whether summer time applies.
double firstMorning() {
    std::tm start{.tm_hour = 10, .tm_mday = 7, .tm_mon = 6, .tm_year = 2025 - 1900, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&start));
}

server::Content builtContent(const std::function<void(server::Content&)>& change) {
    server::Content content = server::Content::load(locations::serverData());
    if (change)
        change(content);
    return content;
}

// {a: {b: 1, c: 2}} overlaid with {a: {b: 5}} gives {a: {b: 5, c: 2}}.
void overlay(Value& base, const Value& changes) {
    if (!base.isObject() || !changes.isObject()) {
        base = changes;
        return;
    }
    for (const auto& [key, change] : changes.members())
        overlay(base.edit(key), change);
}

} // namespace

PracticeServer::PracticeServer(const std::function<void(server::Content&)>& change,
                               const std::filesystem::path& database)
    : PracticeServer(database, builtContent(change)) {}

// `clockOf` reads `content` before `server_` moves it away, which holds because `now_` is declared
// first. The clock, too, needs `now_` to be set before the server asks for the time.
PracticeServer::PracticeServer(const std::filesystem::path& database, server::Content content)
    : now_(std::max(firstMorning(), static_cast<double>(server::Server::clockOf(database, content).value_or(0)))),
      server_(std::move(content), {.database = database,
                                   .port = kPort,
                                   .clock = [this] { return static_cast<std::int64_t>(now_); },
                                   .channelKey = zq::toHex(zq::randomBytes(zq::kTicketKeyBytes))}) {}

void changeSeed(server::Content& content, std::string_view player, const Value& changes) {
    if (!content.settings["players"].has(player))
        throw std::invalid_argument("the content has no player " + std::string(player));
    if (!changes.empty())
        overlay(content.settings.edit("players").edit(player), changes);
}

} // namespace qm::drive
