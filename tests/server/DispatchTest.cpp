/*
 * Checks what the server does around its modules: which requests it lets through, how strictly
 * fields are read, what a refusal leaves behind, and how state outlives a day or a restart. The
 * dispatch tests drive a running server through calls, raw frames or direct transactions. The
 * tests on restarts and failing storage build their own servers over a state file in a temporary
 * folder, and each server must be gone before the next opens that file.
 */
#include "tests/support/ServerTest.h"

#include "platform/zq/Bytes.h"

#include "tests/support/StorageFaults.h"
#include "tests/support/TempDir.h"

namespace qm::server {
namespace {

using DispatchTest = ServerTest;

// A connection that speaks in raw frames, so that a test can send what the usual caller would not.
// It keeps only the last reply.
struct RawPeer : Peer {
    Value reply;
    bool closed = false;

    void send(std::string frame) override { reply = Value::parse(zq::WireMessage::decode(frame)->data); }
    void close() override { closed = true; }
};

// A record made up for these tests: newDay() clears one counter and leaves the other, which shows
// whether the day's change reached the record.
struct Tally {
    int ever = 0;
    int today = 0;

    static constexpr auto kind = "tally";
    void fields(auto& field) { field("ever", ever)("today", today); }
    void newDay() { today = 0; }
};

TEST_F(DispatchTest, OnlyAWellFormedRequestWithItsConnectionsSessionIsServed) {
    // A session that is valid but belongs to another connection, for the second of the bad
    // requests below.
    const std::string othersSession = logIn("veteran")["sessionId"].toString();
    call(NetModule::account::version, {{"token", "rookie"}, {"platform", "301"}, {"dbVer", 0}, {"resVer", 0}});
    RawPeer peer;
    (*server)->connect(peer, Service::Game);
    // The reply is read straight after receive() returns. Were a frame left unanswered, this would
    // give the reply before it again.
    const auto ask = [&](const zq::WireMessage& message) {
        (*server)->receive(peer, message.encode());
        return peer.reply;
    };
    EXPECT_EQ(ask({"home", "home.player", "{}"})["code"], 101);
    const Value login{
        {"token", zq::signTicket((*server)->channelKey(), "rookie")}, {"platform", "301"}, {"serverTag", "harbour"}};
    const std::string session = ask({"login", "login.login", login.dump()})["sessionId"].toString();

    // Each request departs from the good one sent after the loop: no session, another connection's
    // session, an unknown method, a service that does not match the method, broken JSON, JSON that
    // is no object, and two names that this connection does not serve.
    const zq::WireMessage bad[] = {
        {"home", "home.player", "{}", "", ""},
        {"home", "home.player", "{}", "", othersSession},
        {"home", "home.nothing", "{}", "", session},
        {"card", "home.player", "{}", "", session},
        {"home", "home.player", "[", "", session},
        {"home", "home.player", "7", "", session},
        {"msghome", "msghome.nickname", "{}", "", session},
        {"account", "account.server", "{}", "", session},
    };
    for (const zq::WireMessage& message : bad)
        EXPECT_EQ(ask(message)["code"], 101) << message.encode();
    // The same session still works after eight refusals, so a refused request costs the player
    // neither session nor connection.
    EXPECT_FALSE(ask({"home", "home.player", "{}", "", session}).has("code"));

    // A request that can be decoded but is refused leaves the connection open; a frame that is no
    // message at all closes it.
    EXPECT_FALSE(peer.closed);
    (*server)->receive(peer, "{}");
    EXPECT_TRUE(peer.closed);
    (*server)->disconnect(peer);
}

TEST_F(DispatchTest, FieldsAreReadStrictly) {
    start();
    (*server)->transact([](World& world) {
        // The requests are built on the real content and modules, but with a database of their own
        // in place of the server's.
        Database scratch({});
        const Resources& real = world.resources;
        const Resources resources{real.content, real.modules, scratch, real.sessions, real.dice};
        // Wraps one value as the field "f" of a request and hands that request to the reader under
        // test.
        const auto read = [&](const Value& field, auto reader) {
            return reader(Request(resources, 0, {{"f", field}}, 0));
        };
        const auto integer = [](const Request& request) { return request.integer("f", 1, 6); };
        const auto rows = [](const Request& request) { return request.rows("f", 2); };

        // A number written as text is taken as an integer, and the upper bound itself is allowed.
        EXPECT_EQ(read("6", integer), 6);
        // One closing semicolon is accepted, while the doubled one in the list below is refused as
        // an empty row.
        EXPECT_EQ(Value(read("1,2;3,4;", rows)).dump(), "[[1,2],[3,4]]");
        // 4294967297 is 2^32 + 1. Cut down to 32 bits it would become 1 and pass the range check,
        // so the range has to be tested on the wide value.
        for (const Value& bad : {Value(), Value(0), Value(7), Value(1.5), Value("x"), Value(4294967297), Value(true)})
            EXPECT_THROW(read(bad, integer), Refusal) << bad;
        for (const char* bad : {"", ";", "1", "1,2,3", "1,-2", "1,2;;", "1,x", "1,99999999999"})
            EXPECT_THROW(read(bad, rows), Refusal) << bad;
    });
}

TEST_F(DispatchTest, ARefusalUndoesEverythingAndSendsNoPush) {
    const Value before = logIn("rookie");
    // Changes the books, queues a push and creates a record, and only then asks for more money
    // than the player has. The payment comes last so that there is something to undo.
    const auto halfDone = [](Player player) {
        player.grant({.gold = 5, .props = {{1103, 1}}, .cards = {{10021, 1}}});
        player.push(NetModule::task::stutas_back, {});
        ++player.state<Tally>().ever;
        // Asking for all the records forces pending changes into the database, so the refusal must
        // undo written rows and not just drop unsaved ones.
        EXPECT_EQ(player.world().books.all<Tally>().size(), 1) << "which writes the pages";
        player.payMoney(1'000'000);
    };
    EXPECT_THROW(withPlayer(halfDone), Refusal);

    EXPECT_THAT(takePushes(NetModule::task::stutas_back), testing::IsEmpty());
    const Value after = books();
    for (const char* part : {"account", "props", "cards"})
        EXPECT_EQ(after[part], before[part]);
    // The tally was created inside the refused transaction, so no record may remain, not even one
    // with zeros.
    withPlayer([](Player player) { EXPECT_FALSE(player.world().books.find<Tally>(player.id())); });
}

TEST_F(DispatchTest, DailyCountersBeginAnewAtMidnight) {
    logIn("rookie");
    const auto count = [&] {
        Value counts;
        withPlayer(
            [&](Player player) { counts = Value::row(++player.state<Tally>().ever, ++player.state<Tally>().today); });
        return counts;
    };
    count();
    // The first count falls fourteen hours before midnight. This stops one second short of it, so
    // both counters still reach 2; the next second clears the daily one, which then counts 1 while
    // the other reaches 3.
    advance(14 * 3600 - 1);
    EXPECT_EQ(count(), Value::row(2, 2));
    advance(1);
    EXPECT_EQ(count(), Value::row(3, 1));
    EXPECT_EQ(count(), Value::row(4, 2));
}

TEST_F(DispatchTest, ARestartSeedsOnlyThePlayersWhoAreNew) {
    const TempDir state;
    // Starts a server on the shared state file with the given seed and returns the player's gold.
    // The server ends with the call, so the next call is a true restart.
    const auto goldOf = [&](std::string_view name, int seeded) {
        const auto change = [&](Content& content) {
            content.settings.edit("players").set(name, {{"nickname", name}, {"gold", seeded}});
        };
        drive::PracticeServer restarted(change, state / "server.db");
        return drive::Caller(*restarted).logIn(name, "harbour")["account"]["gold"];
    };
    EXPECT_EQ(goldOf("first", 1), 1);
    // The seed now says 2, but the player is already in the state file with 1, and the stored
    // value wins.
    EXPECT_EQ(goldOf("first", 2), 1);
    EXPECT_EQ(goldOf("second", 3), 3);
}

TEST(ServerStateTest, AServerOnAStateThatWasLeftTakesUpItsClockWhereItStopped) {
    const qm::Run run;
    const TempDir state;
    const auto quiet = [](Content& content) { content.settings.edit("town").set("acts", Value::object()); };
    double stopped = 0;
    {
        drive::PracticeServer server(quiet, state / "server.db");
        server.advance(3 * 24 * 3600);
        // The time has to be read while the server lives; the block then ends it before the next
        // one opens the same file.
        stopped = server.now();
    }
    const drive::PracticeServer restarted(quiet, state / "server.db");
    EXPECT_EQ(restarted.now(), stopped);
}

TEST(ServerStateTest, AStateThatCannotBeWrittenStopsTheStartOrRefusesEachChange) {
    const qm::Run run;
    const TempDir state;
    const auto file = state / "server.db";
    {
        // The folder is locked for this block only, as the server started after it has to create
        // its file there.
        const ReadOnly folder(state.path());
        EXPECT_THAT([&] { drive::PracticeServer server({}, file); },
                    testing::ThrowsMessage<StateUnusable>(testing::HasSubstr(file.string())));
    }
    drive::PracticeServer server({}, file);
    drive::Caller caller(*server);
    const Value before = caller.logIn("veteran", server.firstZone())["account"];
    {
        const NoRoom full;
        // The change is refused with a message to the player, while the server itself goes on
        // running.
        const Value reply = caller.attempt(NetModule::goldHand::getGold.name, {{"tag", 1}});
        EXPECT_EQ(reply["description"], "服务器无法保存数据，本次操作没有生效");
    }
    EXPECT_EQ(caller.logIn("veteran", server.firstZone())["account"], before);
    // With room again, the same call succeeds on the same server, so a failed write needs no
    // restart.
    EXPECT_NO_THROW(caller.call(NetModule::goldHand::getGold.name, {{"tag", 1}}));
}

} // namespace
} // namespace qm::server
