/*
 * Checks what the loudspeaker's reply changes: the balance is stored from a reply that holds
 * nothing else, and the count of props left is taken over when the reply brings it. The fixture
 * gives the player 120 money and two loudspeakers, and both replies then run through the same
 * request.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

namespace typhon = NetModule::typhon;

/// The loudspeaker's handler, with the test as its server.
class TyphonHandlerTest : public FrameTest {
protected:
    TyphonHandlerTest() {
        StaticData& data = NativeDbManager::fun_Instance().data;
        putSampleTables(data);
        data.PropsData.put({.sysId = 1071, .name = "大喇叭", .pic = 1071});
        addGameHandlers(NetHandleManager::fun_Instance());
        userInfo().money = 120;
        // The entry's id 5 differs from its prop id 1071. The later reply names both, so it meets
        // this very entry.
        bagMainInfo().cachePropos({{.id = 5, .propsId = 1071, .num = 2}}, false);
    }

    void loudspeaker(const Value& reply) {
        BaseLogic::fun_BlockRequest(typhon::typhon, {{"content", "开张"}, {"messageSession", "s"}}, {&listener, [] {}});
        receive(typhon::typhon_back, reply);
    }

    Owner listener;
};

TEST_F(TyphonHandlerTest, TheBalanceIsStoredWithOrWithoutTheLoudspeakersLeft) {
    // Without props in the reply the bag must stay as it is, with two loudspeakers, while the
    // money goes from 120 to 100.
    loudspeaker({{"money", 100}});
    EXPECT_EQ(userInfo().money, 100) << "a reply of the balance alone";
    ASSERT_NE(bagMainInfo().getSamePropById(1071), nullptr);
    EXPECT_EQ(bagMainInfo().getSamePropById(1071)->num, 2);

    // The row's last number is what is left, 1. Adding it to the two in the bag would give 3.
    loudspeaker({{"money", 100}, {"props", Value::row(Value::row(5, 1071, 1))}});
    EXPECT_EQ(bagMainInfo().getSamePropById(1071)->num, 1);
    EXPECT_TRUE(takeProblems().empty());
}

} // namespace
} // namespace qm
