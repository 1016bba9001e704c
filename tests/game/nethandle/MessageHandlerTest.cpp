/*
 * Drives the mailbox through its friend messages, its revenge messages and the collection of
 * gifts, with the test as the server. Replies are stored in the message info and also reach the
 * bag, the player's energy and the ladder, so the tests check these together. A held list or rival
 * detail is answered on the client, which the tests see by comparing the number of messages sent
 * with the number of answers. A collection needs its request first, because the reply does not say
 * which message it belongs to.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "game/data/message/MessageMainInfo.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

namespace message = NetModule::message;

/// [message id, "cardType,pic", name, level, last seen, prop, time, kind]
Value giftRow(const Value& id, std::string_view head = "2,7") {
    return Value::row(id, head, "林远帆", 30, "1小时前", 1061, "10:00", 1);
}

/// [message id, company, signature, vip level, card, card level, card exp, equipment, skills, star, wish]
Value senderRow(const Value& id, const Value& cardLevel = 2) {
    return Value::row(id, "海风商行", "早起的鸟儿", 3, 211, cardLevel, 50, "0,0,0,0,0,0", "", 1, 1062);
}

// The line-up travels as JSON text inside the reply and not as a nested list, hence the dump. A
// test can pass text that is cut short to get a rival that cannot be parsed.
Value rival(int messageId, const Value& lineup = Value::row(Value::row(211, 1, 10)).dump()) {
    return {{"messageId", messageId}, {"lineupCombat", 900}, {"memberId", 100005},
            {"signature", ""},        {"lineup", lineup},    {"companyName", "海风商行"}};
}

/// The mailbox's handler, with the test as its server.
class MessageHandlerTest : public FrameTest {
protected:
    MessageHandlerTest() {
        StaticData& data = NativeDbManager::fun_Instance().data;
        putSampleTables(data);
        // These are the props that the rows above use, 1061 as the gift and 1062 as the wish.
        // Resolving them needs a row in the table.
        for (const int props : {1061, 1062})
            data.PropsData.put({.sysId = props, .name = "礼物", .pic = props});
        addGameHandlers(NetHandleManager::fun_Instance());
    }

    // Counts an answer whether it comes from the server's reply or from held data. Together with
    // the number of messages sent, this tells the two apart.
    template <class Record>
    void ask(const NetActionOf<Record>& action, const Value& fields = Value::object()) {
        BaseLogic::fun_BlockRequest(action, fields, {&listener, [this] { ++answers; }});
    }
    void friendList(const Value& reply) {
        ask(message::friend_);
        receive(message::friend_back, reply);
    }
    void revengeList(const Value& reply) {
        ask(message::combat);
        receive(message::combat_back, reply);
    }
    // Besides the messages, this reply carries the ladder's tries, cooling time and purchases, so
    // one list updates two parts of the state. The tries are a parameter because some tests send 0
    // to tell a stored value from a kept one.
    static Value revenges(const Value& rows, const Value& first, int tries = 3) {
        return {{"messages", rows},     {"ravlPlayer", first},   {"ladderTimes", tries},
                {"perCoolingTime", 40}, {"ladderCanBuyTime", 2}, {"ladderBuyNum", 1}};
    }

    Owner listener;
    int answers = 0;
};

TEST_F(MessageHandlerTest, AFriendListIsHeldWithItsFirstSenderAndAnsweredHereUntilAGiftComes) {
    // Ids may come as numeric text, and a head kind past 5 is the first.
    friendList({{"messages", Value::row(giftRow("12", "9,7"), giftRow(11))},
                {"friendPlayer", Value::row(senderRow(12))},
                {"helperMaxNum", 5},
                {"helperNum", 1}});
    const MessageMainInfo& mail = messageInfo();
    ASSERT_EQ(mail.FriendMsgs.size(), 2u);
    const MessageFriendInfo& first = mail.FriendMsgs.front();
    // The id "12" was text and is now a number. The head "9,7" has a kind past 5, so the kind
    // becomes 1 while the picture 7 is kept. The vip level comes from the sender's row and not
    // from the message's.
    EXPECT_EQ(std::tie(first.id, first.cardType, first.pic, first.viplevel), std::tuple(12, 1, 7, 3));
    ASSERT_TRUE(first.leaderInfo.has_value());
    EXPECT_EQ(first.leaderInfo->cardId, 211);
    ASSERT_NE(first.needGiftInfo, nullptr);
    EXPECT_EQ(first.needGiftInfo->sysId, 1062);
    // Only the first message comes with its sender, so the others have no leader until more is
    // fetched.
    EXPECT_FALSE(mail.FriendMsgs[1].leaderInfo.has_value());
    EXPECT_EQ(std::tie(mail.helperNum, mail.helperMaxNum), std::tuple(1, 5));

    // The first ask was answered by the server and the second by the held list, which makes two
    // answers for one message. A new friend message marks the list as out of date, and the next
    // ask goes out again.
    const std::size_t sentBefore = sent.size();
    ask(message::friend_);
    EXPECT_EQ(sent.size(), sentBefore) << "nothing new came";
    EXPECT_EQ(answers, 2);
    messageInfo().addFriendMessage();
    ask(message::friend_);
    EXPECT_EQ(sent.size(), sentBefore + 1);
}

TEST_F(MessageHandlerTest, AMalformedReplyIsReportedAndStoresNothing) {
    // This is the state that every case below must leave alone: message 12, one helper, revenge
    // 30, 3 tries and a cooling time of 40.
    friendList({{"messages", Value::row(giftRow(12))},
                {"friendPlayer", Value::row(senderRow(12))},
                {"helperMaxNum", 5},
                {"helperNum", 1}});
    revengeList(revenges(Value::row(Value::row(30, "3,4", "小帆", 3, 1)), rival(30)));
    userInfo().energy = 40;
    // Clears what the set-up may have reported, so that a problem found in the loop belongs to its
    // case.
    takeProblems();

    struct Case {
        const char* what;
        NetReply reply;
        Value data;
    };
    // The values beside each fault are valid and differ from the held ones, such as 2 helpers
    // instead of 1 or 0 tries instead of 3. If a handler stored a part before it met the fault,
    // one of the checks would show it.
    const std::vector<Case> cases{
        {"a sender whose card level is no number",
         message::friend_back,
         {{"messages", Value::row(giftRow(14), giftRow(13))},
          {"friendPlayer", Value::row(senderRow(14, "two"))},
          {"helperMaxNum", 5},
          {"helperNum", 2}}},
        {"messages without their first sender",
         message::friend_back,
         {{"messages", Value::row(giftRow(14))},
          {"friendPlayer", Value::array()},
          {"helperMaxNum", 5},
          {"helperNum", 2}}},
        {"a rival whose line-up is no JSON text", message::combat_back,
         revenges(Value::row(Value::row(31, "3,4", "小帆", 3, 1)), rival(31, "[[211,"), 0)},
        {"revenges without the ladder's tries",
         message::combat_back,
         {{"messages", Value::array()}, {"perCoolingTime", 0}, {"ladderCanBuyTime", 0}, {"ladderBuyNum", 0}}},
        {"a collection whose stack is cut short",
         message::help_back,
         {{"ret", 1}, {"props", Value::row(Value::row(5, 1061))}, {"energy", 41}, {"energyTime", 0}}},
    };
    for (const Case& c : cases) {
        // A collection reply is matched with the request that named the messages, so this case has
        // to ask first. The list replies are delivered without one.
        if (c.reply == message::help_back)
            ask(message::help, {{"messageIds", 12}, {"helpeto", 1}});
        receive(c.reply, c.data);
        EXPECT_FALSE(takeProblems().empty()) << c.what;
        const MessageMainInfo& mail = messageInfo();
        ASSERT_EQ(mail.FriendMsgs.size(), 1u) << c.what;
        EXPECT_EQ(mail.FriendMsgs.front().id, 12) << c.what;
        EXPECT_EQ(mail.helperNum, 1) << c.what;
        // The refused list must not change this mark either; it is down after the good list and
        // stays down.
        EXPECT_FALSE(mail.needRefreshFriendmsg) << c.what;
        ASSERT_EQ(mail.RevengeMsgs.size(), 1u) << c.what;
        EXPECT_EQ(mail.RevengeMsgs.front().messageId, 30) << c.what;
        EXPECT_EQ(std::tie(ladderInfo().ladderTimes, ladderInfo().perCoolingTime), std::tuple(3, 40)) << c.what;
        EXPECT_EQ(player().BagMainInfo->getSamePropById(1061), nullptr) << c.what;
        EXPECT_EQ(userInfo().energy, 40) << c.what;
    }
}

TEST_F(MessageHandlerTest, ACollectedGiftSetsItsStackAndTheEnergyAndLeavesTheList) {
    friendList({{"messages", Value::row(giftRow(12), giftRow(11))},
                {"friendPlayer", Value::row(senderRow(12))},
                {"helperMaxNum", 5},
                {"helperNum", 1}});
    ask(message::help, {{"messageIds", 12}, {"helpeto", 1}});
    receive(message::help_back,
            {{"ret", 1}, {"props", Value::row(Value::row(5, 1061, 3))}, {"energy", 41}, {"energyTime", 0}});
    // The row is the stack's id, the prop and the number held. The lookup goes by the prop, 1061,
    // and not by the stack's id 5.
    const PropsInfo* stack = player().BagMainInfo->getSamePropById(1061);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->num, 3) << "the reply carries the new total";
    EXPECT_EQ(userInfo().energy, 41);
    ASSERT_EQ(messageInfo().FriendMsgs.size(), 1u);
    EXPECT_EQ(messageInfo().FriendMsgs.front().id, 11);
    EXPECT_TRUE(shows("领取成功，并向好友回赠了礼物，获得1点体力。"));

    // Past the day's cap the gift is still collected, and the toast says that none went back.
    ask(message::help, {{"messageIds", 11}, {"helpeto", 1}});
    receive(message::help_back,
            {{"ret", 0}, {"props", Value::row(Value::row(5, 1061, 4))}, {"energy", 41}, {"energyTime", 0}});
    // The stack is set to 4 and not raised to 3 + 4 = 7.
    EXPECT_EQ(player().BagMainInfo->getSamePropById(1061)->num, 4);
    EXPECT_TRUE(messageInfo().FriendMsgs.empty());
    EXPECT_TRUE(shows("成功领取了礼物，您今日无法再给好友赠礼了。"));
}

TEST_F(MessageHandlerTest, ACollectionWithoutTheEnergyStillTakesTheGiftAndLeavesTheEnergy) {
    friendList({{"messages", Value::row(giftRow(12))},
                {"friendPlayer", Value::row(senderRow(12))},
                {"helperMaxNum", 5},
                {"helperNum", 1}});
    userInfo().energy = 40;
    ask(message::help, {{"messageIds", 12}, {"helpeto", 0}});
    // Here ret is 0 as it is past the day's cap, but the request did not ask to send a gift back,
    // so the toast says nothing about the cap. The reply has no energy fields, and their absence
    // is no fault: the 40 stays.
    receive(message::help_back, {{"ret", 0}, {"props", Value::row(Value::row(5, 1061, 3))}});
    ASSERT_NE(player().BagMainInfo->getSamePropById(1061), nullptr);
    EXPECT_EQ(player().BagMainInfo->getSamePropById(1061)->num, 3);
    EXPECT_TRUE(messageInfo().FriendMsgs.empty()) << "the collected gift leaves the list";
    EXPECT_EQ(userInfo().energy, 40);
    EXPECT_TRUE(shows("成功领取了礼物。"));
}

TEST_F(MessageHandlerTest, ARevengeListBringsTheLaddersTriesAndTheFirstRivalWhoseDetailIsAnsweredHere) {
    revengeList(revenges(Value::row(Value::row(30, "3,4", "小帆", 3, 1), Value::row(31, "0,5", "林远帆", 60, 2)),
                         rival(30), 0));
    const MessageMainInfo& mail = messageInfo();
    ASSERT_EQ(mail.RevengeMsgs.size(), 2u);
    EXPECT_TRUE(mail.RevengeMsgs[0].hasDetail);
    // The rival's line-up text holds one row, [211, 1, 10], and the detail keeps the card ids,
    // which are the first value of each.
    EXPECT_EQ(mail.RevengeMsgs[0].detail.lineupCard, std::vector{211});
    // The head "0,5" has a kind below the first, which becomes 1 just as one past 5 does.
    EXPECT_EQ(std::tie(mail.RevengeMsgs[1].type, mail.RevengeMsgs[1].pic), std::tuple(1, 5));
    const LadderMainInfo& ladder = ladderInfo();
    EXPECT_EQ(std::tie(ladder.ladderTimes, ladder.perCoolingTime, ladder.ladderCanBuyTime, ladder.ladderBuyNum),
              std::tuple(0, 40, 2, 1));

    const std::size_t sentBefore = sent.size();
    // Message 30 came with its rival and is answered from the list. Message 31 has no detail yet,
    // so its request is sent.
    ask(message::combat_detail, {{"messageId", 30}});
    EXPECT_EQ(sent.size(), sentBefore);
    ask(message::combat_detail, {{"messageId", 31}});
    EXPECT_EQ(sent.size(), sentBefore + 1);
    const int answered = answers;
    // The reply is matched by the message id inside it and not by the last request. Since 99 is
    // not in the list, the listener that waits for 31 is not called, and the next reply still
    // fills 31.
    receive(message::combat_detail_back, {{"ravlPlayer", rival(99)}});
    EXPECT_EQ(answers, answered) << "the rival of a message no longer held tells nobody";
    receive(message::combat_detail_back, {{"ravlPlayer", rival(31)}});
    EXPECT_TRUE(mail.RevengeMsgs[1].hasDetail);
}

} // namespace
} // namespace qm
