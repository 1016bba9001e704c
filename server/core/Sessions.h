#pragma once

#include "server/core/Peer.h"

#include <map>
#include <set>
#include <string>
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
    };

    void connect(Peer& peer, Service service) { sessions_[&peer] = {service}; }
    void disconnect(Peer& peer) { sessions_.erase(&peer); }
    const Session& of(Peer& peer) const { return sessions_.at(&peer); }

    /// Makes the connection the member's only one to its service. A game login also ends the member's message session.
    void logIn(Peer& peer, int memberId, std::string id);

    /// Null when the member is not logged in there.
    Peer* peerOf(int memberId, Service service) const;
    /// In the order of their ids.
    std::vector<int> members(Service service) const;

    /// Notes that the account server has seen this account log in.
    void admit(std::string identity) { admitted_.insert(std::move(identity)); }
    bool isAdmitted(const std::string& identity) const { return admitted_.contains(identity); }

private:
    void logOut(int memberId, Service service);

    std::map<Peer*, Session> sessions_;
    std::set<std::string> admitted_;
};

} // namespace qm::server
