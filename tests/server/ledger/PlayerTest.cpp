/*
 * Checks the arithmetic of a player's books: energy that returns with time, stacks of items,
 * heroes turned into fragments, and levels gained by exp. The tests change the player inside a
 * transaction with withPlayer() and read the outcome from the receipt or, once the transaction has
 * ended, from books().
 */
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

using PlayerLedgerTest = ServerTest;

TEST_F(PlayerLedgerTest, EnergyReturnsEveryFiveMinutesUpToItsLimit) {
    const int limit = logIn("rookie", {{"energy", 10}})["account"]["energyLimit"].toInt();
    // Moves the clock on and gives the energy together with the seconds left until the next point.
    // The steps add up, so each expectation starts from the one before.
    const auto after = [&](double seconds) {
        advance(seconds);
        const Value account = books()["account"];
        return Value::row(account["energy"], account["energyTime"]);
    };
    EXPECT_EQ(after(299), Value::row(10, 1));
    EXPECT_EQ(after(1), Value::row(11, 300));
    // 750 seconds are two points and 150 seconds over: 11 becomes 13, and 300 - 150 leaves 150 to
    // wait.
    EXPECT_EQ(after(750), Value::row(13, 150));
    // A day is exactly 288 times 300 seconds, so the wait stays at 150 although the energy stops
    // at the limit.
    EXPECT_EQ(after(86400), Value::row(limit, 150));
    // Energy above the limit is neither cut down nor added to, while the wait goes on counting.
    withPlayer([](Player player) { player.account().energy = 500; });
    EXPECT_EQ(after(600), Value::row(500, 150));
}

TEST_F(PlayerLedgerTest, ReceiptsHoldAmountsAndStacksKeepTheirIds) {
    logIn("rookie", {{"props", {{"1103", 2}}}});
    int id = 0;
    withPlayer([&](Player player) {
        Stack& scrolls = player.bag().of(Bag::Shelf::Props, 1103);
        id = scrolls.id;
        // Refused takes leave the stack untouched, or the take of both scrolls further down would
        // fail.
        EXPECT_THROW(scrolls.take(3), Refusal);
        EXPECT_THROW(scrolls.take(-1), Refusal);
        EXPECT_THROW(player.payGold(-1), Refusal);
        EXPECT_THROW(player.bag().byId(Bag::Shelf::Equips, id), Refusal);
        scrolls.take(2);
    });
    const Value emptied = books();
    // A stack at zero is left out of what the client sees, but it is not forgotten: the next grant
    // of 1103 returns under the same id.
    EXPECT_THAT(emptied["props"].items(), testing::Not(testing::Contains(Value::row(id, 1103, 0))));
    withPlayer([&](Player player) {
        player.grant({.props = {{1103, 4}}});
        // The receipt names the 1 that was added, while totals() gives the 4 + 1 = 5 now held.
        // Equipment fragments arrive among the equips, with their amount in the fourth column.
        const Receipt receipt = player.grant({.props = {{1103, 1}}, .equipFragments = {{2205, 3}}});
        EXPECT_EQ(receipt.props, Value::row(Value::row(id, 1103, 1)));
        EXPECT_EQ(player.totals(receipt)["props"], Value::row(Value::row(id, 1103, 5)));
        EXPECT_EQ(receipt.equips.column(1).column(4), 3);
    });
}

TEST_F(PlayerLedgerTest, AHeroOwnedInAnyFormComesAsFragments) {
    logIn("veteran");
    // The fragments for one spare copy depend on the star of that very card.
    const auto split = [&](int cardId) { return data().CardTypeData.at(data().CardData.at(cardId).star).starSplitNum; };
    withPlayer([&](Player player) {
        const Receipt advanced = player.grant({.cards = {{10001, 1}}});
        EXPECT_TRUE(advanced.cards.empty());
        EXPECT_EQ(advanced.fragments.column(1).column(3), split(10001));

        // Of three copies the first becomes the hero and the other two become fragments. This
        // needs a hero whom the veteran does not own yet.
        const Receipt thrice = player.grant({.cards = {{10091, 3}}});
        EXPECT_EQ(thrice.cards.size(), 1);
        EXPECT_EQ(thrice.fragments.column(1).column(3), 2 * split(10091));
    });
}

TEST_F(PlayerLedgerTest, ExpClimbsLevelsAndReturnsTheirEnergy) {
    logIn("rookie", {{"level", 3}, {"energy", 0}});
    const PlayerLevelRow& third = data().PlayerLevelData.at(3);
    const PlayerLevelRow& fourth = data().PlayerLevelData.at(4);
    // Exp for levels 3 and 4 plus 1 climbs two levels at once and leaves 1 over at level 5. Each
    // level passed returns its own energy, which adds up from 0.
    withPlayer([&](Player player) { player.grant({.exp = third.expNeed + fourth.expNeed + 1}); });
    const Value account = books()["account"];
    EXPECT_EQ(Value::row(account["level"], account["exp"], account["energy"], account["energyLimit"]),
              Value::row(5, 1, third.levelUpRevert + fourth.levelUpRevert, data().PlayerLevelData.at(5).staminaLimit));
}

} // namespace
} // namespace qm::server
