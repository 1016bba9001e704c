#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/home/MidasMainInfo.h"
#include "platform/core/Files.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Playthrough.h"
#include "util/Text.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace qm {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kDeaths = 5;
constexpr int kPurchases = 8;
constexpr int kUsesADay = 17;

drive::PlaythroughSetup setupIn(const TempDir& state) {
    return {.player = "veteran", .changes = {{"gold", 0}, {"money", 5000}}, .state = state.path()};
}

/// Logs in, which writes the settings, and buys coins. Notes each reply as it reaches the client.
void play(const TempDir& state) {
    std::ofstream acknowledged(state / "acknowledged");
    drive::Playthrough game(setupIn(state));
    game.wiretap().reply = [&](const zq::WireMessage& message) {
        if (message.action == NetModule::goldHand::getGold_back.name)
            acknowledged << message.data << std::endl;
    };
    game.enter();
    game.tap(drive::Target::picture("top_ui/coin1_icon.png"));
    for (int purchase = 0; purchase < kPurchases; ++purchase) {
        game.tap(drive::Target::text("使用"));
        game.wait(1.5);
    }
}

/// Plays in a process of its own, which holds both the client and the server, and kills that after a while.
void playAndDie(const TempDir& state, Seconds life) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        play(state);
        _exit(0);
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// The moments are different in each run; use --gtest_repeat for more of them.
TEST(SuddenDeath, LosesNoSettingsAndNoPurchaseThatWasAcknowledged) {
    const auto start = std::chrono::steady_clock::now();
    play(TempDir());
    const Seconds wholePlay = std::chrono::steady_clock::now() - start;

    std::random_device dice;
    for (int death = 0; death < kDeaths; ++death) {
        const TempDir state;
        playAndDie(state, wholePlay * std::uniform_real_distribution()(dice));
        Value last{{"canUseNum", kUsesADay}, {"gold", 0}, {"money", 5000}};
        for (const std::string& line : split(readFile(state / "acknowledged").value_or(""), "\n"))
            last = Value::tryParse(line).value_or(last);

        drive::Playthrough game(setupIn(state));
        game.enter();
        EXPECT_FALSE(std::filesystem::exists(state / "setting.j.damaged"));
        // One more purchase may have been committed, but not yet answered.
        const int unanswered = last["canUseNum"].toInt() - player().MidasMainInfo->canUseNum;
        EXPECT_THAT(unanswered, testing::AnyOf(0, 1));
        EXPECT_EQ(userInfo().gold == last["gold"].toInt64(), unanswered == 0);
        EXPECT_EQ(userInfo().money == last["money"].toInt64(), unanswered == 0);
    }
}

} // namespace
} // namespace qm
