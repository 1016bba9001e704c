/*
 * Tests the exchange through the client's requests: trading goods for tickets, investing money in
 * goods that arrive later, buying intelligence about prices, and the ticket shop. Most tests read
 * the market first and build their orders from that quote, because an order at any other price is
 * answered with isRefresh 1 and no trade. Time is moved by hand, since prices, stock, investments
 * and daily limits all depend on the clock. The last test mixes these actions at random and
 * compares each market reply with books of its own.
 */
#include "server/ledger/Futures.h"
#include "tests/support/ServerTest.h"

#include <map>
#include <random>
#include <string_view>
#include <tuple>
#include <vector>

namespace qm::server {
namespace {

namespace tran = NetModule::tran;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

using ExchangeModule = ServerTest;

// The figures of one good in a market reply, as the tests need them.
struct Quote {
    Amount price = 0;
    Amount stock = 0;
    // Stays between -3 and 3, as the price test checks.
    int mixed = 0;
    Amount held = 0;
};

Quote quoteOf(const Value& main, int futureId) {
    const Value& row = main["futures"].column(futureId);
    // Columns count from 1, and the row itself is found by the good's number, so a good's id must
    // be its place in the list. Column 5 is passed over because nothing here needs it.
    return {row.column(2).toInt64(), row.column(3).toInt64(), row.column(4).toInt(), row.column(6).toInt64()};
}

// Builds the fields of a buy. The name of the id field is a parameter because a sale sends the
// same number under "id".
Value order(int futureId, Amount price, Amount num, std::string_view good = "futureId") {
    Value fields{{"price", price}, {"num", num}};
    return fields.set(good, futureId);
}

Value sale(int position, Amount price, Amount num) {
    return order(position, price, num, "id");
}

TEST_F(ExchangeModule, OpensAtItsLevelOnly) {
    logIn("rookie");
    EXPECT_TRUE(refuses(tran::main, {}, "15级开启交易所"));
    EXPECT_TRUE(refuses(tran::msg, {}, "交易所"));
}

TEST_F(ExchangeModule, TradesAtTheDealPriceAgainstTicketsStockAndHoldings) {
    logIn("veteran", {{"goldenTicket", 1000}});
    const Value main = call(tran::main);
    EXPECT_EQ(main["goldenTicket"], 1000);
    const Quote wool = quoteOf(main, 1);
    EXPECT_EQ(wool.held, 40);

    // A price that is no longer the deal price is no error: the reply asks the client to refresh,
    // and the tickets stay at 1000.
    EXPECT_EQ(call(tran::buy, order(1, wool.price + 1, 10)), Value({{"isRefresh", 1}, {"goldenTicket", 1000}}));
    // The older dialogs send the average price, which is a real number.
    EXPECT_EQ(call(tran::buy, {{"futureId", 1}, {"price", wool.price + 0.5}, {"num", 1}})["isRefresh"], 1);

    const Value bought = call(tran::buy, order(1, wool.price, 10));
    EXPECT_EQ(bought["isRefresh"], 0);
    EXPECT_EQ(bought["goldenTicket"], 1000 - 10 * wool.price);
    // Prices are at least 1, so 1000 units cost at least 1000 tickets, and fewer are left after
    // the first purchase. The refusal therefore holds at whatever price the good has.
    EXPECT_TRUE(refuses(tran::buy, order(1, wool.price, 1000), "金票不足"));
    EXPECT_TRUE(refuses(tran::buy, order(1, wool.price, 100001)));
    EXPECT_TRUE(refuses(tran::buy, order(1, wool.price, 0)));
    // The market has four goods, numbered from 1, so there is no good 5.
    EXPECT_TRUE(refuses(tran::buy, order(5, wool.price, 1)));

    // Trading is a task of the day.
    EXPECT_THAT(takePushes(NetModule::task::stutas_back),
                testing::Contains(Value{{"taskId", 17}, {"taskParam", 1}, {"taskStatus", 0}}));
    // 40 held at the start and 10 bought make 50, so 51 is one too many and 50 sells everything.
    EXPECT_TRUE(refuses(tran::sell, sale(1, wool.price, 51), "持有的货物不够"));
    // The tickets are 1000 - 10 * price + 50 * price. At a price of 12 that is 1000 - 120 + 600 =
    // 1480, the same as 1000 + 40 * 12.
    EXPECT_EQ(call(tran::sell, sale(1, wool.price, 50))["goldenTicket"], 1000 + 40 * wool.price);
    const Quote after = quoteOf(call(tran::main), 1);
    EXPECT_EQ(after.held, 0);
    // 10 units went out and 50 came in, yet the stock is where it began and not 40 higher: selling
    // does not fill it beyond that level.
    EXPECT_EQ(after.stock, wool.stock);

    // Each order is dealt at once: none is left open to be listed, nor undone.
    EXPECT_EQ(call(tran::buylist, {{"futureId", 1}}), Value({{"data", Value::array()}}));
    EXPECT_TRUE(refuses(tran::undo, {{"id", 1}}, "已经成交"));
}

TEST_F(ExchangeModule, ReadsEveryCountAndIdAsANumberOnly) {
    logIn("veteran", {{"goldenTicket", 100000}, {"money", 1000}});
    const Quote wool = quoteOf(call(tran::main), 1);
    const Value slot = call(tran::shop, {{"isRefresh", 0}})["goods"].column(1);
    // Each entry is a request that would be valid as it stands, with the one field that the loop
    // turns into text. A request with several numbers appears once for each, so that every field
    // is tested alone.
    const std::vector<std::tuple<NetAction, Value, std::string_view>> requests{
        {tran::buy, order(1, wool.price, 1), "futureId"},     {tran::buy, order(1, wool.price, 1), "num"},
        {tran::buy, order(1, wool.price, 1), "price"},        {tran::sell, sale(1, wool.price, 1), "id"},
        {tran::sell, sale(1, wool.price, 1), "num"},          {tran::invest, {{"futureId", 1}, {"num", 1}}, "futureId"},
        {tran::invest, {{"futureId", 1}, {"num", 1}}, "num"}, {tran::buylist, {{"futureId", 1}}, "futureId"},
        {tran::shop, {{"isRefresh", 1}}, "isRefresh"},        {tran::shop_buy, {{"id", slot.column(1)}}, "id"},
    };
    for (const auto& [action, fields, field] : requests) {
        Value asText = fields;
        // dump writes the number as text, 1 as "1" for instance. The value stays right and only
        // its type is wrong, so the refusal must come from the type.
        asText.set(field, fields[field].dump());
        EXPECT_TRUE(refuses(action, asText)) << action.name << " with " << field << " as text";
    }
    // The same requests with numbers go through.
    EXPECT_EQ(call(tran::buy, order(1, wool.price, 1))["isRefresh"], 0);
    EXPECT_TRUE(call(tran::shop_buy, {{"id", slot.column(1)}}).has("goldenTicket"));
}

TEST_F(ExchangeModule, StockRunsOutAndTimeRefillsIt) {
    // Enough tickets for all 5000 units, so that the stock and not the purse sets the limit.
    logIn("veteran", {{"goldenTicket", 10000000}});
    const Quote cereal = quoteOf(call(tran::main), 3);
    EXPECT_EQ(cereal.stock, 5000);
    ASSERT_EQ(call(tran::buy, order(3, cereal.price, 5000))["isRefresh"], 0);
    EXPECT_TRUE(refuses(tran::buy, order(3, cereal.price, 1), "市场上没有这么多货了"));
    advance(20 * kMinute);
    // The stock was bought down to 0, so these 100 are what twenty minutes bring back.
    EXPECT_EQ(quoteOf(call(tran::main), 3).stock, 100);
}

TEST_F(ExchangeModule, PricesMoveInCoarseBoundedStepsTheSameForEveryone) {
    logIn("veteran");
    const Value goods = (*server)->content().settings["exchange"]["goods"];
    std::map<int, Amount> last;
    bool moved = false;
    // Six steps of ten minutes an hour, for 48 hours.
    for (int step = 0; step < 6 * 48; ++step) {
        const Value main = call(tran::main);
        for (int id = 1; id <= 4; ++id) {
            const Quote quote = quoteOf(main, id);
            const Value& good = goods.column(id);
            const int level = good["level"].toInt();
            const int swing = good["swing"].toInt();
            // The price moves within swing of its level but never falls below 1, even where level
            // - swing would.
            EXPECT_GE(quote.price, std::max(1, level - swing));
            EXPECT_LE(quote.price, level + swing);
            EXPECT_GE(quote.mixed, -3);
            EXPECT_LE(quote.mixed, 3);
            if (last.contains(id)) {
                // One step may cover a sixth of the whole range of 2 * swing, rounded up, and 1
                // more for the rounding of the prices. For a swing of 10 that is (20 + 5) / 6 + 1
                // = 5 in whole numbers.
                EXPECT_LE(std::abs(quote.price - last[id]), (2 * swing + 5) / 6 + 1);
                moved = moved || quote.price != last[id];
            }
            last[id] = quote.price;
        }
        advance(10 * kMinute);
    }
    // A price that never changed would meet every bound above, so movement is checked separately.
    EXPECT_TRUE(moved);

    // Within a step the price holds, and another player of the zone sees the same.
    const Value mine = call(tran::main);
    advance(30);
    logIn("veteran");
    EXPECT_EQ(call(tran::main)["futures"], mine["futures"]);
}

TEST_F(ExchangeModule, InvestmentsChargeWithinTheLimitAndMatureOnce) {
    logIn("veteran", {{"money", 1000}});
    const Value invested = call(tran::invest, {{"futureId", 2}, {"num", 3}});
    EXPECT_EQ(invested["money"], 1000 - 3 * 2);
    // endTime and limitTime are seconds still to run, not points in time: thirty minutes until the
    // goods arrive, and ten until this good takes another investment.
    EXPECT_EQ(invested["investmentInfo"]["endTime"], 30 * kMinute);
    EXPECT_EQ(invested["investmentInfo"]["total"], 3);
    EXPECT_EQ(invested["investmentInfo"]["limitTime"], 10 * kMinute);
    EXPECT_TRUE(refuses(tran::invest, {{"futureId", 2}, {"num", 1}}, "要再过10分钟才能投资"));
    // Good 3 has had no investment today, so neither the ten minutes nor an earlier amount counts
    // here: its whole limit of 50 is open, and 51 is over it.
    EXPECT_TRUE(refuses(tran::invest, {{"futureId", 3}, {"num", 51}}, "最多还能投资50个"));

    Value main = call(tran::main);
    EXPECT_EQ(main["investmentList"].size(), 4);
    // Column 1 lists the running investments as id, amount and seconds left, and column 2 the
    // matured amount that is still to be told. The row may point into main, so finish with it
    // before main is assigned again.
    const Value& iron = main["investmentList"].column(2);
    EXPECT_EQ(iron.column(1), Value::array().push(Value::row(invested["investmentId"], 3, 30 * kMinute)));
    EXPECT_EQ(iron.column(2), 0);
    EXPECT_EQ(iron.column(3), 3);
    EXPECT_EQ(iron.column(4), 3);

    // Any request settles it, and the next market reply tells of it once.
    advance(30 * kMinute);
    const Quote quote = quoteOf(call(tran::list), 2);
    // The 3 that matured are already among the goods held, although the list request is not the
    // one that announces them.
    EXPECT_EQ(quote.held, 28);
    EXPECT_EQ(call(tran::sell, sale(2, quote.price, 28))["isRefresh"], 0);
    main = call(tran::main);
    // The goods have been sold by now, but the notice still names all 3: it tells what matured,
    // not what is left.
    EXPECT_EQ(main["investmentList"].column(2).column(2), 3);
    EXPECT_TRUE(main["investmentList"].column(2).column(1).empty());
    EXPECT_EQ(call(tran::main)["investmentList"].column(2).column(2), 0);

    withPlayer([](Player player) { player.account().money = 10; });
    // Each unit costs 2, so 6 would need 12 and are refused, while 5 take exactly the 10 there
    // are.
    EXPECT_TRUE(refuses(tran::invest, {{"futureId", 1}, {"num", 6}}, "黄金不足"));
    EXPECT_EQ(call(tran::invest, {{"futureId", 1}, {"num", 5}})["money"], 0);
}

TEST_F(ExchangeModule, TheDailyLimitOfAGoodComesBackTomorrow) {
    logIn("veteran");
    call(tran::invest, {{"futureId", 4}, {"num", 50}});
    // An hour is well past the ten minutes between investments, so the refusal below is that of
    // the daily limit.
    advance(kHour);
    EXPECT_TRUE(refuses(tran::invest, {{"futureId", 4}, {"num", 1}}, "今天的投资已满"));
    advance(24 * kHour);
    // The total starts again at 1 and does not go on to 51.
    EXPECT_EQ(call(tran::invest, {{"futureId", 4}, {"num", 1}})["investmentInfo"]["total"], 1);
}

TEST_F(ExchangeModule, IntelligenceCostsCoinsRunsOutForTheDayAndComesTrue) {
    logIn("veteran", {{"gold", 9000}});
    // Four messages at 2000 take 8000 of the 9000 coins, and the 1000 left cannot pay for a fifth.
    for (int bought = 1; bought <= 4; ++bought) {
        const Value message = call(tran::msg);
        EXPECT_EQ(message["gold"], 9000 - 2000 * bought);
        const int futuresId = message["futuresId"].toInt();
        const int trend = data().TranMsgData.at(message["msgId"].toInt()).trend;
        // It tells of the move from the next hourly mark to the one after it.
        const int hour = static_cast<int>(kHour);
        const auto now = static_cast<std::int64_t>(server->now());
        // Moves to the next full hour. At 7300 seconds, 7300 % 3600 is 100, so 3500 seconds pass
        // and the clock stands at 10800. Exactly on the hour it moves a whole hour, since the
        // message tells of the next mark and not of the present one.
        advance(static_cast<double>(hour - now % hour));
        const Amount from = quoteOf(call(tran::main), futuresId).price;
        advance(kHour);
        const Amount to = quoteOf(call(tran::main), futuresId).price;
        // The two checks together also cover a trend of 0, which requires an unchanged price.
        EXPECT_EQ(trend > 0, to > from) << message;
        EXPECT_EQ(trend < 0, to < from) << message;
    }
    EXPECT_TRUE(refuses(tran::msg, {}, "金币不足"));

    const Value list = call(tran::msgList)["msgs"];
    ASSERT_GE(list.size(), 1);
    // The four turns can take up to eight hours, and their messages may stand in one row or be
    // split over two, so the messages of both rows are added up.
    EXPECT_EQ(list.column(1).column(2).size() + (list.size() > 1 ? list.column(2).column(2).size() : 0), 4);
    const Value main = call(tran::main);
    EXPECT_EQ(main["msgCount"], 4);
    EXPECT_EQ(main["reStartTime"], 0);
}

TEST_F(ExchangeModule, ContentWithoutIntelligenceOfOneWayStopsTheStart) {
    const auto withoutRising = [](Content& content) {
        // Each row is a copy, so the reversed trend counts only once put has written it back.
        // Afterwards no message of a rising price is left.
        for (TranMsgRow row : content.data.TranMsgData) {
            if (row.trend > 0) {
                row.trend = -row.trend;
                content.data.TranMsgData.put(row);
            }
        }
    };
    // A message has to come true, so a market that can rise needs at least one message that says
    // so. The server checks this as it starts, before any player asks.
    EXPECT_THAT([&] { start(withoutRising); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no intelligence of a rising price")));
}

TEST_F(ExchangeModule, TheShopSellsEachSlotOnceForTicketsAndNoHeroTwice) {
    logIn("veteran", {{"goldenTicket", 100000}, {"money", 60}});
    // Also on the day's first look, when the renewal is due and free.
    EXPECT_TRUE(refuses(tran::shop, {{"isRefresh", -7}}));
    // The first list of the day is free, so the reply carries no money. Asking again with 0 must
    // return the same list.
    const Value shop = call(tran::shop, {{"isRefresh", 0}});
    ASSERT_EQ(shop["goods"].size(), 8);
    EXPECT_FALSE(shop.has("money"));
    EXPECT_EQ(call(tran::shop, {{"isRefresh", 0}})["goods"], shop["goods"]);
    // In a slot, column 1 is its id, 2 the kind, 3 what it sells and 5 the price in tickets. The
    // first slot holds a hero (kind 1) and the last a prop (kind 4).
    const Value hero = shop["goods"].column(1);
    ASSERT_EQ(hero.column(2), 1);
    const Value prop = shop["goods"].column(8);
    ASSERT_EQ(prop.column(2), 4);

    const Value bought = call(tran::shop_buy, {{"id", prop.column(1)}});
    EXPECT_EQ(bought["goldenTicket"], 100000 - prop.column(5).toInt());
    const int propId = prop.column(3).toInt();
    ASSERT_EQ(bought["props"].size(), 1);
    EXPECT_EQ(bought["props"].column(1).column(2), propId);
    EXPECT_TRUE(refuses(tran::shop_buy, {{"id", prop.column(1)}}, "售罄"));

    // A hero that the player has come to own since the list was made is refused, and costs nothing.
    withPlayer([&](Player player) { player.addCard(hero.column(3).toInt()); });
    EXPECT_TRUE(refuses(tran::shop_buy, {{"id", hero.column(1)}}, "你已经拥有这位英雄"));
    EXPECT_EQ(call(tran::main)["goldenTicket"], bought["goldenTicket"]);

    // A renewal is asked for with 1, and with nothing else.
    for (const Value& flag : {Value(2), Value("yes"), Value(-7)})
        EXPECT_TRUE(refuses(tran::shop, {{"isRefresh", flag}})) << flag.dump();
    const Value renewed = call(tran::shop, {{"isRefresh", 1}});
    // The renewal costs 20 of the 60. The next one is refused with 40 left, so its price has gone
    // up.
    EXPECT_EQ(renewed["money"], 40);
    EXPECT_EQ(renewed["shopRefreshCount"], 1);
    EXPECT_NE(renewed["goods"].column(1).column(3), hero.column(3));
    EXPECT_TRUE(refuses(tran::shop_buy, {{"id", prop.column(1)}}, "下架"));
    EXPECT_TRUE(refuses(tran::shop, {{"isRefresh", 1}}, "黄金不足"));
    // The new list's first id is higher than the old list's last, so an id from an outdated screen
    // cannot hit a new slot. It is refused as taken down instead.
    EXPECT_GT(renewed["goods"].column(1).column(1).toInt(), shop["goods"].column(8).column(1).toInt());
}

/// A week of play by three players at random: each one's tickets and goods are what the start and the player's own
/// deeds make of them, and every price stays within its bounds.
TEST_F(ExchangeModule, AWeekOfRandomPlayKeepsEveryonesBooks) {
    const std::vector<std::string> names{"veteran", "rookie", "newcomer"};
    // All three get the same level, which opens the exchange, and enough money and coins to keep
    // playing for the whole week.
    start([&](Content& content) {
        for (const std::string& name : names)
            drive::changeSeed(content, name, {{"nickname", name}, {"level", 20}, {"money", 100000}, {"gold", 100000}});
    });
    const Value goods = (*server)->content().settings["exchange"]["goods"];
    // What the test expects a player to own, worked out from his own deeds and not from the
    // server's figures.
    struct Books {
        Amount tickets = 0;
        std::map<int, Amount> held;
        std::map<int, Amount> maturing;
    };
    std::map<std::string, Books> expected;
    for (const std::string& name : names) {
        logIn(name);
        const Value main = call(tran::main);
        expected[name].tickets = main["goldenTicket"].toInt64();
        for (int id = 1; id <= 4; ++id)
            expected[name].held[id] = quoteOf(main, id).held;
    }

    // A fixed seed repeats the same play on each run, so the turn named in a failure can be
    // reached again. Another standard library may still draw differently, because
    // uniform_int_distribution is not the same everywhere.
    std::mt19937 dice(7);
    const auto roll = [&](int least, int most) { return std::uniform_int_distribution(least, most)(dice); };
    // 672 turns of 1 to 30 minutes, 15.5 on average, come to a little over seven days.
    for (int turn = 0; turn < 7 * 24 * 4; ++turn) {
        const std::string& name = names[static_cast<std::size_t>(roll(0, 2))];
        logIn(name);
        Books& mine = expected[name];
        const int id = roll(1, 4);
        const Value main = call(tran::main);
        for (int good = 1; good <= 4; ++good) {
            // A matured amount is told once, so it must be booked from this very reply and before
            // the comparison below. A further main request whose reply was dropped would leave the
            // books short.
            mine.held[good] += main["investmentList"].column(good).column(2).toInt64();
            const Quote quote = quoteOf(main, good);
            const int level = goods.column(good)["level"].toInt();
            const int swing = goods.column(good)["swing"].toInt();
            ASSERT_GE(quote.price, std::max(1, level - swing));
            ASSERT_LE(quote.price, level + swing);
            ASSERT_EQ(quote.held, mine.held[good]) << name << " turn " << turn;
        }
        ASSERT_EQ(main["goldenTicket"], mine.tickets) << name << " turn " << turn;
        const Quote quote = quoteOf(main, id);
        switch (roll(1, 4)) {
        case 1: {
            const Amount num = roll(1, 40);
            // Random orders may well be refused for lack of tickets, stock or goods. attempt hands
            // such a reply back to be examined, and the play goes on.
            const Value reply = caller->attempt(tran::buy.name, order(id, quote.price, num));
            // Only a completed trade is booked: a moved price answers with isRefresh 1, and a
            // refusal carries a description.
            if (reply["isRefresh"] == 0 && !reply.has("description")) {
                mine.tickets -= quote.price * num;
                mine.held[id] += num;
            }
            break;
        }
        case 2: {
            const Amount num = roll(1, 40);
            const Value reply = caller->attempt(tran::sell.name, sale(id, quote.price, num));
            if (reply["isRefresh"] == 0 && !reply.has("description")) {
                mine.tickets += quote.price * num;
                mine.held[id] -= num;
            }
            break;
        }
        case 3:
            // Nothing is booked here. An investment costs money, which these books do not keep,
            // and its goods are added when a later main reply reports them.
            caller->attempt(tran::invest.name, {{"futureId", id}, {"num", roll(1, 20)}});
            break;
        default:
            // Goods that come from outside the exchange: they are written into the ledger directly
            // and must show in the market like bought ones.
            withPlayer([&](Player player) { player.state<FuturesHoldings>().held[id] += 2; });
            mine.held[id] += 2;
        }
        advance(roll(1, 30) * kMinute);
    }
}

} // namespace
} // namespace qm::server
