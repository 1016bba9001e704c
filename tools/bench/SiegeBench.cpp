// The practice server under attack by one account, or by strangers: what a logged-in player then waits.

#include "tests/support/RunningServer.h"
#include "tools/bench/Siege.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <list>

#include <unistd.h>

namespace qm::bench {
namespace {

constexpr std::size_t kMiB = 1 << 20;
/// A frame as large as a client may send.
constexpr std::size_t kLargeFrame = 15 * kMiB;
/// Connections that an attack keeps open at a time.
constexpr std::size_t kHeld = 2000;

/// One account logs in again and again, each time on a new connection, and leaves each of them half way through a
/// frame as large as a client may send.
void playerP99UnderRelogins(benchmark::State& state) {
    siege(state, "player_p99_ms_relogins", [](const RunningServer& server, std::stop_token stop) {
        std::list<RawPlayer> held;
        while (!stop.stop_requested()) {
            RawPlayer& attacker = held.emplace_back(server, "rookie");
            attacker.socket.sendPartOfFrame(kLargeFrame, kLargeFrame - kMiB);
            if (held.size() > kHeld)
                held.pop_front();
        }
    });
}
BENCHMARK(playerP99UnderRelogins)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// One account sends frames as large as a client may, as fast as the server takes them, and logs in again whenever
/// it is turned out.
void playerP99UnderLargeFrames(benchmark::State& state) {
    siege(state, "player_p99_ms_large_frames", [](const RunningServer& server, std::stop_token stop) {
        std::optional<RawPlayer> attacker;
        std::string frame;
        while (!stop.stop_requested()) {
            if (!attacker || frame.empty()) {
                attacker.emplace(server, "rookie");
                frame = attacker->request("home.player", {{"padding", std::string(kLargeFrame, 'x')}});
            }
            if (!attacker->socket.sendFrame(frame))
                frame.clear();
        }
    });
}
BENCHMARK(playerP99UnderLargeFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// What the system's TCP sockets hold, in MiB.
double socketMiB() {
    std::ifstream status("/proc/net/sockstat");
    for (std::string line; std::getline(status, line);) {
        if (const auto mem = line.find(" mem "); line.starts_with("TCP:") && mem != std::string::npos)
            return std::stod(line.substr(mem + 5)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
    }
    throw std::runtime_error("the sockets' memory cannot be read");
}

/// Strangers ask for the largest file, many at a time, and never read it. Also states how much more the server and
/// the system's sockets then hold, in MiB.
void playerP99UnderUnreadDownloads(benchmark::State& state) {
    double before = 0;
    double most = 0;
    siege(state, "player_p99_ms_unread_downloads", [&](const RunningServer& server, std::stop_token stop) {
        const auto held = [&] { return server.residentMiB() + socketMiB(); };
        before = most = held();
        std::list<RawSocket> readers;
        for (int count = 1; !stop.stop_requested(); ++count) {
            readers.emplace_back(server.port).sendBytes("GET /site/guide.png HTTP/1.1\r\nHost: a\r\n\r\n");
            if (readers.size() > kHeld)
                readers.pop_front();
            if (count % 100 == 0)
                most = std::max(most, held());
        }
    });
    state.counters["unread_downloads_mib"] = most - before;
}
BENCHMARK(playerP99UnderUnreadDownloads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace qm::bench
