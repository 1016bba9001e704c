// The practice server under load: what one thread serves, and how long logins take when many come at once.

#include "platform/core/Locations.h"
#include "platform/core/Run.h"
#include "platform/zq/Md5.h"
#include "platform/zq/SystemNetwork.h"
#include "platform/zq/WireMessage.h"
#include "server/Listener.h"
#include "server/Server.h"
#include "server/ledger/Company.h"
#include "tests/support/TempDir.h"
#include "tools/bench/Measure.h"
#include "tools/drive/Caller.h"
#include "tools/drive/PracticeServer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <list>
#include <thread>

namespace qm::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 200;
constexpr int kRequestsPerRound = 20 * kPlayers;
constexpr int kLogins = 100;
/// The member cap of a company of the first level.
constexpr int kCompanySize = 10;

/// Players with roles, each with its three connections, ask for their home card in turn. They belong to companies of
/// full member lists and logs, as a zone's after a while. One request is one transaction on the disk, as the server
/// always works. The sockets are left out: this is the serving thread.
void serverRequestsPerSecond(benchmark::State& state) {
    const Run run;
    const TempDir scratch;
    drive::PracticeServer server({}, scratch / "server.db");
    std::list<drive::Caller> players;
    for (int player = 0; player < kPlayers; ++player) {
        drive::Caller& caller = players.emplace_back(*server);
        caller.logIn(fmt::format("player{}", player), server.firstZone());
        caller.call(NetModule::home::createrole.name, {{"nickname", fmt::format("Player{}", player)}, {"gender", 1}});
        server->transact([&](server::World& world) {
            const server::Player member(world, caller.memberId());
            server::joinCompany(member, fmt::format("商会{}", player / kCompanySize));
            server::Firm& firm = *server::firmOf(member);
            for (std::size_t line = 0; line < server::Firm::kKeptEvents / kCompanySize; ++line)
                server::logEvent(world, firm, server::plainRun(member.account().nickname) + "捐献了贡献值");
        });
    }
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < kRequestsPerRound / kPlayers; ++round) {
            for (drive::Caller& player : players)
                benchmark::DoNotOptimize(player.call(NetModule::home::player.name));
        }
    }
    state.counters["server_requests_per_second"] =
        benchmark::Counter(kRequestsPerRound, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(serverRequestsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Sends one account request on each socket at once, and gives the milliseconds until each reply.
std::vector<double> askAtOnce(int port, const std::string& action) {
    zq::SystemNetwork network;
    std::vector<std::unique_ptr<zq::Socket>> sockets;
    for (int player = 0; player < kLogins; ++player) {
        sockets.push_back(network.connect({false, "127.0.0.1", port, "/accountServer/interface"}));
        const Value fields{
            {"token", fmt::format("sailor{}", player)}, {"password", zq::md5::get("secret")}, {"platform", "201"}};
        sockets.back()->send(zq::WireMessage{"account", action, fields.dump()}.encode());
    }
    const auto start = Clock::now();
    std::vector<std::optional<double>> waits(kLogins);
    for (int answered = 0; answered < kLogins;) {
        for (int player = 0; player < kLogins; ++player) {
            while (!waits[player]) {
                const auto event = sockets[player]->poll();
                if (!event)
                    break;
                if (event->kind == zq::Socket::Event::Kind::Opened)
                    continue;
                if (event->kind != zq::Socket::Event::Kind::Text ||
                    event->text.find("description") != std::string::npos)
                    throw std::runtime_error(fmt::format("{} failed: {}", action, event->text));
                waits[player] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                ++answered;
            }
        }
    }
    std::vector<double> result;
    for (const auto& wait : waits)
        result.push_back(*wait);
    return result;
}

/// A hundred registered players log in at the same moment, over real sockets, while the server hashes their
/// passwords on its workers.
void loginP99Ms(benchmark::State& state) {
    const Run run;
    const TempDir scratch;
    server::Listener listener(0);
    server::Server server(server::Content::load(locations::serverData()), {.database = scratch / "server.db",
                                                                           .port = listener.port(),
                                                                           .clock = [] { return std::time(nullptr); },
                                                                           .offload = listener.offload()});
    std::thread serving([&] { listener.run(server); });
    askAtOnce(listener.port(), "account.regist");
    double p99 = 0;
    for ([[maybe_unused]] auto _ : state) {
        p99 = std::max(p99, percentile(askAtOnce(listener.port(), "account.login"), 0.99));
    }
    std::raise(SIGTERM);
    serving.join();
    state.counters["login_p99_ms"] = p99;
}
BENCHMARK(loginP99Ms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace qm::bench
