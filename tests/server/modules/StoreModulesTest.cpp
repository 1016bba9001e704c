/*
 * Plays the store and the lottery from a client's side: a test logs a player in, sends actions
 * with call or refuses, and moves the clock with advance. A purchase names a slot by the id that
 * an earlier list gave, so the list has to be asked for first. Whether a list is renewed or a spin
 * is free depends on the time passed since, which makes the order of calls and advances part of
 * each test.
 */
#include "tests/support/ServerTest.h"

#include <set>

namespace qm::server {
namespace {

namespace store = NetModule::store;
namespace lottery = NetModule::lottery;

constexpr double kHour = 3600;

using StoreModule = ServerTest;
using LotteryModule = ServerTest;

Value slotOf(const Value& list, int shelf) {
    return {{"id", list["goods"].column(shelf).column(1)}};
}

TEST_F(StoreModule, SellsASlotOnceAndOnlyToThoseWhoCanPay) {
    logIn("veteran", {{"money", 0}});
    const Value list = call(store::marketlist);
    EXPECT_TRUE(refuses(store::buycommodity, slotOf(list, 1), "黄金不足"));
    // Only the type of the id is wrong here: the next call buys this same slot with the id as it
    // was received.
    EXPECT_TRUE(refuses(store::buycommodity, {{"id", list["goods"].column(3).column(1).toString()}})) << "as text";
    EXPECT_EQ(call(store::buycommodity, slotOf(list, 3))["gold"], 500000 - list["goods"].column(3).column(5).toInt());
    EXPECT_TRUE(refuses(store::buycommodity, slotOf(list, 3), "售罄"));
    EXPECT_TRUE(refuses(store::marketlist, {{"isRefresh", 1}}, "黄金不足"));
    EXPECT_TRUE(refuses(store::marketlist, {{"isRefresh", "0"}})) << "a renewal as text";
}

TEST_F(StoreModule, RenewsForFreeOnlyWhenTheRefreshHourHasStruck) {
    logIn("veteran");
    const Value morning = call(store::marketlist);
    EXPECT_EQ(call(store::marketlist, {{"isRefresh", 0}}), morning);

    advance(2 * kHour);
    const Value noon = call(store::marketlist, {{"isRefresh", 0}});
    EXPECT_FALSE(noon.has("money"));
    EXPECT_TRUE(refuses(store::buycommodity, slotOf(morning, 3), "下架"));
    advance(23 * kHour);
    EXPECT_EQ(call(store::marketlist), noon);
}

// Each level gets its own day, because a list stays as it is until a refresh hour strikes. The
// level is set before the clock moves, so the list that follows is drawn up for it.
TEST_F(StoreModule, FillsEveryShelfAtEveryLevelAndBuysNothingBackAtAProfit) {
    // Eight weeks pass here; the town's acts have nothing to do with the shelves.
    start([](Content& content) { content.settings.edit("town").set("acts", Value::object()); });
    logIn("veteran");
    for (int level = 4; level <= 60; ++level) {
        withPlayer([&](Player player) { player.account().level = level; });
        advance(24 * kHour);
        const Value goods = call(store::marketlist)["goods"];
        ASSERT_EQ(goods.size(), 8) << level;
        for (const Value& row : goods.items()) {
            const int id = row.column(3).toInt();
            const Amount resale = row.column(2) == 3   ? data().EquipmentData.at(id).price
                                  : row.column(2) == 4 ? data().PropsData.at(id).price
                                                       : 0;
            // Column 5 is the price of the whole stack in column 4: ten pieces that resell at 50
            // must cost more than 500. Rows with a price in column 6 pass unchecked.
            EXPECT_TRUE(row.column(6).toInt() > 0 || row.column(5).toInt() > resale * row.column(4).toInt()) << row;
        }
    }
}

TEST_F(LotteryModule, FreeSpinsComeAtIntervalsAndRunOutUntilTomorrow) {
    logIn("veteran");
    const Value one{{"type", 1}};
    for (int spin = 1; spin <= 5; ++spin) {
        EXPECT_EQ(call(lottery::gold, one)["gold"], 0);
        EXPECT_EQ(call(lottery::gold, one)["gold"], -3000);
        advance(600);
    }
    EXPECT_EQ(call(lottery::main)["goldFree"], 0);
    EXPECT_EQ(call(lottery::gold, one)["gold"], -3000);

    EXPECT_EQ(call(lottery::money, one)["money"], 0);
    // The free spin returns after 46 hours: 45 have passed, the spin still costs 120, and 3600
    // seconds remain. The paid spin does not restart the wait.
    advance(45 * kHour);
    EXPECT_EQ(call(lottery::money, one)["money"], -120);
    const Value offer = call(lottery::main);
    EXPECT_EQ(offer["goldFree"], 5);
    EXPECT_EQ(offer["moneyFreeTime"], 3600);
}

TEST_F(LotteryModule, NinePrizesHoldAHeroWhoIsWholeOnlyTheFirstTime) {
    // The balance of 28800 pays for exactly thirty spins at 960, so the next one must be refused.
    logIn("rookie", {{"money", 960 * 30}});
    for (int spin = 0; spin < 30; ++spin) {
        const Value reply = call(lottery::money, {{"type", 2}});
        ASSERT_EQ(reply["randomList"].size(), 9);
        std::multiset<int> counts;
        for (const Value& prize : reply["randomList"].items()) {
            if (prize.column(1) == 5)
                counts.insert(prize.column(3).toInt());
        }
        EXPECT_FALSE(counts.empty());
        // A count of 1 stands for a whole hero, and each needs its entry in cards. The multiset
        // keeps equal counts apart when one spin holds several.
        EXPECT_EQ(static_cast<int>(counts.count(1)), reply["cards"].size());
    }
    EXPECT_TRUE(refuses(lottery::money, {{"type", 2}}, "黄金不足"));
    EXPECT_TRUE(refuses(lottery::gold, {{"type", "1"}})) << "a spin's type as text";
    EXPECT_TRUE(refuses(lottery::soul, {}, "黄金不足"));
}

} // namespace
} // namespace qm::server
