/*
 * Checks the exchange from its calculations up to its screens and dialogs. The plain tests call
 * the chart's and the count box's functions directly, while the fixture enters as the veteran,
 * opens the exchange and drives it with played commands. Many tests first change the player's
 * gold, goods or investments in memory, then add a dialog to the current screen and compare what
 * it shows with figures worked out from those values. Data must be set before the dialog that
 * shows it is added. Trades and investments travel through the practice server and come back as
 * changed records.
 */
#include "frame/base/BaseLayer.h"
#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/exchange/ExchangeDuelLayer.h"
#include "game/views/layers/exchange/ExchangeEnterSelectLayer.h"
#include "game/views/layers/exchange/ExchangeFuturesLayer.h"
#include "game/views/layers/exchange/dialog/CancellationDialogLayer.h"
#include "game/views/layers/exchange/dialog/ExchangeTrendMsgLayer.h"
#include "game/views/layers/exchange/dialog/TradeDialogLayer.h"
#include "game/views/layers/exchange/dialog/TrendDialogLayer.h"
#include "game/views/layers/exchange/item/FuturesBtn.h"
#include "game/views/layers/exchange/item/OrderListItems.h"
#include "game/views/layers/exchange/item/TrendLineLayer.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/widgets/EditBox.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"
#include "util/LocalTime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

namespace qm {
namespace {

// Points are spread over 445 in width, divided into five slots or into as many as there are prices
// if that is more: three prices stand 89 apart, six stand 445 / 6 apart. Heights count from the
// lowest price. In the first case a unit is 12 high, so 103 lies at 3 * 12 = 36; in the second it
// is 2 high, so 50 lies at (50 - 20) * 2 = 60.
TEST(TrendLine, PlotsPricesOverSlotsFromTheLowest) {
    struct Case {
        std::vector<Amount> prices;
        std::vector<Vec2> points;
        // Places of the lowest and highest price, counted from 1, with 0 for no prices. Among
        // equals the lowest takes the first place and the highest the last: in the second case 20
        // stands at 3 and 4 and gives 3, while 80 stands at 2 and 5 and gives 5.
        int min;
        int max;
    };
    const Case cases[] = {
        {{100, 105, 103}, {{89, 0}, {178, 60}, {267, 36}}, 1, 2},
        {{50, 80, 20, 20, 80, 40},
         {{445.0 / 6, 60}, {890.0 / 6, 120}, {1335.0 / 6, 0}, {1780.0 / 6, 0}, {2225.0 / 6, 120}, {445, 40}},
         3,
         5},
        {{30, 30, 30}, {{89, 0}, {178, 0}, {267, 0}}, 1, 3},
        // Equal prices below 10 have no range: the line lies flat.
        {{4, 4}, {{89, 0}, {178, 0}}, 1, 2},
        {{10}, {{89, 0}}, 1, 1},
        {{}, {}, 0, 0},
    };
    for (const Case& each : cases) {
        const TrendLineLayer::Plot plot = TrendLineLayer::calculate(each.prices);
        // Fatal, since the loop below indexes both lists by the same place.
        ASSERT_EQ(plot.points.size(), each.points.size());
        for (std::size_t place = 0; place < each.points.size(); ++place) {
            EXPECT_NEAR(plot.points[place].x, each.points[place].x, 1e-9) << place;
            EXPECT_NEAR(plot.points[place].y, each.points[place].y, 1e-9) << place;
        }
        EXPECT_EQ(plot.min, each.min);
        EXPECT_EQ(plot.max, each.max);
    }
}

// Text that is no number and numbers below zero come back as 0, while a fraction such as 2.5 stays
// as typed. 100000 is accepted as it is, and 100001 is replaced by 99999.
TEST(TradingPanel, ACountBoxTakesWholeNumbersUpToTheMost) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"100000", "100000"}, {"100001", "99999"}, {"-5", "0"}, {"abc", "0"}, {"2.5", "2.5"}, {"0", "0"}};
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(ExchangeDuelLayer::clampedText(typed), shown) << typed;
}

/// The count box of a dialog.
EditBox& countBox(Node& dialog) {
    // Looks at direct children only and takes the first box. It returns a reference, so a dialog
    // without one ends in an exception instead of a null.
    for (Node* child : dialog.children()) {
        if (auto* box = dynamic_cast<EditBox*>(child))
            return *box;
    }
    throw std::logic_error("no count box");
}

class ExchangeScreens : public GameTest {
protected:
    ExchangeScreens() {
        enterAs("veteran");
        play("open Exchange");
    }

    // Asks the logic for its layer at each call, so after a change of screen it gives the new one.
    // A reference kept from before the change does not follow.
    Node& screen() { return *logic<ExchangeLogic>().layer; }
};

