/*
 * Plays the far end of the client's named connections and checks which messages reach the
 * receiver, in which order and after how long. Opening a connection adds an end to the scripted
 * network; a test queues events there, advances the engine, and reads back what the client sent
 * and reported. News of a connection itself arrives as messages of the model "sys" that name it in
 * their data, so one list shows replies and failures together. Time is the engine's own, which
 * makes limits and ping intervals exact.
 */
#include "platform/zq/InstructionControl.h"

#include "platform/core/Value.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedNetwork.h"

#include <limits>

namespace qm::zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Socket::Event::Kind;

class InstructionControlTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so the client exists before its texts do.
    // They are found because it looks them up when it reports a failure.
    InstructionControlTest() {
        assets.write("language.json",
                     R"({"sys.time.out": {"content": "late"}, "server.connect.fail": {"content": "no"}})");
    }

    // Tests keep the returned reference while they open more connections, so the ends must not
    // move in memory as their container grows.
    ScriptedNetwork::FarEnd& open(std::string_view name) {
        client.initCommunication(name, "game.test", 9000, "gameServer/interface", 2);
        network.ends.back().toSay.push_back({Kind::Opened});
        step();
        return network.ends.back();
    }

    /// Each as "action", and for an event " connection" too.
    std::vector<std::string> takeReceived() {
        // Taking empties the list, so each check sees what came since the one before. To look at
        // the data of a message, read received first.
        std::vector<std::string> names;
        for (const WireMessage& message : std::exchange(received, {}))
            names.push_back(message.model == "sys"
                                ? message.action + ' ' + Value::parse(message.data)["server"].toString()
                                : message.action);
        return names;
    }

    static Socket::Event reply(std::string action) {
        return {Kind::Text, WireMessage{"m", std::move(action), "{}"}.encode()};
    }

    std::vector<WireMessage> received;
    // Runs inside the client's delivery, so that a test can throw or close a connection from
    // there.
    std::function<void()> onReceived = [] {};
    ScriptedNetwork& network = run.emplace<Network, ScriptedNetwork>();
    InstructionControl& client = run.emplace<InstructionControl>(
        Endpoint{true, "account.test", 443, "/accountServer/interface"}, [this](const WireMessage& message) {
            // Recorded before the hook runs, so a message whose hook throws still shows in the
            // list.
            received.push_back(message);
            onReceived();
        });
};

TEST_F(InstructionControlTest, CarriesRequestsWithTheSessionOfTheirConnectionOnly) {
    auto& logic = open("logic");
    auto& message = open("message");
    // The path was given without its leading slash, and the client adds it.
    EXPECT_EQ(logic.endpoint, (Endpoint{true, "game.test", 9000, "/gameServer/interface"}));
    EXPECT_THAT(takeReceived(), ElementsAre("connect_success logic", "connect_success message"));

    client.initSession("logic", "s1");
    client.send({"card", "card.skill", "{}", "logic"});
    client.send({"chat", "chat.send", "{}", "message"});
    EXPECT_THAT(logic.heard,
                ElementsAre(R"({"action":"card.skill","cname":"logic","data":"{}","model":"card","session":"s1"})"));
    EXPECT_EQ(WireMessage::decode(message.heard.at(0))->session, "");

    // Opening the same name again starts without a session: "s1" must not pass to the new
    // connection.
    auto& again = open("logic");
    client.send({"login", "login.login", "{}", "logic"});
    EXPECT_EQ(WireMessage::decode(again.heard.at(0))->session, "");
}

TEST_F(InstructionControlTest, RepliesArriveWhilePausedAndAfterAReceiverThatThrows) {
    auto& logic = open("logic");
    // Needed for the hook below: with connect_success still in the list, "first" would make the
    // size 2 and nothing would throw.
    takeReceived();
    clock.setPaused(true);
    onReceived = [this] {
        if (received.size() == 1)
            throw std::runtime_error("bad reply");
    };
    logic.toSay = {reply("first"), reply("second")};
    step();
    EXPECT_THAT(takeReceived(), ElementsAre("first", "second"));
    EXPECT_EQ(takeProblems().size(), 1);
}

TEST_F(InstructionControlTest, NothingIsHeardOfAClosedConnection) {
    auto& logic = open("logic");
    takeReceived();
    // Closes while "second" and the far end's own closing are already queued; neither may be
    // reported afterwards.
    onReceived = [this] { client.closeCommunication("logic"); };
    logic.toSay = {reply("first"), reply("second"), {Kind::Closed}};
    wait(60);
    EXPECT_THAT(takeReceived(), ElementsAre("first"));
}

TEST_F(InstructionControlTest, AConnectionThatIsRefusedOrNeverAnswersFailsOnce) {
    client.initCommunication("logic", "a", 1, "p", 1);
    network.ends.back().toSay.push_back({Kind::Closed});
    client.initCommunication("message", "b", 1, "p", 2);
    // One short of the limit, the refused connection has failed and the silent one has not. The
    // next wait crosses the limit and shows that neither fails twice.
    wait(InstructionControl::kOpenLimit - 1);
    EXPECT_THAT(takeReceived(), ElementsAre("connect_fail logic"));
    wait(60);
    EXPECT_THAT(takeReceived(), ElementsAre("connect_fail message"));
}

