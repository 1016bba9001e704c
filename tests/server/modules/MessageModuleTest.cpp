/*
 * Drives the message screens: gifts between friends, letters from the system, and the revenge for
 * a lost ladder fight. One caller plays both sides by logging in as one player after the other, so
 * what a call or withPlayer acts on depends on the latest login. Listing a box marks its messages
 * as seen, hence the counters are read before and after it. Message ids come from the lists, and
 * acting on a message needs the player it was sent to.
 */
#include "server/ledger/Friends.h"
#include "server/ledger/Post.h"
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

namespace message = NetModule::message;

// Adds a gift that is ready to be collected. The tests log in again after it, because it leaves
// the veteran logged in.
class MessageModule : public ServerTest {
protected:
    // Has a side effect: the player asked about is the one logged in afterwards.
    int memberIdOf(std::string_view player) { return logIn(player)["account"]["memberId"].toInt(); }

    /// The veteran and the rookie are friends, and the veteran gave the rookie his wish.
    void aGiftForTheRookie() {
        // The rookie goes first, so that the veteran is logged in for the two steps below, which
        // act in his name. The friendship has to exist before the gift is sent.
        rookie = memberIdOf("rookie");
        veteran = memberIdOf("veteran");
        withPlayer([&](Player player) { befriend(player, Player(player.world(), rookie)); });
        call(NetModule::friend_::sendgifts, {{"friendIds", std::to_string(rookie)}, {"giftId", 0}});
    }

    // Both ids are 0 until aGiftForTheRookie() has run.
    int rookie = 0;
    int veteran = 0;
};

TEST_F(MessageModule, AFriendsGiftIsCountedListedCollectedAndGivenBackOnce) {
    aGiftForTheRookie();
    logIn("rookie");
    // A known start, so that the 6 after collecting shows a gain of exactly one.
    withPlayer([](Player player) { player.account().energy = 5; });
    // The callback hands its count out through a captured variable. It is read before collecting,
    // since the reply reports the new total of the stack and not what was added.
    const int held = [&] {
        int count = 0;
        withPlayer([&](Player player) { count = player.bag().of(Bag::Shelf::Props, 1061).num; });
        return count;
    }();
    // friendMsgNew counts the unseen messages, friendMsg those still waiting. Listing takes the
    // first from 1 to 0 and leaves the second at 1.
    EXPECT_EQ(call(message::main)["friendMsgNew"], 1);
    EXPECT_EQ(call(NetModule::home::player)["hasMsg"], 1);

    const Value gifts = call(message::friend_);
    ASSERT_EQ(gifts["messages"].size(), 1);
    const Value gift = gifts["messages"].column(1);
    EXPECT_EQ(gift.column(3), "海老板");
    EXPECT_EQ(gift.column(6), 1061) << "the rookie's default wish";
    // The first column of both lists is the message id, which ties a sender to his message.
    EXPECT_EQ(gifts["friendPlayer"].column(1).column(1), gift.column(1));
    EXPECT_EQ(gifts["helperNum"], 0);
    EXPECT_EQ(call(message::main)["friendMsgNew"], 0) << "seen once listed";
    EXPECT_EQ(call(message::main)["friendMsg"], 1);
    EXPECT_EQ(call(NetModule::home::player)["hasMsg"], 0);

    // With helpeto 1 the gift is collected and one is given back; ret tells whether the giving
    // back took place.
    const Value helped = call(message::help, {{"messageIds", gift.column(1)}, {"helpeto", 1}});
    EXPECT_EQ(helped["ret"], 1);
    EXPECT_EQ(helped["energy"], 6);
    ASSERT_EQ(helped["props"].size(), 1);
    EXPECT_EQ(helped["props"].column(1).column(3), held + 1) << "the stack's new total";
    // The message went with the gift, so a second try finds nothing and cannot collect twice.
    EXPECT_TRUE(refuses(message::help, {{"messageIds", gift.column(1)}, {"helpeto", 1}}, "不在"));
    EXPECT_EQ(call(message::friend_)["messages"].size(), 0);

    logIn("veteran");
    EXPECT_EQ(call(message::main)["friendMsgNew"], 1) << "the gift given back";
}

