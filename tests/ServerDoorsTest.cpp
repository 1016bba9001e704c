#include "platform/core/Files.h"
#include "platform/core/Locations.h"
#include "platform/zq/Bytes.h"
#include "platform/zq/Md5.h"
#include "platform/zq/SystemNetwork.h"
#include "platform/zq/WireMessage.h"
#include "rules/NetModule.h"
#include "tests/support/RealTime.h"
#include "tests/support/RunningServer.h"
#include "tests/support/Visitors.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <list>

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr char kAccounts[] = "/accountServer/interface";
constexpr char kGame[] = "/gameServer/interface";
constexpr std::size_t kMiB = 1 << 20;

Value credentials(std::string_view name, std::string_view password = "secret") {
    return {{"token", name}, {"password", zq::md5::get(password)}, {"platform", "201"}, {"deviceId", "d"}};
}

Value gameLogin(std::string_view token, std::string_view platform) {
    return {{"token", token}, {"platform", platform}, {"serverTag", "harbour"}};
}

std::string descriptionOf(const std::optional<Value>& reply) {
    return reply ? (*reply)["description"].toString() : "the connection closed";
}

/// A purchase that a logged-in player can always make.
Value buyGold(Line& player) {
    return player.ask("goldHand.getGold", {{"tag", 1}}).value();
}

/// The fields of a frame that the server sent.
Value fieldsOf(const std::optional<std::string>& frame) {
    return Value::parse(zq::WireMessage::decode(frame.value()).value().data);
}

/// The bytes that the server has sent on its connections and their far ends have not yet taken, closed ones included.
std::size_t untakenBytesOf(const RunningServer& server) {
    std::ifstream table("/proc/net/tcp");
    std::size_t untaken = 0;
    std::string line;
    std::getline(table, line);
    for (std::string number, local, remote, state, queues; table >> number >> local >> remote >> state >> queues;) {
        if (std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == server.port)
            untaken += std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
        std::getline(table, line);
    }
    return untaken;
}

