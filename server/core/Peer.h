#pragma once

#include <string>

namespace qm::server {

/// The three servers that this one plays. A connection's path chooses one.
enum class Service { Account, Game, Message };

/// The far end of a connection. Its transport owns it, and tells the server before dropping it.
class Peer {
public:
    virtual ~Peer() = default;

    /// Neither of these may call back into the server.
    virtual void send(std::string frame) = 0;
    /// Ends the connection, and nothing more is heard from it: what was sent before goes out first, unless the far
    /// end has stopped reading.
    virtual void close() = 0;
};

} // namespace qm::server
