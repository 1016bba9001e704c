#include "server/Town.h"

#include "server/Server.h"
#include "server/ledger/Roster.h"

namespace qm::server {

std::vector<int> Town::residents() {
    std::vector<int> members;
    look([&](World& world) { members = townsfolkOf(world, zone_); });
    return members;
}

void Town::look(const std::function<void(World&)>& read) {
    World world(server_.resources_, server_.clock_());
    read(world);
}

std::optional<Value> Town::send(int memberId, NetAction action, const Value& fields) {
    return server_.actAs(memberId, action, fields);
}

} // namespace qm::server
