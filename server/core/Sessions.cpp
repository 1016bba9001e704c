#include "server/core/Sessions.h"

#include <algorithm>

namespace qm::server {

void Sessions::logIn(Peer& peer, int memberId, std::string id) {
    Session& session = sessions_.at(&peer);
    logOut(memberId, session.service);
    logOut(memberId, Service::Message);
    session.memberId = memberId;
    session.id = std::move(id);
}

Peer* Sessions::peerOf(int memberId, Service service) const {
    for (const auto& [peer, session] : sessions_) {
        if (memberId != 0 && session.memberId == memberId && session.service == service)
            return peer;
    }
    return nullptr;
}

std::vector<int> Sessions::members(Service service) const {
    std::vector<int> ids;
    for (const auto& [peer, session] : sessions_) {
        if (session.memberId != 0 && session.service == service)
            ids.push_back(session.memberId);
    }
    std::ranges::sort(ids);
    return ids;
}

void Sessions::logOut(int memberId, Service service) {
    if (Peer* peer = peerOf(memberId, service))
        sessions_[peer] = {service};
}

} // namespace qm::server
