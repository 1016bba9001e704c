#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/message/MessageMainInfo.h"
#include "game/logic/MessageLogic.h"
#include "tests/support/FrameTest.h"

namespace qm {
namespace {

/// Stands for the heads-up bar's logic: hears the tips and the red dot's redraws.
class HeadsUpBar : public BaseLogic {
public:
    // Registered under the menu's id, the class receives the notifications addressed to the menu.
    static constexpr LOGIC kId = LOGIC::MENU;

    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override {
        if (action == LOGIC_ACTION::PushTips)
            tips.push_back(std::any_cast<std::string>(value));
        else if (action == LOGIC_ACTION::RefreshMenuHasMsg)
            ++redraws;
    }

    std::vector<std::string> tips;
    int redraws = 0;
};

class MailPushTest : public FrameTest {
protected:
    MailPushTest() {
        addGameHandlers(NetHandleManager::fun_Instance());
        LogicSystemManager::fun_Instance().add<MsgPushLogic>();
        LogicSystemManager::fun_Instance().add<HeadsUpBar>();
        // The delayed tip depends on this id: a tag 4 push with the same value waits, one with
        // 100002 does not.
        userInfo().memberId = 100001;
        MessageMainInfo& mail = messageInfo();
        // Both flags start cleared, so that a true one later can only be the work of a push.
        mail.needRefreshFriendmsg = false;
        mail.needRefreshSysmsg = false;
    }

    static void push(int tag, const std::string& val) {
        receive(NetModule::msgPush::to_client, {{"tag", tag}, {"val", val}, {"msg", "提示" + val}});
    }
    static HeadsUpBar& bar() { return logic<HeadsUpBar>(); }
    // The order is friend, revenge, system, each as total and then new; the expected lists below
    // rely on it.
    static std::vector<int> counts() {
        const MessageMainInfo& mail = messageInfo();
        return {mail.friendMsgNum,  mail.friendMsgNew, mail.revengeMsgNum,
                mail.revengeMsgNew, mail.systemMsgNum, mail.systemMsgNew};
    }
};

TEST_F(MailPushTest, EachTagRaisesItsCountsAndTipsAtOnce) {
    push(2, "7");
    EXPECT_EQ(counts(), (std::vector{1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(messageInfo().needRefreshFriendmsg);
    push(3, "1");
    EXPECT_EQ(counts(), (std::vector{1, 1, 0, 0, 0, 0})) << "a tag 3 other than \"0\" only tips";
    EXPECT_FALSE(messageInfo().needRefreshSysmsg);
    // One push with "0" raises the revenge and the system counts together, from 0 to 1 each.
    push(3, "0");
    EXPECT_EQ(counts(), (std::vector{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(messageInfo().needRefreshSysmsg);
    push(4, "100002");
    push(9, "0");
    EXPECT_EQ(counts(), (std::vector{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(bar().tips, (std::vector<std::string>{"提示7", "提示1", "提示0", "提示100002", "提示0"}));
    EXPECT_EQ(bar().redraws, 5);
}

TEST_F(MailPushTest, APushThatNamesThePlayerTipsTenSecondsLater) {
    push(4, "100001");
    EXPECT_EQ(bar().redraws, 1) << "the red dot is redrawn at once";
    // The two waits enclose the ten seconds: no tip after 9.5, one after 10.5.
    wait(9.5);
    EXPECT_TRUE(bar().tips.empty());
    wait(1);
    EXPECT_EQ(bar().tips, std::vector<std::string>{"提示100001"});
    EXPECT_EQ(counts(), (std::vector{0, 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace qm