TEST_F(ExchangeScreens, TheChartDrawsAFlatRangeAndTellsTheTutorialWhenClosed) {
    play("expect screen ExchangeUI");
    // No holdings are set here, so there is no average cost to work out and the dialog shows
    // dashes. The three equal prices below 10 also give the chart no range to draw.
    TrendInfo trend{.name = "谷物", .retPrice = 4, .tranNum = 12, .trendVal = {4, 4, 4}};
    screen().add<TrendDialogLayer>(trend).setZOrder(40);
    play("expect text 谷物走势图");
    play("expect text 平均成本:");
    play("expect text --");
    play("wait 1");
    play("shot exchange-chart-flat");
    play("tap 40 300");
    play("expect no text 谷物走势图");
    // The average cost is the money spent over the number held: 50 / 4 = 12.50.
    trend.myFuture = MyFuturesInfo{.num = 4, .totalMoney = 50};
    trend.trendVal = {100, 105, 103};
    screen().add<TrendDialogLayer>(trend).setZOrder(40);
    play("expect text 12.50");
    play("expect text 105");
    play("shot exchange-chart");
}

TEST_F(ExchangeScreens, TheOfferPricesByTheCountAndChecksCoins) {
    play("expect screen ExchangeUI");
    EXPECT_EQ(ExchangeTrendMsgLayer::price(), 2000);
    // One coin short of the price of 2000, the nearest balance that must still be refused.
    userInfo().gold = 1999;
    screen().add<ExchangeTrendMsgLayer>().setZOrder(40);
    play("tap text 打探");
    play("expect text 黄金不足");
}

TEST_F(ExchangeScreens, TheInvestDialogHoldsACountToWhatTheLimitLeaves) {
    play("expect screen ExchangeUI");
    // With 45 already invested, a typed 9 is cut to 5, which puts the limit at 50.
    player().ExchangeMainInfo->investState[1].totalNum = 45;
    screen().add<InvestDialogLayer>().setZOrder(40);
    play("expect text 一个需要");
    play("tap widget EditBox");
    play("type 9");
    play("key enter");
    play("expect text 5");
    play("wait 1");
    play("shot exchange-older-invest-dialog");
    play("tap text 投资 near 取消");
    play("expect account money=4990");
}

TEST_F(ExchangeScreens, TheBuyAndSaleDialogsHoldTheirCountToStockAndHoldings) {
    play("expect screen ExchangeUI");
    FuturesInfo& wool = *player().ExchangeMainInfo->good(1);
    wool.stock = 5;
    wool.num = 7;
    wool.avePrice = 12.5;
    // What is typed, what the box then shows, and the buy dialog's total of the average price times the count.
    const std::tuple<std::string, std::string, std::string> typed[] = {
        {"12", "5", "62.5"}, {"abc", "0", "0"}, {"0.4", "0", "0"}, {"-3", "0", "0"}, {"2.6", "2.6", "37.5"}};
    // The box is read after the enter key has ended the editing. A typed 12 is held to the stock
    // of 5, for a total of 5 * 12.5 = 62.5. A typed 2.6 stays in the box, but the total counts it
    // as 3: 3 * 12.5 = 37.5.
    auto& buying = screen().add<BuyDialogLayer>();
    buying.setZOrder(40);
    for (const auto& [text, shown, total] : typed) {
        play("tap widget EditBox");
        play("type " + text);
        play("key enter");
        EXPECT_EQ(countBox(buying).text(), shown) << text;
        if (total != "0")
            play("expect text " + total);
    }
    // The buy dialog has to go first, or the next tap on an edit box could land in its box instead
    // of the sale's.
    buying.removeFromParent();

    // The sale's box keeps what is typed, digit after digit, held to the holdings. Its total is the average price
    // times the count, and its fee 5 % of that, rounded up.
    auto& selling = screen().add<SellDialogLayer>();
    selling.setZOrder(40);
    play("tap widget EditBox");
    play("type 1");
    EXPECT_EQ(countBox(selling).text(), "1");
    // The 9 is added to the 1 already there, making 19, which is cut to the 7 held before enter is
    // pressed.
    play("type 9");
    EXPECT_EQ(countBox(selling).text(), "7");
    play("key enter");
    EXPECT_EQ(countBox(selling).text(), "7");
    // 7 * 12.5 = 87.5, and 5 % of that is 4.375, which rounds up to a fee of 5.
    play("expect text 87.5");
    play("expect text 5 near 手续费");
}

