#pragma once

#include "server/core/Peer.h"
#include "server/core/Throttle.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::server {

/// Who is connected, and as whom. None of it outlives the process.
class Sessions {
public:
    struct Session {
        Service service{};
        /// 0 until the connection has logged in.
        int memberId = 0;
        std::string id;
        /// The connection's number, which no other connection of this run has.
        std::uint64_t serial = 0;
        /// A request of the connection is being worked on away from the serving thread. Those that came after it
        /// wait here, so that the replies keep their order.
        bool away = false;
        std::deque<std::string> waiting;
    };

    void connect(Peer& peer, Service service) { sessions_[&peer] = {.service = service, .serial = ++serials_}; }
    void disconnect(Peer& peer) { sessions_.erase(&peer); }
    const Session& of(Peer& peer) const { return sessions_.at(&peer); }
    Session& of(Peer& peer) { return sessions_.at(&peer); }
    /// Null when the connection has ended.
    Peer* peerWith(std::uint64_t serial) const;

    /// Makes the connection the member's only one to its service. A game login also ends the member's message session.
    /// Gives the other connections whose sessions it ended.
    std::vector<Peer*> logIn(Peer& peer, int memberId, std::string id);

    /// Null when the member is not logged in there.
    Peer* peerOf(int memberId, Service service) const;
    /// In the order of their ids.
    std::vector<int> members(Service service) const;

    /// How long a pass of the account server opens the game login.
    static constexpr std::int64_t kPassLifetime = 24 * 3600;

    /// A new pass for the account, which nobody can guess: the account server hands it out after a login.
    std::string issuePass(std::string identity, std::int64_t now);
    /// The account of a pass that has not expired, or nothing.
    std::optional<std::string> holderOf(std::string_view pass, std::int64_t now) const;

    /// Wrong passwords, by account and by connection.
    Throttle& guesses() { return guesses_; }

private:
    struct Pass {
        std::string identity;
        std::int64_t expiry = 0;
    };

    std::map<Peer*, Session> sessions_;
    std::map<std::string, Pass, std::less<>> passes_;
    Throttle guesses_;
    std::uint64_t serials_ = 0;
};

} // namespace qm::server
