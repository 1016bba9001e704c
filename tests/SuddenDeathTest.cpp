#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/home/MidasMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "platform/core/Files.h"
#include "server/ledger/Company.h"
#include "server/ledger/Player.h"
#include "server/ledger/Sea.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Caller.h"
#include "tools/drive/Playthrough.h"
#include "tools/drive/PracticeServer.h"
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

#include <sqlite3.h>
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

/// Runs `body` in a forked child, which ends with it, at once: the parent's objects, its folders among them, are the
/// parent's to clean up. A child that throws ends with a failing status rather than run on in the parent's tests.
pid_t inChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    return child;
}

/// Plays in a process of its own, which holds both the client and the server, and kills that a while after its login.
void playAndDie(const TempDir& state, Seconds life) {
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(pipe(pipeEnds.data()), 0);
    const pid_t child = inChild([&] { play(state, [&] { (void)!write(pipeEnds[1], "!", 1); }); });
    ASSERT_GE(child, 0);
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

// The purchases of the later features, made by a bare client, so that a kill can fall at any moment of many of them.
// A server of fixed dice on a simulated clock plays them alike each time, so that the books after each reply can be
// known beforehand.

constexpr int kShoppingDeaths = 20;
constexpr int kShoppingRounds = 3;
/// A gift bag of coins, money and props.
constexpr int kWelcomeBag = 7300;

/// Every page of the server's books, as a text to compare. Reading it rolls an interrupted write back first.
std::string pagesOf(const std::filesystem::path& database) {
    sqlite3* connection = nullptr;
    std::string pages;
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(connection, "SELECT kind, key, day, body FROM pages ORDER BY kind, key", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            for (int column = 0; column < 4; ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
                pages += text ? text : "";
                pages += column < 3 ? ' ' : '\n';
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(connection);
    return pages;
}

/// Logs the veteran in, claims the day's sign-in, then buys ladder tries, donates to his company, buys in the sea
/// market, trades on the exchange and opens a gift box, round after round, until the day's allowances refuse. Calls
/// `answered` with the number of each reply.
void shop(const std::filesystem::path& database, const std::function<void(int)>& answered) {
    drive::PracticeServer server(
        [](server::Content& content) {
            content.settings.edit("town").set("acts", Value::object());
            drive::changeSeed(content, "veteran",
                              {{"company", "远洋商会"},
                               {"goldenTicket", 1000},
                               {"giftBox", Value::row(kWelcomeBag, kWelcomeBag, kWelcomeBag)}});
        },
        database);
    drive::Caller veteran(*server);
    veteran.logIn("veteran", server.firstZone());
    server->transact([&](server::World& world) {
        server::Player(world, veteran.memberId()).state<server::SeaRun>().rareMetal = 1000;
    });
    int replies = 0;
    answered(replies);
    const auto ask = [&](std::string_view action, const Value& fields = Value::object()) {
        Value reply = veteran.attempt(action, fields);
        answered(++replies);
        return reply;
    };
    ask(NetModule::loginaward::attendance.name);
    for (int round = 1; round <= kShoppingRounds; ++round) {
        ask(NetModule::ladder::recover.name);
        ask(NetModule::company::contribution.name, {{"type", 1}});
        const Value goods = ask(NetModule::sea::marketlist.name)["goods"];
        ask(NetModule::sea::buycommodity.name, {{"id", goods.column(round).column(1)}});
        const Value wool = ask(NetModule::tran::main.name)["futures"].column(1);
        ask(NetModule::tran::buy.name, {{"futureId", 1}, {"price", wool.column(2)}, {"num", 5}});
        ask(NetModule::tran::sell.name, {{"id", 1}, {"price", wool.column(2)}, {"num", 2}});
        const Value boxes = ask(NetModule::giftbox::list.name)["giftBoxs"];
        ask(NetModule::giftbox::used.name, {{"playerGiftBoxId", boxes.column(1).column(1)}});
    }
}

TEST(SuddenDeath, LosesNoPurchaseOfTheLaterFeaturesThatWasAnsweredAndCountsNoneTwice) {
    // The books after each reply, and when it came, counted from the login and without the time spent reading them.
    std::vector<std::string> booksAfter;
    std::vector<Seconds> answeredAt;
    const TempDir reference;
    std::chrono::steady_clock::time_point start;
    Seconds reading{};
    shop(reference / "server.db", [&](int reply) {
        const auto now = std::chrono::steady_clock::now();
        if (reply == 0)
            start = now;
        answeredAt.push_back(now - start - reading);
        booksAfter.push_back(pagesOf(reference / "server.db"));
        reading += std::chrono::steady_clock::now() - now;
    });
    ASSERT_GT(booksAfter.size(), 1U);
    ASSERT_NE(booksAfter.front(), booksAfter.back()) << "the purchases changed nothing";

    std::random_device dice;
    for (int death = 0; death < kShoppingDeaths; ++death) {
        const TempDir state;
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t child = inChild([&] {
            close(pipeEnds[0]);
            shop(state / "server.db", [&](int reply) { (void)!write(pipeEnds[1], &reply, sizeof reply); });
        });
        ASSERT_GE(child, 0);
        close(pipeEnds[1]);
        int answered = -1;
        ASSERT_EQ(read(pipeEnds[0], &answered, sizeof answered), static_cast<ssize_t>(sizeof answered))
            << "the veteran never got in";
        // Some requests take far longer than others: the moment falls while a request picked at random is under way.
        const auto during = std::uniform_int_distribution<std::size_t>(1, answeredAt.size() - 1)(dice);
        std::this_thread::sleep_for(answeredAt[during - 1] + (answeredAt[during] - answeredAt[during - 1]) *
                                                                 std::uniform_real_distribution()(dice));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (int reply = 0; read(pipeEnds[0], &reply, sizeof reply) == static_cast<ssize_t>(sizeof reply);)
            answered = reply;
        close(pipeEnds[0]);

        // The request after the last answered one may have been committed, its reply lost with the process.
        const std::string books = pagesOf(state / "server.db");
        const auto last = static_cast<std::size_t>(answered);
        const bool asAnswered = books == booksAfter.at(last);
        const bool oneMore = last + 1 < booksAfter.size() && books == booksAfter[last + 1];
        EXPECT_TRUE(asAnswered || oneMore) << "killed after reply " << answered;
    }
}

} // namespace
} // namespace qm
