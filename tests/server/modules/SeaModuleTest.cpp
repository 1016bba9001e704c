/*
 * Plays the sea run: fifteen posts passed in order, a box for each passed post, hired helpers,
 * resets and a market for rare metal. A fight takes two calls. sea::ready fixes the fighters and
 * returns their rows, and sea::result reports what each has left, which the server checks against
 * the fight still open. Wounds and fallen cards carry over to the next fight until a reset. The
 * helpers at the top turn a ready reply into such a report, so a test only picks the winner and
 * the health left.
 */
#include "rules/combat/CombatConstants.h"
#include "server/ledger/Sea.h"
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

namespace sea = NetModule::sea;

// In seconds, the unit advance() takes.
constexpr double kHour = 3600;

using SeaModule = ServerTest;

/// What every fighter of a `ready` reply has left, as the fight screen reports it: [id, hp, energy].
Value leftRows(const Value& battleRows, const std::function<std::int64_t(const Value& row)>& hpOf) {
    Value rows = Value::array();
    for (const Value& row : battleRows.items()) {
        // A hired helper's row has id 0. He is left out here because the report has a field of his
        // own for him.
        if (row.column(1).toInt() != 0)
            rows.push(Value::row(row.column(1), hpOf(row), 400));
    }
    return rows;
}

// Gives every fighter of a side the same health. The helper row of 0 means that none took part; a
// test with a helper overwrites it.
Value outcome(int post, int isWin, const Value& ready, std::int64_t ownHp, std::int64_t rivalHp) {
    return {{"id", post},
            {"isWin", isWin},
            {"cards", leftRows(ready["playerCardList"], [&](const Value&) { return ownHp; })},
            {"helper", Value::row(Value::row(0))},
            {"npccards", leftRows(ready["npcCardList"], [&](const Value&) { return rivalHp; })}};
}

TEST_F(SeaModule, ARunOpensAtPostOneWithFifteenHoldersWhoGrowStronger) {
    logIn("veteran");
    const Value main = call(sea::main);
    ASSERT_EQ(main["main"].size(), 15);
    // A row is the post, its state and its box. State 0 is closed, 1 open and 2 passed; the last
    // number turns 1 when the box can be opened.
    EXPECT_EQ(main["main"].column(1), Value::row(1, 1, 0));
    EXPECT_EQ(main["main"].column(15), Value::row(15, 0, 0));
    // The resets left for the day.
    EXPECT_EQ(main["num"], 2);
    EXPECT_EQ(main["rareMetal"], 0);
    EXPECT_TRUE(refuses(sea::adventure, {{"id", 2}}, "没有开放"));

    const Value first = call(sea::adventure, {{"id", 1}});
    EXPECT_FALSE(first["playerName"].toString().empty());
    // One character stands before the comma.
    EXPECT_EQ(first["playerPicId"].toString().find(','), 1u);
    // The rivals' full health is summed for the first and the last post, and only these two sums
    // are compared.
    withPlayer([&](Player player) {
        const SeaRun& run = player.state<SeaRun>();
        std::int64_t weakest = 0;
        std::int64_t strongest = 0;
        for (const SeaRival& rival : run.posts.front().rivals)
            weakest += rival.health.maxHp;
        for (const SeaRival& rival : run.posts.back().rivals)
            strongest += rival.health.maxHp;
        EXPECT_LT(weakest, strongest);
        // A post is not held by the player who attacks it.
        EXPECT_NE(run.posts.front().holder, player.id());
    });
}

