#pragma once

#include "platform/zq/WireMessage.h"
#include "server/core/Content.h"
#include "server/core/Database.h"
#include "server/core/Dice.h"
#include "server/core/Jobs.h"
#include "server/core/Modules.h"
#include "server/core/Peer.h"
#include "server/core/Sessions.h"
#include "server/core/World.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qm::server {

struct ServerSetup {
    /// The state's file. Without one, the state lives in memory.
    std::filesystem::path database;
    /// Where clients reach the server.
    std::string host = "127.0.0.1";
    int port = 0;
    /// Seconds since 1970.
    std::function<std::int64_t()> clock;
    std::uint64_t diceSeed = 1;
    /// What the host of the channel's logins signs their tickets with; see `zq::signTicket`.
    std::string channelKey;
    /// Runs `work` away from the serving thread, then `then` on it. Without it, both run at once, within the call.
    std::function<void(std::function<void()> work, std::function<void()> then)> offload;
};

/// The practice server without its sockets: it takes frames from peers and answers them, one transaction for each.
/// A request that fails changes nothing, is refused, and leaves the server serving. For one thread; slow work, such as
/// hashing passwords, it hands to `ServerSetup::offload`, and each connection's replies keep the order of its requests.
class Server {
public:
    /// Makes the seeded accounts that the state lacks, and starts the clock. Throws when the state can't be used.
    Server(Content content, ServerSetup setup);

    /// Where the clock of the state in the file stopped: the end of the last step that it ran, in seconds since 1970.
    /// Nothing for a state that is new. No server may be running on the file.
    static std::optional<std::int64_t> clockOf(const std::filesystem::path& database, const Content& content);

    /// The server that a WebSocket's path asks for.
    static std::optional<Service> serviceAt(std::string_view path);

    void connect(Peer& peer, Service service) { sessions_.connect(peer, service); }
    void receive(Peer& peer, std::string_view frame);
    void disconnect(Peer& peer) { sessions_.disconnect(peer); }
    /// Whether the connection has a session: it has shown who it is.
    bool hasLoggedIn(Peer& peer) const { return sessions_.of(peer).memberId != 0; }

    /// The file at an HTTP path, or null. Its bytes stay as they are while the server lives.
    const std::string* file(std::string_view path) const;
    const Content& content() const { return content_; }
    const Modules& modules() const { return modules_; }
    const std::string& channelKey() const { return resources_.channelKey; }

    /// Runs one transaction that no client asked for. What it throws is passed on, and nothing is kept.
    void transact(const std::function<void(World&)>& work);

    /// Sends the pushes that have come due, and runs the steps of the server's clock that have: the modules' clock
    /// hooks, then the town's acts (see "docs/town.md"). Cheap when none has. What fails in an act is reported, and
    /// the next act runs.
    void tick();

    /// The requests of the town's players, by action.
    struct TownRequests {
        int sent = 0;
        int refused = 0;
        /// Why the last refused one was.
        std::string because;
    };
    /// What the town has asked for since the server started. An act whose requests are all refused does nothing.
    const std::map<std::string, TownRequests, std::less<>>& townRequests() const { return townRequests_; }

private:
    friend class Town;

    /// Runs the work, and answers what it throws with a refusal.
    void guarded(Peer& peer, const zq::WireMessage& message, const std::function<void()>& work);
    void serve(Peer& peer, const zq::WireMessage& message);
    /// Serves a request whose fields have been read, and whose preparation is done.
    void run(Peer& peer, const Modules::Route& route, Request& request, std::string_view claimedId);
    void prepare(Peer& peer, const zq::WireMessage& message, const Modules::Route& route, Value fields);
    /// Hands the jobs that may go to `ServerSetup::offload`.
    void startJobs();
    /// Serves what waited while the connection's request was away.
    void resume(std::uint64_t serial);
    /// The handler and the extensions of a route, committed. Throws a refusal.
    Value answer(const Modules::Route& route, Request& request);
    /// A request of a town's player, through the dispatch. Nothing for a refusal.
    std::optional<Value> actAs(int memberId, NetAction action, const Value& fields);
    void runStep(std::int64_t step, std::int64_t seconds);
    void checkAccess(Request& request, Access access, const Sessions::Session& session, std::string_view claimedId);
    void logIn(Peer& peer, const Request::Login& login);
    void sendPushes(const World& world);
    void sendDuePushes(std::int64_t now);

    Content content_;
    Modules modules_;
    Database database_;
    Sessions sessions_;
    Dice dice_;
    Resources resources_;
    std::function<std::int64_t()> clock_;
    std::function<void(std::function<void()>, std::function<void()>)> offload_;
    Jobs jobs_;
    /// When `tick` has work again.
    std::int64_t nextStepAt_ = 0;
    /// The pushes that wait for their time, in the order in which they were made.
    std::vector<World::Push> laterPushes_;
    std::map<std::string, TownRequests, std::less<>> townRequests_;
};

} // namespace qm::server
