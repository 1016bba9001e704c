/*
 * Drives the chat and loudspeaker calls with three players on one server, and checks who is pushed
 * a message and which messages are refused. Each test sends as the rookie, then takes the waiting
 * pushes of the sender and the others. Taking them empties the queue, so a later count covers what
 * came since the last take. The test clock has to be moved by hand between messages where the pace
 * of talking would otherwise refuse them. The last test starts its own server to hear the town
 * talk by itself.
 */
#include "tests/support/Repeated.h"
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

namespace chat = NetModule::chat;
namespace typhon = NetModule::typhon;

/// The rookie in the test's caller, the veteran and the newcomer beside him.
class ChatModule : public ServerTest {
protected:
    // The server must run before the two callers are built on it. The newcomer has no role yet, so
    // one is created before he enters the message server under that nickname. The rookie logs in
    // last, through the fixture's own caller.
    void SetUp() override {
        start();
        veteranId = veteran.emplace(**server).logIn("veteran", "harbour")["account"]["memberId"].toInt();
        const int newcomerId = newcomer.emplace(**server).logIn("newcomer", "harbour")["account"]["memberId"].toInt();
        newcomer->call(NetModule::home::createrole.name, {{"nickname", "新来的"}, {"gender", 1}});
        newcomer->call(NetModule::msglogin::relogin.name,
                       {{"memberId", newcomerId}, {"gameZone", "harbour"}, {"playerName", "新来的"}, {"companyId", 0}});
        logIn("rookie");
    }

    /// A new session with the message server, whose id the loudspeaker names.
    std::string messageSession() {
        return call(NetModule::msglogin::relogin, {{"memberId", caller->memberId()},
                                                   {"gameZone", "harbour"},
                                                   {"playerName", "小帆"},
                                                   {"companyId", 0}})["sessionId"]
            .toString();
    }

    // The zone given here is "reef" although the listeners logged in to "harbour" and still hear
    // the message, so this field doesn't choose the audience.
    Value world(std::string_view text) { return {{"tag", 4}, {"value", 0}, {"gameZone", "reef"}, {"content", text}}; }

    std::optional<drive::Caller> veteran;
    std::optional<drive::Caller> newcomer;
    int veteranId = 0;
};

TEST_F(ChatModule, TheWorldHearsEveryoneOfTheZoneTheSenderIncludedWithinTheQuota) {
    call(chat::send, world("大家好"));
    const std::vector<Value> echoed = takePushes(chat::receive);
    ASSERT_EQ(echoed.size(), 1u);
    // The sender's nickname and member id travel in one field, parted by a comma.
    EXPECT_EQ(echoed[0],
              (Value{{"tag", 4}, {"name", "小帆," + std::to_string(caller->memberId())}, {"content", "大家好"}}));
    EXPECT_EQ(veteran->takePushes(chat::receive.name).size(), 1u);
    EXPECT_EQ(newcomer->takePushes(chat::receive.name).size(), 1u);

    EXPECT_TRUE(refuses(chat::send, world("又是我"), "秒后再说"));
    advance(20);
    call(chat::send, world("又是我"));
    // The cut leaves 51 letters, one above the limit of 50. This and the blank text follow an
    // accepted message with no wait between, yet the refusals name the text, so the text is
    // checked before the pace.
    EXPECT_TRUE(refuses(chat::send, world(std::string(51 * 3, 'a').substr(0, 51)), "太长"));
    EXPECT_TRUE(refuses(chat::send, world("   "), "请输入"));
    EXPECT_EQ(takePushes(chat::receive).size(), 1u) << "refused messages are not counted or sent";
}

TEST_F(ChatModule, OddTextComesBackAsItWasSentOrIsRefusedWhole) {
    const std::string family = "👨‍👩‍👧‍👦"; // 7 characters
    // Joiners and skin tones count as characters of their own. Seven families make 49, so one more
    // letter gives 50 and is kept, while a thumb with its skin tone gives 51 and is refused.
    // Twenty-six men with a joiner each make 52.
    const struct {
        std::string text;
        bool kept;
    } cases[] = {
        {"\u200D", true},
        {"\uFE0F开张\u20E3", true},
        {"\U000E0067\U000E007F\U0010FFFF\uFFFD\uFEFF", true},
        {repeated("🇨", 25), true},
        {repeated("\U0001F3FD", 50), true},
        {repeated(family, 7) + "a", true},
        // The limit counts characters and cuts nothing: an emoji that doesn't fit refuses the whole message.
        {repeated(family, 7) + "👍🏽", false},
        {repeated("👨\u200D", 26), false},
    };
    for (const auto& each : cases) {
        // Lets the pause between world messages run out, so that a refusal can come from the text
        // alone.
        advance(20);
        if (!each.kept) {
            EXPECT_TRUE(refuses(chat::send, world(each.text), "太长")) << each.text;
            EXPECT_TRUE(takePushes(chat::receive).empty());
            continue;
        }
        call(chat::send, world(each.text));
        const std::vector<Value> echoed = takePushes(chat::receive), heard = veteran->takePushes(chat::receive.name);
        ASSERT_EQ(echoed.size(), 1u) << each.text;
        EXPECT_EQ(echoed[0]["content"], each.text);
        ASSERT_EQ(heard.size(), 1u) << each.text;
        EXPECT_EQ(heard[0]["content"], each.text);
    }
}