TEST_F(SeaModule, AFightCarriesWoundsAndAWinPassesThePostAndOpensItsBoxOnce) {
    logIn("veteran");
    call(sea::main);
    EXPECT_EQ(call(sea::calccard, {{"ids", "1,2,3"}})["cards"].size(), 3);
    const Value ready = call(sea::ready, {{"id", 1}, {"memberId", 0}, {"positions", "1,2,3"}});
    ASSERT_EQ(ready["playerCardList"].size(), 3);
    ASSERT_GE(ready["npcCardList"].size(), 1);
    EXPECT_EQ(ready["playerCardList"].column(1).size(), 23);
    // Column 3 of a fighter's row is his full health, column 4 what he has now.
    const std::int64_t full = ready["playerCardList"].column(1).column(3).toInt64();

    // A row of a health or energy that no fighter can have left is refused.
    for (const auto& [hp, energy] :
         {std::pair<Value, Value>(-1, 0), {Value(int64_t{1} << 40), 0}, {1, MAX_ENERGY + 1}}) {
        Value rows = leftRows(ready["playerCardList"], [](const Value&) { return 1; });
        // Cuts the report down to the first card with the bad value in it.
        rows = Value::row(Value::row(rows.column(1).column(1), hp, energy));
        EXPECT_TRUE(refuses(sea::result, Value(outcome(1, 0, ready, 1, 1)).set("cards", rows))) << hp << " " << energy;
    }
    for (const auto& [field, text] : {std::pair("id", "1"), {"isWin", "0"}})
        EXPECT_TRUE(refuses(sea::result, Value(outcome(1, 0, ready, 1, 1)).set(field, text))) << field << " as text";
    // A loss keeps the wounds on both sides; what a row claims above what was carried is not believed.
    call(sea::result, outcome(1, 0, ready, full * 10, 1));
    EXPECT_EQ(call(sea::main)["main"].column(1), Value::row(1, 1, 0));
    // The loss left post 1 open, and its rivals go on with the 1 health reported for them.
    const Value wounded = call(sea::adventure, {{"id", 1}});
    for (const Value& rival : wounded["cards"].items())
        EXPECT_EQ(rival.column(3), 1) << rival;
    // A fight can be reported once. This win on the same ready comes after its loss and is
    // refused.
    EXPECT_TRUE(refuses(sea::result, outcome(1, 1, ready, 1, 0), "已经结束"));

    const Value again = call(sea::ready, {{"id", 1}, {"memberId", 0}, {"positions", "1,2,3"}});
    EXPECT_EQ(again["playerCardList"].column(1).column(4), full);
    EXPECT_EQ(again["npcCardList"].column(1).column(4), 1);
    // Won with no health left, so cards 1 to 3 are lost for the rest of the run although the post
    // is passed.
    call(sea::result, outcome(1, 1, again, 0, 0));
    const Value main = call(sea::main);
    EXPECT_EQ(main["main"].column(1), Value::row(1, 2, 1));
    EXPECT_EQ(main["main"].column(2), Value::row(2, 1, 0));
    EXPECT_TRUE(refuses(sea::ready, {{"id", 2}, {"memberId", 0}, {"positions", "1"}}, "阵亡"));
    // The row is the card, its health, its full health and its energy: fallen, with the 400 that
    // was reported.
    EXPECT_EQ(call(sea::helper)["cards"].column(1), Value::row(1, 0, full, 400));

    const Value reward = call(sea::reward, {{"id", 1}});
    EXPECT_EQ(reward["account"]["gold"], 2000);
    EXPECT_EQ(reward["account"]["rareMetal"], 20);
    EXPECT_EQ(reward["props"].size(), 1);
    EXPECT_TRUE(refuses(sea::reward, {{"id", 1}}, "已经打开"));
    // Post 2 is open but not passed, so its box stays shut.
    EXPECT_TRUE(refuses(sea::reward, {{"id", 2}}, "还不能"));
    EXPECT_EQ(call(sea::main)["rareMetal"], 20);
}