TEST_F(MessageModule, NobodyActsOnAnothersMessagesAndPastTheDaysCapAGiftIsStillCollected) {
    aGiftForTheRookie();
    logIn("rookie");
    const int id = call(message::friend_)["messages"].column(1).column(1).toInt();
    logIn("veteran");
    // Having sent the gift gives the veteran no hold on the message: it belongs to the rookie.
    EXPECT_TRUE(refuses(message::help, {{"messageIds", id}, {"helpeto", 0}}));
    EXPECT_TRUE(refuses(message::friend_detail, {{"messageId", id}}));

    logIn("rookie");
    withPlayer([&](Player player) {
        // Filed straight into the ledger, past the sending call. With the first gift there are now
        // 21.
        for (int n = 0; n < 20; ++n)
            fileFriendGift(Player(player.world(), veteran), player, 1061);
    });
    // Twenty given back, the last one past the cap.
    const Value gifts = call(message::friend_)["messages"];
    for (const Value& row : gifts.items()) {
        const Value helped = call(message::help, {{"messageIds", row.column(1)}, {"helpeto", 1}});
        // The first gift is the oldest and comes last in the list. The twenty before it use up the
        // day's cap, so nothing is given back for it and ret is 0, yet it is collected and the
        // list ends empty.
        EXPECT_EQ(helped["ret"], row.column(1).toInt() == id ? 0 : 1);
    }
    EXPECT_EQ(call(message::friend_)["messages"].size(), 0);
}

TEST_F(MessageModule, EveryFieldComesInItsOwnType) {
    logIn("veteran", {{"lostTo", Value::row("小帆")}});
    const Value defence = call(NetModule::ladder::main)["defenseLineup"];
    // Read while the veteran is still logged in, as only he can list his fights.
    const int revengeId = call(message::combat)["messages"].column(1).column(1).toInt();
    aGiftForTheRookie();
    logIn("rookie");
    const int giftId = call(message::friend_)["messages"].column(1).column(1).toInt();
    const std::string asText = std::to_string(giftId);
    // Each row names the player who owns the message. As anyone else he would be refused for that,
    // whatever the types.
    const struct {
        std::string_view player;
        NetAction action;
        Value fields;
    } mistyped[] = {
        {"rookie", message::friend_detail, {{"messageId", asText}}},
        {"rookie", message::help, {{"messageIds", asText}, {"helpeto", 0}}},
        {"rookie", message::help, {{"messageIds", giftId}, {"helpeto", "0"}}},
        {"veteran", message::combat_detail, {{"messageId", std::to_string(revengeId)}}},
        {"veteran", message::revenge, {{"messageId", std::to_string(revengeId)}, {"positions", defence}}},
        {"veteran", message::revenge, {{"messageId", revengeId}, {"positions", std::stoi(defence.toString())}}},
    };
    for (const auto& each : mistyped) {
        logIn(each.player);
        EXPECT_TRUE(refuses(each.action, each.fields)) << each.fields.dump();
    }
    // What the screens send goes through.
    EXPECT_EQ(call(message::combat_detail, {{"messageId", revengeId}})["ravlPlayer"]["messageId"], revengeId);
    EXPECT_EQ(call(message::revenge, {{"messageId", revengeId}, {"positions", defence}})["messageId"], revengeId);
    logIn("rookie");
    EXPECT_EQ(call(message::friend_detail, {{"messageId", giftId}})["friendPlayer"].size(), 1);
    // With helpeto 0 the gift is collected without one in return, so ret is 0.
    EXPECT_EQ(call(message::help, {{"messageIds", giftId}, {"helpeto", 0}})["ret"], 0);
}

