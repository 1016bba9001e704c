/*
 * Sets up what a transaction works with, the time, the local day and the books opened for that
 * day, and queues the messages that are to follow it.
 */
#include "server/core/World.h"

#include "util/LocalTime.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace qm::server {
namespace {

// Counts the local date as if it were a UTC one: at UTC+8, 20:00 UTC on 1 January 1970 is already
// 2 January, so day 1.
int dayOf(std::int64_t epochSeconds) {
    const LocalTime time(epochSeconds);
    const std::chrono::sys_days date = std::chrono::year(time.year) / time.month / time.day;
    return static_cast<int>(date.time_since_epoch().count());
}

} // namespace

// `books` is built from `today`, so the class must declare `today` before it.
World::World(const Resources& resources, std::int64_t epochSeconds)
    : resources(resources),
      data(resources.content.data),
      dice(resources.dice),
      now(epochSeconds),
      today(dayOf(epochSeconds)),
      books(resources.database, today) {}

std::string World::filesUrl() const {
    return fmt::format("http://{}:{}/", resources.host, resources.port);
}

// With the prices 10,20,50, the first purchase costs 10, the third and all later ones 50. A list
// without prices makes `at` throw.
std::int64_t World::listedPrice(std::string_view list, int purchasesMade) const {
    const std::vector<int> prices = splitInts(settings("config")[list].toString());
    return prices.at(std::min<std::size_t>(purchasesMade, prices.size() - 1));
}

void World::push(int memberId, NetReply name, Value fields, Service service) {
    pushes_.push_back({memberId, service, name, std::move(fields)});
}

void World::pushLater(int memberId, int seconds, NetReply name, Value fields) {
    pushes_.push_back({memberId, Service::Game, name, std::move(fields), now + seconds});
}

} // namespace qm::server
