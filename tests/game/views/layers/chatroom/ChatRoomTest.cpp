/*
 * Plays the chat room by scripted steps and checks three places: the texts on screen, the requests
 * in the game's log and the stored data. The fixture enters the game and stops on the CHATROOM
 * screen, so a test begins there. Own messages go through the input line, or straight to the chat
 * logic where the line would get in the way. Messages of the other player are sent with the "as
 * rookie" steps and come back through the list.
 */
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/UserConfigManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/logic/ChatLogic.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

// The checks of the input line and what the list shows. The journeys play the rest.
class ChatRoomTest : public GameTest {
protected:
    ChatRoomTest() {
        enterAs("veteran");
        play("tap picture top_ui/notice_n.png");
        play("expect screen CHATROOM");
        play("wait 1");
    }

    void say(std::string_view text) {
        play("tap widget EditBox");
        play("type " + std::string(text));
        play("tap text 发送");
    }
    /// The fields of the last chat message that went out.
    Value lastChatSent() const {
        // The search runs from the end of the log, so the newest message wins. If none went out,
        // the result is an empty Value, and lookups in it show that in the test.
        constexpr std::string_view kSend = "-> chat.send ";
        for (auto line = game->log().rbegin(); line != game->log().rend(); ++line) {
            if (line->starts_with(kSend))
                return Value::parse(line->substr(kSend.size()));
        }
        return {};
    }
    // The allowance is optional in the saved settings. Until something is stored, a default one
    // counts as the full day's number.
    static int worldMessagesLeft() {
        return UserConfigManager::fun_Instance().Data.worldMessage.value_or(WorldMessageAllowance{}).num;
    }
};

TEST_F(ChatRoomTest, AWorldMessageIsCountedOnlyWhenItGoesOut) {
    // Three blanks count as no content: the hint appears and the allowance stays whole.
    say("\"   \"");
    play("expect text 请输入聊天内容");
    EXPECT_EQ(worldMessagesLeft(), kWorldMessagesPerDay);
    say("第一句");
    play("expect text 第一句");
    EXPECT_EQ(worldMessagesLeft(), kWorldMessagesPerDay - 1);
    // This follows within the ten seconds that the hint names, so it is refused and the count
    // stays at one less than the day's number.
    say("第二句");
    play("expect text 发言间隔太快，请过10秒在发言");
    EXPECT_EQ(worldMessagesLeft(), kWorldMessagesPerDay - 1);
}

TEST_F(ChatRoomTest, APrivateTextIsCutAtItsFirstColonAndOneWithoutAddresseeIsShownWhole) {
    const std::string toMe = "as rookie chat.send tag=1 gameZone=harbour value=" + std::to_string(userInfo().memberId);
    // The cut falls after 海老板, and the second colon stays in the text. The next message has no
    // leading @, so its colon cuts nothing.
    play(toMe + " content=@海老板:十点:码头见");
    play("expect text 十点:码头见");
    play(toMe + " content=没有称呼:也能看见");
    play("expect text 没有称呼:也能看见");
}

TEST_F(ChatRoomTest, ATargetTappedInTheListIsNamedAsTextAndOneHandedOverAsANumber) {
    play("as rookie chat.send tag=4 value=0 gameZone=harbour content=有人吗");
    play("tap text 小帆:");
    say("我在");
    play("expect text 我在");
    const Value tapped = lastChatSent();
    ASSERT_TRUE(tapped["value"].isString()) << tapped.dump();
    const int rookie = tapped["value"].toInt();
    EXPECT_NE(rookie, 0);
    // The target stays on the other channels.
    play("wait 10");
    play("tap picture chatsystemui/sj_t.png");
    say("大家好");
    play("expect text 大家好");
    EXPECT_EQ(lastChatSent()["value"], Value(std::to_string(rookie)));

    // The same target is now handed over as an int, and the message must carry it as a number, not
    // as text.
    logic<ChatLogic>().fun_PrivateChat({rookie, "小帆"});
    say("再说一次");
    play("expect text 再说一次");
    const Value handed = lastChatSent();
    EXPECT_TRUE(handed["value"].isInteger()) << handed.dump();
    EXPECT_EQ(handed["value"].toInt(), rookie);
}

TEST_F(ChatRoomTest, ReopeningOnTheSameChannelShowsWhatArrivedMeanwhile) {
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen MAIN");
    play("as rookie chat.send tag=4 value=0 gameZone=harbour content=你不在的时候");
    play("wait 1");
    play("tap picture top_ui/notice_n.png");
    play("expect screen CHATROOM");
    play("expect text 你不在的时候");
}

TEST_F(ChatRoomTest, TheLoudspeakerAsksFromItsFirstPriceOnAndRefusesBelow) {
    play("tap picture chatsystemui/dlb_t.png");
    // Ten is just enough and nine is one short, so the two values enclose the price.
    userInfo().money = 10;
    say("够了");
    play("expect text 用一个大喇叭");
    userInfo().money = 9;
    logic<ChatLogic>().fun_SendChat(ChatChannel::Loudspeaker, 0, "不够");
    play("expect text 黄金不足");
    EXPECT_EQ(logic<ChatLogic>().mTyphonContent, "不够");
}

TEST_F(ChatRoomTest, AMessageWithoutContentIsDroppedWhole) {
    const std::size_t stored = player().ChatMessageDatas.size();
    // The altered content hits the first message alone. The second arrives with its text, so the
    // store grows by one in all.
    play("alter chat.receive content=\"\"");
    play("as rookie chat.send tag=4 value=0 gameZone=harbour content=听不见");
    play("wait 1");
    EXPECT_EQ(player().ChatMessageDatas.size(), stored);
    play("wait 10");
    play("as rookie chat.send tag=4 value=0 gameZone=harbour content=听得见");
    play("expect text 听得见");
    EXPECT_EQ(player().ChatMessageDatas.size(), stored + 1);
}

} // namespace
} // namespace qm