TEST_F(MessageModule, SystemLettersAreListedNewestFirst) {
    logIn("veteran");
    withPlayer([](Player player) {
        fileLetter(player, std::string("欢迎"), std::string("第一封"));
        fileLetter(player, std::string("天梯"), std::string("第二封"));
    });
    EXPECT_EQ(call(message::main)["systemMsgNew"], 2);
    const Value letters = call(message::sys)["messages"];
    ASSERT_EQ(letters.size(), 2);
    // The letter filed last stands first, its title and text joined by a full-width colon.
    EXPECT_EQ(letters.column(1).column(1), "天梯：第二封");
    EXPECT_EQ(call(message::main)["systemMsgNew"], 0);
}

TEST_F(MessageModule, ARevengeSpendsALadderTryMovesNoRankAndAWinTakesTheMessageAway) {
    // The lostTo option gives the veteran a fight already lost to 小帆, and with it a message to
    // take revenge on.
    logIn("veteran", {{"lostTo", Value::row("小帆")}});
    const Value before = call(NetModule::ladder::main);
    EXPECT_EQ(call(message::main)["revengeMsgNew"], 1);
    const Value list = call(message::combat);
    ASSERT_EQ(list["messages"].size(), 1);
    const int id = list["messages"].column(1).column(1).toInt();
    EXPECT_EQ(list["messages"].column(1).column(3), "小帆");
    EXPECT_EQ(list["ravlPlayer"]["messageId"], id);
    // The lineup travels as text inside the reply and has to be parsed before its heroes can be
    // counted.
    EXPECT_EQ(Value::parse(list["ravlPlayer"]["lineup"].toString()).size(), 3) << "the rookie's three heroes";
    EXPECT_EQ(list["ladderTimes"], before["ladderTimes"]);
    EXPECT_EQ(call(message::main)["revengeMsgNew"], 0) << "seen once listed";
    EXPECT_EQ(call(message::combat_detail, {{"messageId", id}})["ravlPlayer"]["memberId"],
              list["ravlPlayer"]["memberId"]);

    logIn("rookie");
    // To the rookie, who won that fight, the message is as good as absent, for reading and for
    // revenge.
    EXPECT_TRUE(refuses(message::combat_detail, {{"messageId", id}}, "不在"));
    EXPECT_TRUE(refuses(message::revenge, {{"messageId", id}, {"positions", "1"}}, "不在"));

    logIn("veteran");
    // An empty lineup is refused and costs nothing: the count below falls by one for both requests
    // together.
    EXPECT_TRUE(refuses(message::revenge, {{"messageId", id}, {"positions", ""}}));
    const Value fight = call(message::revenge, {{"messageId", id}, {"positions", before["defenseLineup"]}});
    EXPECT_EQ(fight["messageId"], id);
    // Only a win removes the message, so the checks below mean nothing without it.
    ASSERT_EQ(fight["fightResult"], 1);
    EXPECT_EQ(Value::parse(fight["data"].toString())["ret"], 1);
    const Value after = call(NetModule::ladder::main);
    // The revenge is paid for like a ladder fight, with one try and a cooling time of 600, but the
    // rank stays where it was.
    EXPECT_EQ(after["ladderTimes"], before["ladderTimes"].toInt() - 1);
    EXPECT_EQ(after["perCoolingTime"], 600);
    EXPECT_EQ(after["ladderRank"], before["ladderRank"]);
    EXPECT_EQ(after["revengeNum"], 0);
    EXPECT_EQ(call(message::combat)["messages"].size(), 0);
    EXPECT_TRUE(refuses(message::revenge, {{"messageId", id}, {"positions", before["defenseLineup"]}}, "不在"));
}

TEST_F(MessageModule, ANewRoleFindsAWelcomeThatNamesIt) {
    const Value name = logIn("newcomer")["nicknames"].column(1);
    call(NetModule::home::createrole, {{"nickname", name}, {"gender", 1}});
    EXPECT_EQ(call(message::main)["systemMsgNew"], 1);
    const std::string welcome = call(message::sys)["messages"].column(1).column(1).toString();
    // The letter is searched for the name, so its wording may change freely.
    EXPECT_NE(welcome.find(name.toString()), std::string::npos) << welcome;
}

} // namespace
} // namespace qm::server
