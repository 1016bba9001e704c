#pragma once

#include "platform/core/Value.h"
#include "rules/NetAction.h"
#include "server/core/Books.h"
#include "server/core/Content.h"
#include "server/core/Dice.h"
#include "server/core/Peer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm::server {

class Modules;
class Sessions;

/// What outlives a request. The server owns it all.
struct Resources {
    const Content& content;
    const Modules& modules;
    Database& database;
    Sessions& sessions;
    Dice& dice;
    /// Where clients reach this server.
    std::string host;
    int port = 0;
    /// Signs the tickets of channel accounts. Without one, no channel account gets in.
    std::string channelKey;
};

/// Everything that one transaction may read and change.
class World {
public:
    /// A message that goes out after the commit and the reply, if its member is connected then.
    struct Push {
        int memberId;
        Service service;
        NetReply name;
        Value fields;
        /// When it is due, in seconds since 1970; a push of the past goes out at once.
        std::int64_t at = 0;
    };

    World(const Resources& resources, std::int64_t epochSeconds);

    const Resources& resources;
    const StaticData& data;
    Dice& dice;
    /// Seconds since 1970.
    const std::int64_t now;
    /// Days since 1970, in the server's time zone. Daily counters begin anew when it changes.
    const int today;
    Books books;

    /// One feature's member of the server's own content.
    const Value& settings(std::string_view feature) const { return resources.content.settings[feature]; }
    /// The price of the next purchase by a list of the configuration ("buyEnergy", ...). Its last entry goes on.
    std::int64_t listedPrice(std::string_view list, int purchasesMade) const;
    /// Where the served files begin, with the closing slash.
    std::string filesUrl() const;

    void push(int memberId, NetReply name, Value fields, Service service = Service::Game);
    /// A push that the server's clock sends some seconds after the reply, if its member is connected then.
    void pushLater(int memberId, int seconds, NetReply name, Value fields);
    const std::vector<Push>& pushes() const { return pushes_; }

private:
    std::vector<Push> pushes_;
};

} // namespace qm::server
