#pragma once

#include "platform/core/Value.h"
#include "server/core/Dice.h"
#include "server/core/World.h"

#include <functional>
#include <optional>
#include <string>

namespace qm::server {

class Server;

/// The server's own players of one zone, as one act of theirs sees them (see "docs/town.md"). An act reads the books
/// as it likes, and changes them only by requests that go through the server's dispatch, as a client's would: every
/// rule and check holds for the town as well.
class Town {
public:
    Town(Server& server, std::string zone, Dice& dice) : server_(server), zone_(std::move(zone)), dice_(dice) {}

    const std::string& zone() const { return zone_; }
    /// The act's luck, the same whenever the same step of the clock is run.
    Dice& dice() { return dice_; }

    /// Reads the books. Nothing that `read` changes is kept.
    void look(const std::function<void(World&)>& read);
    /// Sends a request as one of the zone's players, and gives the reply's fields; nothing for a refusal.
    std::optional<Value> send(int memberId, NetAction action, const Value& fields = Value::object());

private:
    Server& server_;
    std::string zone_;
    Dice& dice_;
};

} // namespace qm::server
