// The practice server under attack through its password checks and what one player writes: what a logged-in player
// then waits, and what a login waits behind a crowd of strangers.

#include "platform/zq/Md5.h"
#include "platform/zq/WireMessage.h"
#include "tests/support/RunningServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/Visitors.h"
#include "tools/bench/Siege.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace qm::bench {
namespace {

using namespace std::chrono_literals;

constexpr char kAccounts[] = "/accountServer/interface";
constexpr int kStrangers = 1000;
/// What the owner's client sends as its device.
constexpr char kOwnersDevice[] = "5d0c3a7e9b1f42e6a8c4d2b7e1f03a9c";

std::string loginFrame(std::string_view name, std::string_view password, std::string_view device = "") {
    const Value fields{
        {"token", name}, {"password", zq::md5::get(password)}, {"platform", "201"}, {"deviceId", device}};
    return zq::WireMessage{"account", "account.login", fields.dump()}.encode();
}

/// Wrong logins for names that nobody has, each on a connection of its own.
std::vector<std::string> strangersGuesses(int count, int& named) {
    std::vector<std::string> frames;
    for (int guess = 0; guess < count; ++guess)
        frames.push_back(loginFrame(fmt::format("stranger{}", named++), "wrong"));
    return frames;
}

void waitForAnswers(Crowd& crowd, const std::stop_token& stop) {
    while (!stop.stop_requested() && crowd.unanswered() > 0)
        std::this_thread::sleep_for(1ms);
}

/// Strangers try wrong passwords for names that nobody has, a thousand at a time, each on a connection of its own.
void playerP99UnderWrongLogins(benchmark::State& state) {
    siege(state, "player_p99_ms_wrong_logins", [](const RunningServer& server, std::stop_token stop) {
        for (int named = 0; !stop.stop_requested();) {
            Crowd strangers(server, kAccounts, strangersGuesses(kStrangers, named));
            waitForAnswers(strangers, stop);
        }
    });
}
BENCHMARK(playerP99UnderWrongLogins)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// One account sends error reports of the most that is kept, as fast as they are answered. Also states how many the
/// server took.
void playerP99UnderErrorReports(benchmark::State& state) {
    int taken = 0;
    siege(state, "player_p99_ms_error_reports", [&](const RunningServer& server, std::stop_token stop) {
        Line reporter(server, "/gameServer/interface");
        reporter.logInAs("rookie");
        while (!stop.stop_requested())
            taken += !reporter.ask("log.send", {{"logStr", std::string(4000, 'x')}}).value().has("description");
    });
    state.counters["error_reports_taken"] = taken;
}
BENCHMARK(playerP99UnderErrorReports)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// One account sends private messages to one listener, as fast as they are answered. Also states how many went out.
void playerP99UnderPrivateChat(benchmark::State& state) {
    int sent = 0;
    siege(state, "player_p99_ms_private_chat", [&](const RunningServer& server, std::stop_token stop) {
        const Talker victim(server, "sailor", "水手");
        Talker sender(server, "rookie");
        const Value whisper{{"tag", 1}, {"value", victim.memberId}, {"gameZone", "harbour"}, {"content", "@水手:在吗"}};
        while (!stop.stop_requested()) {
            // The sender hears his own message after the reply.
            auto answer = sender.chat.ask("chat.send", whisper);
            while (answer && answer->has("content"))
                answer = sender.chat.reply();
            sent += answer && !answer->has("description");
        }
    });
    state.counters["private_messages_sent"] = sent;
}
BENCHMARK(playerP99UnderPrivateChat)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// A thousand strangers try wrong passwords for names that nobody has, each on a connection of its own; then the
/// owner of an account logs in from his device. Gives the milliseconds until he has his pass.
void loginWaitBehindStrangers(benchmark::State& state) {
    const TempDir scratch;
    const RunningServer server(scratch.path());
    Line owner(server, kAccounts);
    const Value registration{
        {"token", "sailor"}, {"password", zq::md5::get("secret")}, {"platform", "201"}, {"deviceId", kOwnersDevice}};
    owner.ask("account.regist", registration).value();
    double longest = 0;
    int named = 0;
    for ([[maybe_unused]] auto _ : state) {
        Crowd strangers(server, kAccounts, strangersGuesses(kStrangers, named));
        // Until all have sent their guesses, and a moment for the server to read them.
        while (strangers.unopened() > 0)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(100ms);
        const auto start = std::chrono::steady_clock::now();
        owner.sendFrame(loginFrame("sailor", "secret", kOwnersDevice));
        const auto login = owner.reply();
        if (!login || !login->has("token"))
            return state.SkipWithError(login ? (*login)["description"].toString().c_str()
                                             : "the owner's connection ended");
        const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, waited.count());
        waitForAnswers(strangers, {});
    }
    state.counters["login_wait_ms_behind_strangers"] = longest;
}
BENCHMARK(loginWaitBehindStrangers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace qm::bench