TEST_F(ChatModule, NoMessageTurnsTheLinesAroundIt) {
    // The direction controls, the isolates and marks among them, and the separators that begin a line of their own.
    for (const char* turning : {"\u202E好大家", "大家\u202D好", "\u2067大家好\u2069", "\u200F大家好", "\u061C大家好",
                                "大家\u2028好", "大家\u2029好", "大家\u0085好"}) {
        advance(20);
        EXPECT_TRUE(refuses(chat::send, world(turning), "不能使用的字符")) << turning;
        // The same text goes by the private way too, behind the "@name:" prefix, so the check must
        // cover what follows the prefix.
        const Value privately{
            {"tag", 1}, {"value", veteranId}, {"gameZone", "harbour"}, {"content", std::string("@海老板:") + turning}};
        EXPECT_TRUE(refuses(chat::send, privately, "不能使用的字符")) << turning;
    }
    EXPECT_TRUE(takePushes(chat::receive).empty());
    EXPECT_TRUE(veteran->takePushes(chat::receive.name).empty());
}

TEST_F(ChatModule, PrivateAndCompanyMessagesGoAtThePaceThatAPlayerTypes) {
    // Without a company the messages with tag 3 would be refused and the count of thirty never
    // reached.
    withPlayer([](Player player) { player.account().companyId = 1; });
    const Value privately{{"tag", 1}, {"value", veteranId}, {"gameZone", "harbour"}, {"content", "@海老板:在吗"}};
    const Value toCompany{{"tag", 3}, {"value", veteranId}, {"gameZone", "harbour"}, {"content", "开会了"}};
    // Private and company messages draw on one allowance of 30 in 60 seconds: fifteen of each use
    // it up, and then either kind is refused.
    for (int sent = 0; sent < 30; ++sent)
        call(chat::send, sent % 2 == 0 ? privately : toCompany);
    EXPECT_TRUE(refuses(chat::send, privately, "说得太快了，请60秒后再说"));
    // After 59 of the 60 seconds one is left to wait, and the refusal says so. No time passes
    // between the thirty sends, so they all lapse together.
    advance(59);
    EXPECT_TRUE(refuses(chat::send, toCompany, "说得太快了，请1秒后再说"));
    // The fifteen private messages reach the veteran, and the company ones don't.
    EXPECT_EQ(veteran->takePushes(chat::receive.name).size(), 15u);
    // The world channel is paced apart, so it still works while the shared allowance is spent. The
    // veteran's next two pushes are this one and the private one sent a second later.
    call(chat::send, world("世界频道照常"));
    advance(1);
    call(chat::send, privately);
    EXPECT_EQ(veteran->takePushes(chat::receive.name).size(), 2u);
}

TEST_F(ChatModule, APrivateMessageReachesTheTwoAloneAndItsPrefixIsNotCounted) {
    // The prefix has 5 characters and the text 50, so 55 in all would be refused if the prefix
    // counted.
    const std::string text = "@海老板:" + std::string(50, 'x');
    for (const Value& value : {Value(veteranId), Value(std::to_string(veteranId))})
        call(chat::send, {{"tag", 1}, {"value", value}, {"gameZone", "harbour"}, {"content", text}});
    EXPECT_EQ(veteran->takePushes(chat::receive.name).size(), 2u);
    // The sender gets an echo of each private message, just as in the world channel.
    EXPECT_EQ(takePushes(chat::receive).size(), 2u);
    EXPECT_EQ(newcomer->takePushes(chat::receive.name).size(), 0u);
    // One can't write to oneself, and the company channel is closed to a player without a company.
    EXPECT_TRUE(refuses(chat::send,
                        {{"tag", 1}, {"value", caller->memberId()}, {"gameZone", "harbour"}, {"content", "我自己"}}));
    EXPECT_TRUE(
        refuses(chat::send, {{"tag", 3}, {"value", 0}, {"gameZone", "harbour"}, {"content", "公司的人呢"}}, "公司"));
}