TEST_F(ExchangeScreens, TheFuturesScreenShowsTheHoldingsThatItsDialogsTrade) {
    play("expect screen ExchangeUI");
    play("open Futures");
    play("expect screen Futures");
    // Each market reply makes the records of the goods anew.
    const auto wool = [] { return player().ExchangeMainInfo->good(1); };
    // The number is copied out before trading, so it stays a fixed base while the records behind
    // it are replaced.
    const Amount held = wool()->num;
    // The dialogs offer the average price, which the market deals at only when it is the deal price.
    const auto trade = [&](std::string_view button, Amount count) {
        wool()->avePrice = static_cast<double>(wool()->dealPrice);
        play("tap text " + std::string(button));
        play("tap widget EditBox");
        play("type " + std::to_string(count));
        play("key enter");
        play("tap text " + std::string(button) + " near 取消");
    };
    // The sum must not be on the screen yet, or finding it after the purchase would prove nothing.
    play("expect no text " + std::to_string(held + 3));
    trade("委托买入", 3);
    play("expect text 购买成功");
    play("expect text " + std::to_string(held + 3));
    play("tap 40 300");
    trade("委托卖出", 7);
    play("expect text 出售成功");
    // Three bought and seven sold leave held + 3 - 7 = held - 4.
    play("expect text " + std::to_string(held - 4));
    play("expect no text " + std::to_string(held + 3));
    EXPECT_EQ(wool()->num, held - 4);

    // The answer to an undo closes the buy dialog, and leaves a sale's.
    auto& futures = dynamic_cast<ExchangeFuturesLayer&>(screen());
    play("tap text 委托卖出");
    futures.remove_Dialog();
    play("expect widget SellDialogLayer");
    play("tap text 取消");
    play("tap text 委托买入");
    futures.remove_Dialog();
    play("expect no widget BuyDialogLayer");
}

TEST_F(ExchangeScreens, TheCancellationListHighlightsItsFirstOrderAndCancelsTheChosenOne) {
    play("expect screen ExchangeUI");
    ExchangeMainInfo& exchange = *player().ExchangeMainInfo;
    std::vector<TransactionInfo> orders;
    // The second number of a row is the goods: 1 is wool and 2 is iron ore, which stands in the
    // third row.
    const Value rows = Value::parse("[[11,1,30,5,29], [12,3,15,8,14], [13,2,50,1,49]]");
    for (const Value& row : rows.items())
        orders.push_back(TransactionInfo::initUndo(row));
    exchange.init_UndoList(orders);
    screen().add<CancellationDialogLayer>().setZOrder(40);
    play("expect text 羊毛");
    play("shot exchange-cancellation");
    EXPECT_EQ(logic<ExchangeLogic>().selectedIndex_Cancellation, 1);
    play("tap text 铁矿");
    // The selection is the place in the list, counted from 1, and not the goods' number: iron ore
    // is goods 2 but gives 3 here.
    EXPECT_EQ(logic<ExchangeLogic>().selectedIndex_Cancellation, 3);
    // The practice server deals every order at once, so it has none to cancel, and refuses.
    play("tap text 撤单");
    play("expect text 这笔委托已经成交，不能撤销");
}

TEST_F(ExchangeScreens, TheOlderRowsShowTheirFiguresAndTrends) {
    play("expect screen ExchangeUI");
    ExchangeMainInfo& exchange = *player().ExchangeMainInfo;
    exchange.investState[2].inNum = 17;
    // A change of -2 is drawn as two downward arrows, one for each step.
    const FuturesInfo falling{
        .futureId = 2, .dealPrice = 61, .stock = 1900, .mixed = -2, .num = 25, .avePrice = 62.5, .name = "铁矿"};
    Node& rows = screen().addAt<Node>(Vec2(30, 120));
    rows.setZOrder(40);
    FuturesListItem& row = rows.add<FuturesListItem>(falling);
    play("expect text 62.50");
    play("expect text 持仓量");
    play("expect picture exchange_ui/down.png #2");
    // Its arrows rise from the line of the prices, 7 points apart.
    std::vector<double> arrows;
    for (const Sprite* sprite : nodesOf<const Sprite>(row))
        if (sprite->shownPicture().ends_with("exchange_ui/down.png"))
            arrows.push_back(row.toLocal(sprite->worldBounds().center()).y);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_NEAR(arrows[0], FuturesListItem::kSize.height / 2, 1e-6);
    EXPECT_NEAR(arrows[1], FuturesListItem::kSize.height / 2 + 7, 1e-6);
    // The same row is set up again in its other mode, where it shows the 17 invested in goods 2
    // instead of the holdings.
    row.init(falling, 1);
    play("expect text 投资量");
    play("expect text 17");

    FuturesBtn& button = rows.addAt<FuturesBtn>(Vec2(0, 100), 2, [](FuturesBtn&) {});
    button.initMixedInfo(-2);
    play("expect text -2");
    // The row shows price times count: 30 * 4 = 120.
    rows.addAt<BuyListItem>(Vec2(200, 100), TransactionInfo{.price = 30, .num = 4});
    play("expect text 120");
    play("wait 1");
    play("shot exchange-older-rows");

    auto& offer = screen().add<ExchangeTrendMsgLayer>();
    offer.setZOrder(50);
    offer.show_TrendMsgResult("铁矿过了这个钟头要涨。");
    play("expect no text 可以获得一份情报哦");
    play("expect text 铁矿过了这个钟头要涨。");
}