/// The descriptors that the server has open.
std::size_t openFilesOf(const RunningServer& server) {
    const auto folder = fs::path("/proc") / std::to_string(server.process.id()) / "fd";
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST(ServerDoors, APassOpensOnlyItsOwnAccountAndAChannelAccountNeedsTheServersKey) {
    const TempDir state;
    // Left by an earlier version, or by somebody else, for all to read.
    const std::string knownKey(64, '0');
    state.write("channel.key", knownKey);
    state.write("server.db", "");
    for (const char* file : {"channel.key", "server.db"})
        fs::permissions(state / file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const RunningServer server(state.path());
    EXPECT_NE(channelKeyOf(server), knownKey);
    Line accounts(server, kAccounts);
    for (const char* name : {"sailor", "skipper"})
        EXPECT_EQ(accounts.ask("account.regist", credentials(name)), Value::object());
    const std::string sailors = accounts.ask("account.login", credentials("sailor")).value()["token"].toString();
    const std::string skippers = accounts.ask("account.login", credentials("skipper")).value()["token"].toString();

    Line sailor(server, kGame);
    Line skipper(server, kGame);
    EXPECT_THAT(descriptionOf(sailor.ask("login.login", gameLogin("sailor", "201"))), HasSubstr("登录已过期"));
    const int sailorsId = sailor.ask("login.login", gameLogin(sailors, "201")).value()["account"]["memberId"].toInt();
    EXPECT_NE(skipper.ask("login.login", gameLogin(skippers, "201")).value()["account"]["memberId"], sailorsId);

    Line veteran(server, kGame);
    EXPECT_THAT(descriptionOf(veteran.ask("login.login", gameLogin("veteran", "301"))), HasSubstr("渠道没有证明"));
    EXPECT_EQ(veteran.logInAs("veteran")["account"]["nickname"], "海老板");

    // Hashes and the key are for the owner's eyes only.
    for (const auto& file : fs::directory_iterator(state.path())) {
        const auto others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(file.status().permissions() & others, fs::perms::none) << file;
    }
    EXPECT_TRUE(fs::exists(state / "channel.key"));
}

TEST(ServerDoors, ANestingBombIsTurnedAwayBeforeItCostsAnythingAndNobodyWaits) {
    const TempDir state;
    const RunningServer server(state.path());
    Line player(server, kGame);
    player.logInAs("veteran");

    RawSocket stranger(server.port);
    ASSERT_TRUE(stranger.upgrade(kAccounts));
    stranger.sendPartOfFrame(16 * kMiB, 16 * kMiB, '[');
    EXPECT_TRUE(eventually([&] { return stranger.isClosed(); })) << "a stranger's frame is small";

    // A player's frame may be larger, but holds no nesting bomb either.
    RawPlayer bomber(server, "rookie");
    const std::string bomb(60 * 1024, '[');
    bomber.socket.sendFrame(zq::WireMessage{"home", "home.player", bomb, "", bomber.session}.encode());
    const auto refusal = zq::WireMessage::decode(bomber.socket.receiveFrame().value());
    EXPECT_THAT(Value::parse(refusal.value().data)["code"].toInt(), testing::Gt(100));
    bomber.socket.sendFrame(bomb);
    EXPECT_TRUE(eventually([&] { return bomber.socket.isClosed(); }));

    EXPECT_FALSE(buyGold(player).has("description"));
    EXPECT_LT(server.peakMiB(), 300) << "a parsed bomb took more than a gigabyte";
}

TEST(ServerDoors, APlayersFrameFitsTheGamesRequestsAndALargerOneIsTurnedAwayUnread) {
    const TempDir state;
    const RunningServer server(state.path());
    Line player(server, kGame);
    player.logInAs("veteran");

    // The game's largest requests take a few kilobytes.
    const std::pair<std::size_t, bool> cases[] = {{48 * 1024, true}, {1 * kMiB, false}};
    for (const auto& [size, answered] : cases) {
        RawPlayer sender(server, "rookie");
        sender.socket.sendFrame(sender.request("home.player", {{"padding", std::string(size, 'x')}}));
        const auto frame = sender.socket.receiveFrame();
        EXPECT_EQ(frame && zq::WireMessage::decode(*frame), answered) << size;
    }
    // The head of a frame that is too large is enough: nobody waits for the rest of it.
    RawPlayer sender(server, "rookie");
    sender.socket.sendPartOfFrame(15 * kMiB, 0);
    EXPECT_TRUE(eventually([&] { return sender.socket.isClosed(); }));
    EXPECT_FALSE(buyGold(player).has("description"));
}

TEST(ServerDoors, AnAccountHoldsOneConnectionOfEachAndTheOnesItLeftAreClosed) {
    const TempDir state;
    const RunningServer server(state.path(), 300);
    std::list<RawPlayer> logins;
    RawPlayer& first = logins.emplace_back(server, "rookie");
    RawSocket message(server.port);
    message.upgrade("/messageServer/interface");
    const Value identity{{"memberId", first.reply["account"]["memberId"]},
                         {"gameZone", "harbour"},
                         {"playerName", first.reply["account"]["nickname"]},
                         {"companyId", 0}};
    message.sendFrame(zq::WireMessage{"msglogin", "msglogin.login", identity.dump(), "", first.session}.encode());
    ASSERT_FALSE(fieldsOf(message.receiveFrame()).has("description"));
    const std::size_t settled = openFilesOf(server);

    // More logins than the server may open files: before, each left its connection open, and the door shut.
    for (int again = 0; again < 400; ++again)
        logins.emplace_back(server, "rookie");
    EXPECT_EQ(zq::WireMessage::decode(first.socket.receiveFrame().value())->action,
              NetModule::sys::other_device_login.name);
    EXPECT_TRUE(eventually([&] { return first.socket.isClosed() && message.isClosed(); }));
    EXPECT_TRUE(eventually([&] { return openFilesOf(server) < settled; }));
    EXPECT_TRUE(eventually(
        [&] { return std::ranges::count_if(logins, [](RawPlayer& login) { return !login.socket.isClosed(); }) == 1; }));

    Line newcomer(server, kGame);
    newcomer.logInAs("veteran");
    EXPECT_FALSE(buyGold(newcomer).has("description"));
    RawPlayer& last = logins.back();
    last.socket.sendFrame(last.request("goldHand.getGold", {{"tag", 1}}));
    EXPECT_FALSE(fieldsOf(last.socket.receiveFrame()).has("description"));
}

TEST(ServerDoors, AFileGoesWholeToItsReaderAndNoReaderPinsACopyOfIt) {
    const TempDir state;
    const RunningServer server(state.path());
    const std::string path = "/site/guide.png";
    const std::string file = readFile(locations::serverData() / "http" / path.substr(1)).value();
    const auto fetch = zq::SystemNetwork().fetch(fmt::format("http://127.0.0.1:{}{}", server.port, path));
    std::string fetched;
    zq::Transfer::Step step;
    EXPECT_TRUE(eventually([&] {
        step = fetch->poll();
        fetched += step.bytes;
        return step.state != zq::Transfer::Step::State::Running;
    }));
    EXPECT_EQ(step.state, zq::Transfer::Step::State::Done);
    EXPECT_EQ(fetched, file);

    Line player(server, kGame);
    player.logInAs("veteran");
    const double settled = server.residentMiB();
    const std::size_t files = openFilesOf(server);
    // Readers who ask and never read: before, each held a copy of the file, in the server or in the system.
    constexpr int kReaders = 1000;
    std::list<RawSocket> readers;
    for (int count = 0; count < kReaders; ++count) {
        readers.emplace_back(server.port);
        readers.back().sendBytes(fmt::format("GET {} HTTP/1.1\r\nHost: a\r\n\r\n", path));
    }
    EXPECT_FALSE(buyGold(player).has("description"));
    ASSERT_TRUE(eventually([&] { return std::ranges::all_of(readers, &RawSocket::unread); })) << "not all are answered";
    EXPECT_LT(server.peakMiB(), settled + 100) << "the readers hold copies of the file";
    EXPECT_LT(untakenBytesOf(server), kReaders * 100 * 1024) << "the system holds copies of the file";
    EXPECT_TRUE(eventually([&] { return openFilesOf(server) <= files; })) << "a reader must read within seconds";
    EXPECT_FALSE(buyGold(player).has("description"));
}

TEST(ServerDoors, WrongPasswordsDoNotHoldUpAPlayer) {
    const TempDir state;
    const RunningServer server(state.path());
    Line player(server, kGame);
    player.logInAs("veteran");

    std::list<Line> guessers;
    for (int guess = 0; guess < 20; ++guess)
        guessers.emplace_back(server, kAccounts).send("account.login", credentials(fmt::format("guess{}", guess)));
    EXPECT_FALSE(buyGold(player).has("description"));
    int answered = 0;
    for (Line& guesser : guessers) {
        while (const auto event = guesser.poll())
            answered += event->kind == zq::Socket::Event::Kind::Text;
    }
    EXPECT_LE(answered, 10) << "the purchase waited for the hashes";
    for (Line& guesser : guessers)
        EXPECT_THAT(descriptionOf(guesser.reply()), HasSubstr("账号或密码错误"));
}

/// The fields of a request from the device that the owner of an account plays on.
Value fromOwnersDevice(Value fields) {
    return fields.set("deviceId", "5d0c3a7e9b1f42e6a8c4d2b7e1f03a9c");
}

std::string accountFrame(const Value& fields) {
    return zq::WireMessage{"account", "account.login", fields.dump()}.encode();
}

TEST(ServerDoors, AFloodOfWrongLoginsIsRefusedAtOnceAndTheOwnerGoesAheadOfIt) {
    const TempDir state;
    const RunningServer server(state.path());
    Line owner(server, kAccounts);
    ASSERT_EQ(owner.ask("account.regist", fromOwnersDevice(credentials("sailor"))), Value::object());

    // Names that nobody has, each on a connection of its own: no throttle of an account or a connection slows them.
    std::vector<std::string> guesses;
    for (int guess = 0; guess < 1000; ++guess)
        guesses.push_back(accountFrame(credentials(fmt::format("stranger{}", guess), "wrong")));
    Crowd strangers(server, kAccounts, guesses);
    EXPECT_TRUE(eventually([&] { return strangers.unanswered() < 300; })) << "the overflow waits";
    const Value login = owner.ask("account.login", fromOwnersDevice(credentials("sailor"))).value();
    EXPECT_THAT(login["token"].toString(), testing::MatchesRegex("[0-9a-f]{64}")) << login.dump();
    EXPECT_GT(strangers.unanswered(), 0) << "the owner's login waited behind the strangers' checks";

    EXPECT_TRUE(eventually([&] { return strangers.unanswered() == 0; }));
    const int busy = strangers.saying("服务器繁忙，请稍后再试");
    EXPECT_GT(busy, 700) << "the queue of checks is bounded";
    EXPECT_EQ(busy + strangers.saying("账号或密码错误"), 1000);
}

TEST(ServerDoors, GuessesAtOnceOnOneAccountGetNoFurtherThanOneAtATime) {
    const TempDir state;
    const RunningServer server(state.path());
    Line owner(server, kAccounts);
    ASSERT_EQ(owner.ask("account.regist", fromOwnersDevice(credentials("sailor"))), Value::object());

    // Each on a connection of its own, from no device that the account knows.
    Crowd guessers(server, kAccounts, std::vector(50, accountFrame(credentials("sailor", "wrong"))));
    EXPECT_TRUE(eventually([&] { return guessers.unanswered() == 0; }));
    EXPECT_LE(guessers.saying("账号或密码错误"), 3) << "guesses at once went past the throttle's count";
    EXPECT_EQ(guessers.saying("账号或密码错误") + guessers.saying("服务器繁忙") + guessers.saying("密码错误次数太多"),
              50);

    // A stranger who tries whenever the throttle lets him keeps the owner out no more.
    while (descriptionOf(server.ask(accountFrame(credentials("sailor", "wrong")))).find("密码错误次数太多") ==
           std::string::npos) {
    }
    EXPECT_EQ(owner.ask("account.login", fromOwnersDevice(credentials("sailor"))).value()["token"].toString().size(),
              64);
}

TEST(ServerDoors, WhatOnePlayerWritesIsPacedAndCannotTurnALineAround) {
    const TempDir state;
    const RunningServer server(state.path());
    Talker sender(server, "veteran");
    Talker victim(server, "rookie");

    // Error reports as fast as they are answered.
    const std::size_t logged = server.process.output().size();
    int reported = 0;
    for (int report = 0; report < 200; ++report)
        reported += !sender.game.ask("log.send", {{"logStr", std::string(4000, 'x')}}).value().has("description");
    EXPECT_EQ(reported, 20);
    EXPECT_LT(server.process.output().size() - logged, 20 * 4200);

    // Private messages to one victim, as fast as they are answered.
    const Value whisper{{"tag", 1}, {"value", victim.memberId}, {"gameZone", "harbour"}, {"content", "@小帆:在吗"}};
    int sent = 0;
    for (int message = 0; message < 200; ++message) {
        sender.chat.send("chat.send", whisper);
        // The sender hears his own message after the reply.
        std::optional<Value> answer = sender.chat.reply();
        while (answer && answer->has("content"))
            answer = sender.chat.reply();
        sent += answer && !answer->has("description");
    }
    EXPECT_EQ(sent, 30);
    int heard = 0;
    EXPECT_TRUE(eventually([&] {
        while (const auto event = victim.chat.poll())
            heard += event->kind == zq::Socket::Event::Kind::Text;
        return heard >= 30;
    }));
    EXPECT_THAT(descriptionOf(sender.chat.ask("chat.send", whisper)), HasSubstr("说得太快了"));
    EXPECT_EQ(heard, 30);

    const Value backwards{{"tag", 4}, {"value", 0}, {"gameZone", "harbour"}, {"content", "\u202E！好家大"}};
    EXPECT_THAT(descriptionOf(victim.chat.ask("chat.send", backwards)), HasSubstr("不能使用的字符"));
    EXPECT_THAT(descriptionOf(victim.game.ask("home.sign", {{"sign", "\u2067好家大"}})), HasSubstr("不能使用的字符"));
}

TEST(ServerDoors, BuffersStayWithinTheirCapsAndIdleStrangersCannotLockPlayersOut) {
    const TempDir state;
    const RunningServer server(state.path(), 1100);
    // As many as the server may open files: before, the next player would have found the door shut.
    std::list<RawSocket> strangers;
    for (int count = 0; count < 1100; ++count)
        strangers.emplace_back(server.port);
    Line player(server, kGame);
    player.logInAs("veteran");
    EXPECT_FALSE(buyGold(player).has("description"));
    strangers.clear();
    // What the server holds for its own books and town; the frames below must leave no more than a little beside it.
    const double settled = server.residentMiB();

    // Twenty frames that stop short, and eight players who never read what they asked for.
    std::list<RawPlayer> stallers;
    for (int count = 0; count < 20; ++count)
        stallers.emplace_back(server, fmt::format("staller{}", count)).socket.sendPartOfFrame(60 * 1024, 30 * 1024);
    std::list<RawPlayer> deaf;
    for (int count = 0; count < 8; ++count) {
        const std::string name = fmt::format("deaf{}", count);
        RawPlayer& one = deaf.emplace_back(server, name);
        const Value login{
            {"token", zq::signTicket(channelKeyOf(server), name)}, {"platform", "301"}, {"serverTag", "harbour"}};
        const std::string again = zq::WireMessage{"login", "login.login", login.dump()}.encode();
        for (int request = 0; request < 20000 && one.socket.sendFrame(again); ++request) {
        }
    }
    EXPECT_FALSE(buyGold(player).has("description"));
    // All frames coming or going share 256 MiB; the server's own books come beside them.
    EXPECT_LT(server.peakMiB(), settled + 320) << "the frames in flight outgrew their shared cap";
    EXPECT_TRUE(eventually([&] {
        return std::ranges::all_of(stallers, [](RawPlayer& one) { return one.socket.isClosed(); });
    })) << "a frame must come within seconds";
    stallers.clear();
    deaf.clear();
    EXPECT_TRUE(eventually([&] { return server.residentMiB() < settled + 50; }))
        << "the memory of large frames is kept";
    EXPECT_FALSE(buyGold(player).has("description"));
}

} // namespace
} // namespace qm