TEST_F(SeaModule, ReadyTakesOnlyOwnSeaworthyCardsAndAReadyWithoutResultChangesNothing) {
    logIn("veteran");
    call(sea::main);
    // Among these are no card at all with no helper, the same card twice, and six at once.
    for (const char* positions : {"", "7", "1,1", "1,2,3,4,5,6", "99"})
        EXPECT_TRUE(refuses(sea::ready, {{"id", 1}, {"memberId", 0}, {"positions", positions}})) << positions;
    EXPECT_TRUE(refuses(sea::ready, {{"id", 2}, {"memberId", 0}, {"positions", "1"}}));
    EXPECT_TRUE(refuses(sea::ready, {{"id", "1"}, {"memberId", 0}, {"positions", "1"}})) << "a post as text";
    EXPECT_TRUE(refuses(sea::ready, {{"id", 1}, {"memberId", 0}, {"positions", 1}})) << "the cards as a number";
    const Value ready = call(sea::ready, {{"id", 1}, {"memberId", 0}, {"positions", "4,5"}});
    // A second ready replaces the first. Only card 1 fights now, so the report about cards 4 and 5
    // below does not fit and is refused.
    const Value next = call(sea::ready, {{"id", 1}, {"memberId", 0}, {"positions", "1"}});
    // The first fight was left: its cards may not be reported, and nothing of them changed.
    EXPECT_TRUE(refuses(sea::result, outcome(1, 1, ready, 0, 0)));
    EXPECT_EQ(call(sea::main)["main"].column(1), Value::row(1, 1, 0));
    // The refused report did not end the open fight, which is won here and opens post 2.
    call(sea::result, outcome(1, 1, next, 5, 0));
    EXPECT_EQ(call(sea::main)["main"].column(2), Value::row(2, 1, 0));
}

TEST_F(SeaModule, AHelperIsHiredOnceARunForItsLevelsPriceAndMayFightAlone) {
    logIn("veteran");
    call(sea::main);
    const Value helpers = call(sea::helper)["helper"];
    ASSERT_GE(helpers.size(), 2);
    const Value& chosen = helpers.column(1);
    // Column 3 is the helper's level, which also sets his price; column 9 tells whether he is
    // hired.
    EXPECT_GE(chosen.column(3).toInt(), 20);
    EXPECT_EQ(chosen.column(9), 0);
    EXPECT_TRUE(refuses(sea::ready, {{"id", 1}, {"memberId", chosen.column(1)}, {"positions", ""}}, "没有被雇佣"));

    // Looked up by level in the static data, so the test follows a change of prices. The veteran
    // starts with 500000 gold.
    const Amount price = data().CardLevelData.at(chosen.column(3).toInt()).needGold;
    EXPECT_EQ(call(sea::hire, {{"memberId", chosen.column(1)}})["gold"], 500000 - price);
    EXPECT_TRUE(refuses(sea::hire, {{"memberId", helpers.column(2).column(1)}}, "已经雇佣"));
    const Value after = call(sea::helper)["helper"];
    // Once one is hired the others are no longer offered.
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.column(1).column(9), 1);

    // Without a helper an empty lineup is refused; with one it is enough.
    const Value ready = call(sea::ready, {{"id", 1}, {"memberId", chosen.column(1)}, {"positions", ""}});
    ASSERT_EQ(ready["playerCardList"].size(), 1);
    EXPECT_EQ(ready["playerCardList"].column(1).column(1), 0);
    // The helper's row has id 0, so outcome() leaves the cards empty. His state is added by hand,
    // under his member id.
    Value fields = outcome(1, 0, ready, 0, 1);
    fields.set("helper", Value::row(Value::row(chosen.column(1), 0, 200)));
    call(sea::result, fields);
    // Column 6 is the health he has left. At 0 he cannot be sent out again.
    EXPECT_EQ(call(sea::helper)["helper"].column(1).column(6), 0);
    EXPECT_TRUE(refuses(sea::ready, {{"id", 1}, {"memberId", chosen.column(1)}, {"positions", ""}}, "阵亡"));
}

