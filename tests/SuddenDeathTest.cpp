#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/home/MidasMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "platform/core/Files.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Playthrough.h"
#include "util/Text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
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
constexpr Amount kMoneyAtStart = 5000;
constexpr int kBread = 1001;
constexpr int kBreadsAtStart = 5;

/// The daily tasks that the veteran can claim once it has used the gold hand, and what each brings.
struct Claim {
    int taskId;
    Amount gold;
    Amount money;
    int breads;
};
constexpr std::array kClaims{Claim{4, 500, 0, 1}, Claim{5, 0, 5, 0}};

// Lines of the file "acknowledged": a gold hand's balance as it reached the client, or a claim's reply.
constexpr std::string_view kHandLine = "hand ";
constexpr std::string_view kClaimLine = "claim";

drive::PlaythroughSetup setupIn(const TempDir& state) {
    return {.player = "veteran",
            .changes = {{"gold", 0}, {"money", kMoneyAtStart}, {"props", {{std::to_string(kBread), kBreadsAtStart}}}},
            .state = state.path()};
}

/// Logs in, which writes the settings, buys coins and claims the tasks. Notes each reply as it reaches the client.
/// Calls `entered` after the login, and returns how long the play took from there.
Seconds play(const TempDir& state, const std::function<void()>& entered) {
    std::ofstream acknowledged(state / "acknowledged");
    drive::Playthrough game(setupIn(state));
    game.wiretap().reply = [&](const zq::WireMessage& message) {
        if (message.action == NetModule::goldHand::getGold_back.name)
            acknowledged << kHandLine << message.data << std::endl;
        else if (message.action == NetModule::task::finish_back.name)
            acknowledged << kClaimLine << std::endl;
    };
    game.enter();
    entered();
    const auto start = std::chrono::steady_clock::now();
    game.tap(drive::Target::picture("top_ui/coin1_icon.png"));
    for (int purchase = 0; purchase < kPurchases; ++purchase) {
        game.tap(drive::Target::text("使用"));
        game.wait(1.5);
    }
    game.press({20, 20});
    game.tap(drive::Target::picture("top_ui/team_n.png"));
    for (std::size_t claim = 0; claim < kClaims.size(); ++claim) {
        game.tap(drive::Target::picture("box_0.png"));
        game.tap(drive::Target::text("确定"));
    }
    return std::chrono::steady_clock::now() - start;
}

/// Plays in a process of its own, which holds both the client and the server, and kills that a while after its login.
void playAndDie(const TempDir& state, Seconds life) {
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(pipe(pipeEnds.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        play(state, [&] { (void)!write(pipeEnds[1], "!", 1); });
        _exit(0);
    }
    close(pipeEnds[1]);
    char entered = 0;
    ASSERT_EQ(read(pipeEnds[0], &entered, 1), 1) << "the player never got in";
    close(pipeEnds[0]);
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

/// What the client had been told before it died.
struct Acknowledged {
    Value hand{{"canUseNum", kUsesADay}, {"gold", 0}, {"money", kMoneyAtStart}};
    int claims = 0;
};

Acknowledged readAcknowledged(const TempDir& state) {
    Acknowledged seen;
    for (const std::string& line : split(readFile(state / "acknowledged").value_or(""), "\n")) {
        if (line.starts_with(kHandLine))
            seen.hand = Value::tryParse(line.substr(kHandLine.size())).value_or(seen.hand);
        else if (line == kClaimLine)
            ++seen.claims;
    }
    return seen;
}

/// The claims that the server holds, as the board shows them: a claimed task leaves it.
std::vector<Claim> claimedOnServer(drive::Playthrough& game) {
    game.tap(drive::Target::picture("top_ui/team_n.png"));
    game.waitFor("the daily tasks", [] { return taskMainInfo().TaskDayInfos.has_value(); });
    std::vector<Claim> claimed;
    for (const Claim& claim : kClaims) {
        if (std::ranges::none_of(*taskMainInfo().TaskDayInfos,
                                 [&](const TaskGoalInfo& task) { return task.taskId == claim.taskId; }))
            claimed.push_back(claim);
    }
    return claimed;
}

// The moments are different in each run; use --gtest_repeat for more of them.
TEST(SuddenDeath, LosesNoSettingsAndNoPurchaseOrRewardThatWasAcknowledged) {
    const Seconds wholePlay = play(TempDir(), [] {});

    std::random_device dice;
    for (int death = 0; death < kDeaths; ++death) {
        const TempDir state;
        playAndDie(state, wholePlay * std::uniform_real_distribution()(dice));
        const Acknowledged seen = readAcknowledged(state);

        drive::Playthrough game(setupIn(state));
        game.enter();
        EXPECT_FALSE(std::filesystem::exists(state / "setting.j.damaged"));
        const std::vector<Claim> claimed = claimedOnServer(game);

        // One more request, a purchase or a claim, may have been committed but not yet answered.
        const int unansweredPurchases = seen.hand["canUseNum"].toInt() - player().MidasMainInfo->canUseNum;
        const int unansweredClaims = static_cast<int>(claimed.size()) - seen.claims;
        EXPECT_THAT(unansweredPurchases, testing::AnyOf(0, 1));
        EXPECT_THAT(unansweredClaims, testing::AnyOf(0, 1));
        EXPECT_LE(unansweredPurchases + unansweredClaims, 1);

        Amount gold = seen.hand["gold"].toInt64();
        Amount money = seen.hand["money"].toInt64();
        int breads = kBreadsAtStart;
        for (const Claim& claim : claimed) {
            gold += claim.gold;
            money += claim.money;
            breads += claim.breads;
        }
        EXPECT_EQ(userInfo().gold == gold, unansweredPurchases == 0);
        EXPECT_EQ(userInfo().money == money, unansweredPurchases == 0);
        const PropsInfo* bread = player().BagMainInfo->getSamePropById(kBread);
        EXPECT_EQ(bread ? bread->num : 0, breads);
    }
}

} // namespace
} // namespace qm