TEST_F(InstructionControlTest, ADropOrRubbishIsAnErrorAndSoIsEachLaterRequest) {
    // A closing, text that is not JSON, and JSON whose model has the wrong type all end the
    // connection, so the reply queued behind them goes unheard.
    for (const Socket::Event& bad :
         {Socket::Event{Kind::Closed}, {Kind::Text, "\xff{"}, {Kind::Text, R"({"model":1})"}}) {
        open("message").toSay = {bad, reply("too late")};
        step();
        client.send({"chat", "chat.send", "{}", "message"});
        // The request sent just before has its own error still to come: it is delivered in a later
        // step, not from within send.
        EXPECT_THAT(takeReceived(), ElementsAre("connect_success message", "error message"));
        wait(60);
        EXPECT_THAT(takeReceived(), ElementsAre("error message"));
    }
    // No "logic" was opened in this test, so the size is refused whatever the state of the
    // connection. The data alone fills the frame, and the fields around it exceed it.
    EXPECT_THROW(client.send({"m", "a", std::string(kMaxFrameSize, 'x'), "logic"}), std::length_error);
}

TEST_F(InstructionControlTest, AnIdlePlayerStaysConnectedUntilAPingGoesUnanswered) {
    auto& logic = open("logic");
    takeReceived();
    wait(110);
    EXPECT_EQ(logic.pings, 5);
    // Ten touches in ten steps make a single further ping, from 5 to 6.
    for (int touch = 0; touch < 10; ++touch, step())
        client.sendHeart();
    EXPECT_EQ(logic.pings, 6);
    EXPECT_THAT(takeReceived(), IsEmpty());

    logic.answersPings = false;
    wait(120);
    EXPECT_EQ(Value::parse(received.at(0).data)["description"], "late");
    EXPECT_THAT(takeReceived(), ElementsAre("time_out logic"));
}

TEST_F(InstructionControlTest, AtRestItWaitsForThePingUnlessItIsBehindOrAwaitsAnAnswer) {
    // With no connection there is nothing to wake for.
    EXPECT_EQ(client.restFor(), std::numeric_limits<double>::infinity());
    auto& logic = open("logic");
    takeReceived();
    EXPECT_NEAR(client.restFor(), InstructionControl::kPingInterval, 1e-9);
    client.initCommunication("message", "game.test", 9001, "messageServer/interface", 2);
    EXPECT_EQ(client.restFor(), 0) << "opening";
    client.closeCommunication("message");

    // One step does not work through a flood of 100. The client must then ask for no rest, or the
    // remainder would lie until the next ping.
    for (int message = 0; message < 100; ++message)
        logic.toSay.push_back(reply("flood"));
    step();
    EXPECT_EQ(client.restFor(), 0) << "more to read";
    step();
    EXPECT_EQ(takeReceived().size(), 100u);
    EXPECT_NEAR(client.restFor(), InstructionControl::kPingInterval, 1e-9);

    logic.answersPings = false;
    wait(InstructionControl::kPingInterval);
    EXPECT_EQ(logic.pings, 1);
    EXPECT_EQ(client.restFor(), 0) << "awaiting the answer to the ping";
}

TEST_F(InstructionControlTest, ALostGameConnectionEndsInATimeOut) {
    open("logic").toSay.push_back({Kind::Closed});
    // The drop gives an error at once; the time-out follows when the next ping has had its full
    // limit without an answer.
    wait(InstructionControl::kPingInterval + InstructionControl::kPongLimit + 1);
    EXPECT_THAT(takeReceived(), ElementsAre("connect_success logic", "error logic", "time_out logic"));
}

TEST_F(InstructionControlTest, TheAccountConnectionOpensOnDemandAndFailsOnlyItsOpenRequests) {
    // No initCommunication for "login": the first request opens the connection to the account
    // address and the second shares it, as the later use of end 1 shows.
    client.send({"account", "account.login", "{}", "login"});
    client.send({"account", "account.version", "{}", "login"});
    network.ends.at(0).toSay = {{Kind::Opened}, reply("account.login_back"), {Kind::Closed}};
    step();
    // The login was answered before the drop, so the version request alone gets a made-up reply,
    // under its usual reply name, with the failure text and code -1.
    EXPECT_EQ(Value::parse(received.at(1).data), (Value{{"description", "no"}, {"code", -1}}));
    EXPECT_THAT(takeReceived(), ElementsAre("account.login_back", "account.version_back"));

    client.send({"account", "account.notice", "{}", "login"});
    network.ends.at(1).toSay = {{Kind::Opened}, reply("account.notice_back")};
    // The notice has been answered, so when the pings go unanswered there is no open request left
    // to fail, and nothing is reported.
    network.ends.at(1).answersPings = false;
    wait(120);
    EXPECT_THAT(takeReceived(), ElementsAre("account.notice_back"));
}

TEST(Endpoint, ReadsOnlyWebSocketAddresses) {
    EXPECT_EQ(Endpoint::parse("ws://127.0.0.1:80/a"), (Endpoint{false, "127.0.0.1", 80, "/a"}));
    EXPECT_EQ(Endpoint::parse("wss://game.test"), (Endpoint{true, "game.test", 443, "/"}));
    EXPECT_EQ(Endpoint::parse("ws://[::1]:7"), (Endpoint{false, "::1", 7, "/"}));
    // Ports must lie within 1 to 65535 and be digits to the end. A line break in the path would
    // start a new header line in the opening request.
    for (const char* bad :
         {"", "ws://", "http://a", "ws://a:", "ws://a:0", "ws://a:70000", "ws://a:1x", "ws://a/b\r\nc"})
        EXPECT_FALSE(Endpoint::parse(bad)) << bad;
}

} // namespace
} // namespace qm::zq
