/*
 * Lends each `look` a `World` of its own that ends without a commit, and passes requests to the
 * server's dispatch.
 */
#include "server/Town.h"

#include "server/Server.h"

namespace qm::server {

void Town::look(const std::function<void(World&)>& read) {
    World world(server_.resources_, server_.clock_());
    read(world);
}

std::optional<Value> Town::send(int memberId, NetAction action, const Value& fields) {
    return server_.actAs(memberId, action, fields);
}

} // namespace qm::server
