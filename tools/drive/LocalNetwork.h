#pragma once

#include "platform/core/Value.h"
#include "platform/zq/Network.h"
#include "server/Server.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace qm::drive {

/// What the world does to the client. It outlives the client's restarts.
struct Faults {
    static constexpr char kRefusalText[] = "服务器拒绝了这次请求";

    /// In place of an action: whichever request to the game server comes next.
    static constexpr char kAnyAction[] = "next";

    /// The code with which the next request of an action is refused, before the server sees it.
    std::multimap<std::string, int, std::less<>> refusals;
    /// Fields that replace those of the next reply or push of a name.
    std::map<std::string, Value, std::less<>> changes;
    /// The next attempt to connect to each of these fails.
    std::multiset<server::Service> unreachable;
    /// These servers' open connections break in the next frame.
    std::set<server::Service> dropped;
    /// These servers neither hear nor say anything while they are listed.
    std::set<server::Service> stalled;
    /// The game server's next answer comes so many frames late.
    int delayFrames = 0;
    /// So many downloads break off half way.
    int cutDownloads = 0;
};

/// Sees each message on its way, and may change it.
struct Wiretap {
    std::function<void(zq::WireMessage&)> request = [](zq::WireMessage&) {};
    /// Pushes too.
    std::function<void(zq::WireMessage&)> reply = [](zq::WireMessage&) {};
    /// The actions of the requests that have reached the server.
    std::set<std::string> sent;
};

/// A network that holds nothing but one server in this process. A request is answered in the frame after it was sent,
/// and a download takes a few frames.
class LocalNetwork : public zq::Network {
public:
    using Log = std::function<void(std::string_view)>;

    LocalNetwork(server::Server& server, Faults& faults, Wiretap& wiretap, Log log)
        : server_(server), faults_(faults), wiretap_(wiretap), log_(std::move(log)) {}

    std::unique_ptr<zq::Socket> connect(const zq::Endpoint& endpoint) override;
    std::unique_ptr<zq::Transfer> fetch(const std::string& url) override;

private:
    server::Server& server_;
    Faults& faults_;
    Wiretap& wiretap_;
    Log log_;
};

} // namespace qm::drive
