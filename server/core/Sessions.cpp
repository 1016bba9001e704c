/*
 * Keeps the table of connections and the passes that lead from the account server to the game
 * login. `connect` must have entered a peer before `logIn`, whose `at` throws for an unknown one.
 * A member id of 0 marks a connection without a login, and the searches by member leave those out.
 */
#include "server/core/Sessions.h"

#include "platform/zq/Bytes.h"

#include <algorithm>

namespace qm::server {
namespace {

/// 256 bits.
constexpr std::size_t kPassBytes = 32;

} // namespace

std::vector<Peer*> Sessions::logIn(Peer& peer, int memberId, std::string id) {
    Session& session = sessions_.at(&peer);
    std::vector<Peer*> ended;
    // For a login to the message service both turns look at the same service; the second has
    // nothing left to end, as the first cleared the member id.
    for (const Service service : {session.service, Service::Message}) {
        Peer* earlier = peerOf(memberId, service);
        if (!earlier || earlier == &peer)
            continue;
        Session& over = sessions_.at(earlier);
        over.memberId = 0;
        over.id.clear();
        ended.push_back(earlier);
    }
    session.memberId = memberId;
    session.id = std::move(id);
    return ended;
}

// Goes by the serial because a new peer may get the address of one that is gone.
Peer* Sessions::peerWith(std::uint64_t serial) const {
    const auto found = std::ranges::find(sessions_, serial, [](const auto& entry) { return entry.second.serial; });
    return found == sessions_.end() ? nullptr : found->first;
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

std::string Sessions::issuePass(std::string identity, std::int64_t now) {
    // Expired passes are dropped only here, so `holderOf` checks the expiry itself. A pass issued
    // at second 1000 holds through 87399 and has expired at 87400.
    std::erase_if(passes_, [now](const auto& entry) { return entry.second.expiry <= now; });
    std::string pass = zq::toHex(zq::randomBytes(kPassBytes));
    passes_[pass] = {std::move(identity), now + kPassLifetime};
    return pass;
}

std::optional<std::string> Sessions::holderOf(std::string_view pass, std::int64_t now) const {
    const auto found = passes_.find(pass);
    if (found == passes_.end() || found->second.expiry <= now)
        return std::nullopt;
    return found->second.identity;
}

} // namespace qm::server
