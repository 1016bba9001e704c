/*
 * Plays the server for the gift box handlers and checks what their replies leave in the static
 * tables and in the shared player state. The fixture seeds the tables and registers the handlers,
 * so that a test can deliver a box list and then open boxes through it. A list has to arrive
 * before a box is opened, because a paid opening takes its box out of the held list and a flag
 * follows that list.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/giftbox/GiftBoxMainInfo.h"
#include "game/data/home/HomeInfo.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

namespace giftbox = NetModule::giftbox;

class GiftBoxHandlerTest : public FrameTest {
protected:
    GiftBoxHandlerTest() {
        putSampleTables(NativeDbManager::fun_Instance().data);
        // The list in the first test renames this bag. The other values here, type 3, gold 500 and
        // the props text, appear in no reply, so they show what a merge keeps.
        NativeDbManager::fun_Instance().data.GiftBagData.put(
            {.sysId = 6001, .name = "旧名", .type = 3, .gold = 500, .props = "1001,2"});
        addGameHandlers(NetHandleManager::fun_Instance());
    }

    void open(int box, const Value& reply) {
        // The request must come before the reply: the reply does not name its box, so the handler
        // can only know it from this request.
        BaseLogic::fun_BlockRequest(giftbox::used, {{"playerGiftBoxId", box}}, {&listener, [] {}});
        receive(giftbox::used_back, reply);
    }

    Owner listener;
};

TEST_F(GiftBoxHandlerTest, TheListNamesItsBagsAndKeepsWhatTheyHold) {
    receive(giftbox::list_back,
            {{"giftBoxs", Value::parse(R"([[1, 6001, "7月7日送达"], [2, 7300, "7月8日送达"]])")},
             {"giftBoxInfos",
              Value::parse(R"([[6001, "天梯奖励", "task_victory", "每日奖励"], [7300, "贺礼", "welcome", "开张"]])")}});
    const GiftBagRow& ladder = staticData().GiftBagData.at(6001);
    EXPECT_EQ(std::tie(ladder.name, ladder.pic, ladder.description),
              std::tuple("天梯奖励", "task_victory", "每日奖励"));
    EXPECT_EQ(std::tie(ladder.type, ladder.gold, ladder.props), std::tuple(3, 500, "1001,2"));
    EXPECT_EQ(staticData().GiftBagData.at(7300).name, "贺礼");
    ASSERT_EQ(giftBoxMainInfo().giftBoxs.size(), 2U);
    EXPECT_EQ(giftBoxMainInfo().giftBoxs[1].text, "7月8日送达");
    EXPECT_TRUE(player().HomePlayer->hasGift);

    // A list without its bags' looks is a list all the same.
    receive(giftbox::list_back, {{"giftBoxs", Value::parse(R"([[1, 6001, "7月7日送达"]])")}});
    // The second list replaces the first rather than adding to it, so two boxes become one.
    EXPECT_EQ(giftBoxMainInfo().giftBoxs.size(), 1U);
}

TEST_F(GiftBoxHandlerTest, AnOpenedBoxIsBookedAndTheFlagGoesWithTheLast) {
    receive(giftbox::list_back, {{"giftBoxs", Value::parse(R"([[1, 6001, ""], [2, 6001, ""]])")}});
    userInfo().gold = 100;
    // A refusal with a code pays nothing and keeps the box, so box 1 can be opened again below.
    open(1, {{"description", "找不到这个礼盒"}, {"code", 101}});
    EXPECT_EQ(userInfo().gold, 100);
    EXPECT_EQ(giftBoxMainInfo().giftBoxs.size(), 2U);

    // The 500 is added to the 100 held and gives 600. Box 2 is still there, so the flag stays up
    // until that one is opened too.
    open(1, {{"gold", 500}});
    EXPECT_EQ(userInfo().gold, 600);
    EXPECT_TRUE(player().HomePlayer->hasGift);
    open(2, {{"gold", 500}});
    EXPECT_TRUE(giftBoxMainInfo().giftBoxs.empty());
    EXPECT_FALSE(player().HomePlayer->hasGift);
}

} // namespace
} // namespace qm