TEST_F(ChatModule, EveryFieldComesInItsOwnTypeAndAPartnerAsANumberOrAsText) {
    // A valid session leaves the numeric content as the one fault of the loudspeaker case below.
    const std::string session = messageSession();
    const Value privately{{"tag", 1}, {"value", veteranId}, {"gameZone", "harbour"}, {"content", "@海老板:在吗"}};
    const std::pair<NetAction, Value> mistyped[] = {
        {chat::send, world("大家好").set("tag", "4")},
        {chat::send, world("大家好").set("value", Value::row(0))},
        {chat::send, world("大家好").set("value", Value())},
        {chat::send, world("大家好").set("gameZone", 1)},
        {chat::send, world("12345").set("content", 12345)},
        {chat::send, Value(privately).set("value", Value::row(veteranId))},
        {typhon::typhon, {{"content", 12345}, {"messageSession", session}}},
    };
    // None of these refusals starts the pause between world messages: the world message after the
    // loop goes out with no time passed.
    for (const auto& [action, fields] : mistyped)
        EXPECT_TRUE(refuses(action, fields)) << fields.dump();
    EXPECT_TRUE(takePushes(chat::receive).empty());
    // The partner tapped in the list comes as text, and he who was handed over as a number; either is he.
    call(chat::send, world("大家好"));
    call(chat::send, privately);
    call(chat::send, Value(privately).set("value", std::to_string(veteranId)));
    // One world message and two private ones, each echoed to the sender.
    EXPECT_EQ(takePushes(chat::receive).size(), 3u);
}

TEST_F(ChatModule, TheLoudspeakerUsesAPropOrOffersItsPriceAndChargesTheSameTextAskedAgain) {
    withPlayer([](Player player) {
        player.account().money = 15;
        player.bag().of(Bag::Shelf::Props, 1071).num = 1;
    });
    const std::string session = messageSession();
    EXPECT_TRUE(refuses(typhon::typhon, {{"content", "开张大吉"}, {"messageSession", "not mine"}}, "失效"));
    // While a prop is left it pays: the money stays at 15 and the count of prop 1071 falls from 1
    // to 0.
    const Value used = call(typhon::typhon, {{"content", "开张大吉"}, {"messageSession", session}});
    EXPECT_EQ(used["money"], 15);
    EXPECT_EQ(used["props"].column(1).column(2), 1071);
    EXPECT_EQ(used["props"].column(1).column(3), 0);
    const std::vector<Value> heard = veteran->takePushes(chat::receive.name);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["tag"], 6);

    // With no prop left, the first request sends nothing and answers with the price.
    EXPECT_EQ(call(typhon::typhon, {{"content", "再喊一次"}, {"messageSession", session}}),
              (Value{{"typhonMoney", 10}}));
    EXPECT_EQ(veteran->takePushes(chat::receive.name).size(), 0u);
    // Asking again with the same text accepts the price: 15 less 10 leaves 5, and now the message
    // is sent.
    EXPECT_EQ(call(typhon::typhon, {{"content", "再喊一次"}, {"messageSession", session}}),
              (Value{{"money", 5}, {"props", Value::array()}}));
    // A new text is offered its price first, even though the 5 left can't pay it; the refusal
    // comes when it is asked again.
    EXPECT_EQ(call(typhon::typhon, {{"content", "还要喊"}, {"messageSession", session}})["typhonMoney"], 10);
    EXPECT_TRUE(refuses(typhon::typhon, {{"content", "还要喊"}, {"messageSession", session}}, "不足"));
    EXPECT_EQ(veteran->takePushes(chat::receive.name).size(), 1u);
}

// Has no start of its own in a SetUp, because the test must change the town's settings before the
// server runs.
class TownTalk : public ServerTest {};

TEST_F(TownTalk, InTheWorldChannel) {
    // Once at each step of the town's clock.
    start([](Content& content) {
        // 24 * 6 is 144 times a day, once in ten minutes, so the half hour below spans three
        // steps.
        content.settings.edit("town").set("acts", Value{{"worldTalk", Value{{"perDay", 24 * 6}}}});
    });
    logIn("rookie");
    advance(30 * 60);
    const std::vector<Value> heard = takePushes(chat::receive);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0]["tag"], 4);
}

} // namespace
} // namespace qm::server
