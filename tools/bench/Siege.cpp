#include "tools/bench/Siege.h"

#include "tests/support/TempDir.h"
#include "tools/bench/Measure.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

namespace qm::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRequests = 500;
/// A request is due every so often, whether the one before was answered in time or not, so that a wait counts for
/// every request that it holds up.
constexpr auto kPace = 10ms;
constexpr auto kHeadStart = 1s;

} // namespace

std::vector<double> playerWaitsUnder(const RunningServer& server, const std::function<void(std::stop_token)>& attack) {
    Line player(server, "/gameServer/interface");
    player.logInAs("veteran");
    std::vector<double> waits;
    std::exception_ptr failure;
    std::jthread attacker([&](std::stop_token stop) {
        try {
            attack(std::move(stop));
        } catch (...) {
            failure = std::current_exception();
        }
    });
    std::this_thread::sleep_for(kHeadStart);
    const auto start = Clock::now();
    for (int request = 0; request < kRequests; ++request) {
        const auto due = start + request * kPace;
        std::this_thread::sleep_until(due);
        const auto reply = player.ask("home.player");
        if (!reply || reply->has("description"))
            throw std::runtime_error(reply ? (*reply)["description"].toString() : "the player's connection ended");
        waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
    }
    attacker.request_stop();
    attacker.join();
    if (failure)
        std::rethrow_exception(failure);
    return waits;
}

void siege(benchmark::State& state, const char* figure,
           const std::function<void(const RunningServer&, std::stop_token)>& attack) {
    const TempDir scratch;
    const RunningServer server(scratch.path());
    double p99 = 0;
    for ([[maybe_unused]] auto _ : state) {
        try {
            p99 = percentile(playerWaitsUnder(server, [&](std::stop_token stop) { attack(server, stop); }), 0.99);
        } catch (const std::exception& failure) {
            return state.SkipWithError(failure.what());
        }
    }
    state.counters[figure] = p99;
}

} // namespace qm::bench
