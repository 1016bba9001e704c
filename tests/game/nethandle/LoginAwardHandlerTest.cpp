/*
 * Checks the record of daily sign-ins and the gold that a sign-in pays, with the test answering as
 * the server. A record reply fills the player's reward info, and a paid sign-in then updates that
 * info on the client. Hence a test first delivers a record and only then signs in or sends a
 * malformed one.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

namespace loginaward = NetModule::loginaward;

class LoginAwardHandlerTest : public FrameTest {
protected:
    LoginAwardHandlerTest() {
        putSampleTables(NativeDbManager::fun_Instance().data);
        addGameHandlers(NetHandleManager::fun_Instance());
    }

    void signIn(const Value& reply) {
        // The handler gets its reply only after the request has been made, as in a real exchange;
        // the empty callback is there because the tests look at the state instead.
        BaseLogic::fun_BlockRequest(loginaward::attendance, {}, {&listener, [] {}});
        receive(loginaward::attendance_back, reply);
    }

    Owner listener;
};

TEST_F(LoginAwardHandlerTest, ASignInCountsInTheRecordOnceItIsPaid) {
    receive(loginaward::loginawarditem_back, {{"isAttend", 0}, {"attendCount", 6}, {"type", 1}, {"dayCount", 7}});
    ASSERT_TRUE(player().loginRewardInfo);
    EXPECT_EQ(std::tie(player().loginRewardInfo->isAttend, player().loginRewardInfo->attendCount,
                       player().loginRewardInfo->dayCount),
              std::tuple(false, 6, 7));

    userInfo().gold = 100;
    // The gold is an amount to add, 100 + 2000 = 2100, and not a new balance. The reply has no
    // count, so the client itself raises it from 6 to 7 and marks the day as attended.
    signIn({{"gold", 2000}});
    EXPECT_EQ(userInfo().gold, 2100);
    EXPECT_EQ(std::tie(player().loginRewardInfo->isAttend, player().loginRewardInfo->attendCount), std::tuple(true, 7));

    // A refusal pays and counts nothing.
    signIn({{"description", "今天已经签到过了"}, {"code", 101}});
    EXPECT_EQ(userInfo().gold, 2100);
    EXPECT_EQ(player().loginRewardInfo->attendCount, 7);
}

TEST_F(LoginAwardHandlerTest, AMalformedRecordReplacesNothing) {
    // This is the record that has to survive. It has no type and is still accepted, so the missing
    // type is not what gets the records below refused.
    receive(loginaward::loginawarditem_back, {{"isAttend", 1}, {"attendCount", 2}, {"dayCount", 7}});
    // Each day of the cycle is a cell of the window: a cycle is a month at most.
    for (const Value& malformed : {Value{{"isAttend", 0}, {"attendCount", "many"}, {"dayCount", 7}},
                                   Value{{"isAttend", 0}, {"attendCount", 3}, {"dayCount", 32}},
                                   Value{{"isAttend", 0}, {"attendCount", 3}, {"dayCount", -1}}}) {
        // Each of these records has one bad value beside good ones. The count must stay 2 and not
        // become 3, so nothing is stored before the whole record has been checked.
        receive(loginaward::loginawarditem_back, malformed);
        EXPECT_EQ(player().loginRewardInfo->attendCount, 2) << malformed.dump();
        EXPECT_FALSE(takeProblems().empty()) << malformed.dump();
    }
}

} // namespace
} // namespace qm