TEST_F(ExchangeScreens, ShortBalancesOfferMoreInTheSharedMessageBox) {
    play("expect screen ExchangeUI");
    // Too few coins for a piece of intelligence: the gold hand.
    userInfo().gold = 10;
    play("tap picture exchange_ui/newspaper.png");
    play("tap text 打探");
    play("expect widget DialogLayer");
    play("expect text 金币不足，是否使用炼金术获得金币？");
    play("tap text 确定");
    play("expect widget MidasUILayer");
    play("expect no widget DialogLayer");

    // Too little premium money for an investment: the top-up screen.
    logic<ExchangeLogic>().send_Invest(1, 100000);
    play("expect widget DialogLayer");
    play("expect text 黄金不足，是否前往充值？");
    play("tap text 确定");
    play("expect screen Gold");
}

TEST_F(ExchangeScreens, TheShopsRenewalButtonClicks) {
    play("tap picture exchange_ui/transaction_shop.png");
    play("expect screen ExchangeShop");
    // Each effect played takes the next id, so two probes tell how many played between them.
    const auto probe = [] {
        return static_cast<unsigned>(AudioManager::fun_Instance().fun_playCustomEffect(Effect::NormalCommit));
    };
    const unsigned before = probe();
    ASSERT_NE(before, 0u);
    play("tap text 刷新");
    play("expect text 是否花费20黄金立即刷新？");
    // One step is the button's click and the other is this second probe itself. A silent button
    // would give before + 1.
    EXPECT_EQ(probe(), before + 2);
}

TEST_F(ExchangeScreens, TheWaysToTheOlderScreensOpenNothing) {
    play("expect screen ExchangeUI");
    for (const std::string_view name : {"Futures", "Investment"}) {
        EXPECT_EQ(rootContainer().fun_Show(name), nullptr) << name;
        play("expect screen ExchangeUI");
    }
    screen().add<ExchangeEnterSelectLayer>().setZOrder(40);
    // Neither of these two entrances may leave the exchange. The wait gives a screen time to
    // appear before the check, and the third entrance then shows that the panel does answer taps.
    play("tap picture exchange_ui/invested_btn.png");
    play("tap picture exchange_ui/fm_btn.png");
    play("wait 1");
    play("expect screen ExchangeUI");
    play("tap picture exchange_ui/transactions_btn.png");
    play("expect screen ExchangeShop");
}

TEST_F(ExchangeScreens, InvestmentsEndingInOneSecondMatureOnTicksThatFollowEachOther) {
    play("expect screen ExchangeUI");
    ExchangeMainInfo& exchange = *player().ExchangeMainInfo;
    const Amount held = exchange.good(1)->num;
    // Both investments are of 3 pieces and end at the same second, so any gap between their
    // maturing comes from the list's ticks and not from their times.
    for (const std::int64_t id : {901, 902})
        exchange.InvestmentList[1].insert(
            exchange.InvestmentList[1].begin(),
            {.investmentId = id, .num = 3, .endTime = nowSeconds() + 2, .mLocalTime = ClockReading::now()});
    // The list's tick comes every half second; each investment matures on a tick of its own, one after the other.
    std::vector<int> maturedAt;
    // The limit of 300 frames, five seconds at 60 a second, ends the loop if nothing matures.
    // Otherwise it stops at the second change in the holdings.
    for (int frame = 0; frame < 5 * 60 && maturedAt.size() < 2; ++frame) {
        const Amount before = exchange.good(1)->num;
        game->step();
        if (exchange.good(1)->num != before)
            maturedAt.push_back(frame);
    }
    ASSERT_EQ(maturedAt.size(), 2u);
    EXPECT_EQ(exchange.good(1)->num, held + 6);
    // Half a second is 30 frames, with one frame allowed for rounding. Had both matured on one
    // tick, the holdings would have changed once and the count above would be 1.
    EXPECT_NEAR(maturedAt[1] - maturedAt[0], 30, 1);
    EXPECT_TRUE(exchange.InvestmentList[1].empty());
}

} // namespace
} // namespace qm