TEST_F(SeaModule, AResetHealsEveryoneOpensPostOneAndOffersHelpersAgainTwiceADay) {
    logIn("veteran");
    call(sea::main);
    const Value helpers = call(sea::helper)["helper"];
    call(sea::hire, {{"memberId", helpers.column(1).column(1)}});
    const Value ready = call(sea::ready, {{"id", 1}, {"memberId", 0}, {"positions", "1,2"}});
    // Post 1 is won and both cards fall, so the reset has something to heal and to close.
    call(sea::result, outcome(1, 1, ready, 0, 0));
    call(sea::ready, {{"id", 2}, {"memberId", 0}, {"positions", "3"}});

    // The reply is empty. The healed cards and the new helpers arrive as a push.
    EXPECT_EQ(call(sea::reset), Value::object());
    const std::vector<Value> pushes = takePushes(sea::helper_back);
    ASSERT_EQ(pushes.size(), 1u);
    for (const Value& card : pushes[0]["cards"].items())
        EXPECT_EQ(card.column(2), card.column(3)) << card;
    EXPECT_GE(pushes[0]["cards"].size(), 2);
    EXPECT_GE(pushes[0]["helper"].size(), 2);
    for (const Value& helper : pushes[0]["helper"].items())
        EXPECT_EQ(helper.column(9), 0);
    const Value main = call(sea::main);
    EXPECT_EQ(main["num"], 1);
    EXPECT_EQ(main["main"].column(1), Value::row(1, 1, 0));
    EXPECT_EQ(main["main"].column(2), Value::row(2, 0, 0));
    EXPECT_TRUE(refuses(sea::result, outcome(2, 1, ready, 0, 0)));

    call(sea::reset);
    EXPECT_TRUE(refuses(sea::reset, {}, "用完"));
    EXPECT_EQ(call(sea::main)["num"], 0);
    // A day later both resets are back.
    advance(24 * kHour);
    EXPECT_EQ(call(sea::main)["num"], 2);
}

TEST_F(SeaModule, TheMarketRenewsAtItsHoursSellsForRareMetalAndChargesForARenewal) {
    logIn("veteran", {{"money", 30}});
    const Value list = call(sea::marketlist);
    ASSERT_EQ(list["goods"].size(), 8);
    // The hour of the next renewal, 9 or 21.
    const int hour = list["refreshTime"].toInt();
    EXPECT_TRUE(hour == 9 || hour == 21) << hour;
    for (const Value& row : list["goods"].items()) {
        EXPECT_GE(row.column(2).toInt(), 2);
        EXPECT_LE(row.column(2).toInt(), 5);
        EXPECT_GT(row.column(5).toInt(), 0);
    }
    // If the cheapest is out of reach then so are the rest, and the 1000 given below will do for
    // it.
    const Value cheapest =
        *std::ranges::min_element(list["goods"].items(), {}, [](const Value& row) { return row.column(5).toInt(); });
    EXPECT_TRUE(refuses(sea::buycommodity, {{"id", cheapest.column(1)}}, "稀有金属不足"));
    withPlayer([](Player player) { player.state<SeaRun>().rareMetal = 1000; });
    const Value bought = call(sea::buycommodity, {{"id", cheapest.column(1)}});
    EXPECT_EQ(bought["rareMetal"], 1000 - cheapest.column(5).toInt());
    // One purchase lands in exactly one of the three lists.
    EXPECT_EQ(bought["fragments"].size() + bought["equips"].size() + bought["props"].size(), 1);
    EXPECT_TRUE(refuses(sea::buycommodity, {{"id", cheapest.column(1)}}, "售罄"));
    // An isRefresh of 0 reads the same list as leaving it out, and reading renews nothing.
    EXPECT_EQ(call(sea::marketlist, {{"isRefresh", 0}}), call(sea::marketlist));

    const Value paid = call(sea::marketlist, {{"isRefresh", 1}});
    // The renewal cost 20 of the 30, and the 10 left do not pay for another.
    EXPECT_EQ(paid["money"], 10);
    EXPECT_EQ(paid["shopRefreshCount"], 1);
    EXPECT_NE(paid["goods"], list["goods"]);
    EXPECT_TRUE(refuses(sea::marketlist, {{"isRefresh", 1}}, "不足"));

    // The renewal hours lie twelve hours apart, so this step passes one of them whatever the hour
    // is now. The list was due anyway: the request takes none of the 10 left, and the count stays
    // at 1.
    advance(12 * kHour);
    const Value renewed = call(sea::marketlist, {{"isRefresh", 1}});
    EXPECT_EQ(renewed["shopRefreshCount"], 1) << "a due renewal is free";
    EXPECT_NE(renewed["goods"], paid["goods"]);
}

// The level holds for the market as well as for the run, so the shop cannot be reached around it.
TEST_F(SeaModule, IsClosedBelowItsLevel) {
    logIn("rookie");
    EXPECT_TRUE(refuses(sea::main));
    EXPECT_TRUE(refuses(sea::marketlist));
}

} // namespace
} // namespace qm::server
