/*
 * Checks the exchange: investments held until they mature, goods looked up by position, the shop's
 * countdown and the list of messages. The server's investment lists are merged into what is
 * already held, and finishing an investment moves its amount to the good. Several results depend
 * on the local time of day, so the fixture moves its clock to a wanted hour first.
 */
#include "game/data/exchange/ExchangeMainInfo.h"

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "util/LocalTime.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

std::vector<InvestmentEntry> entries(std::string_view json) {
    std::vector<InvestmentEntry> read;
    const Value list = Value::parse(json);
    for (const Value& entry : list.items())
        read.push_back(InvestmentEntry::read(entry));
    return read;
}

class ExchangeMainInfoTest : public ::testing::Test {
protected:
    void goTo(int hour, int minute, int second) {
        constexpr int kDay = 86400;
        // The clock moves forward only: adding a day before the remainder turns an hour already
        // past into the same hour tomorrow. One second back becomes 86,399 forward.
        clock.advance((hour * 3600 + minute * 60 + second - LocalTime().getTotalSecond() + kDay) % kDay);
    }

    qm::Run run;
    Clock& clock = run.emplace<Clock>(1'700'000'000.0);
    ExchangeMainInfo exchange;
};

TEST_F(ExchangeMainInfoTest, AnInvestmentIsHeldOnceUntilTheServerSettlesIt) {
    goTo(23, 30, 0);
    exchange.FuturesInfos = {{.futureId = 1}, {.futureId = 2, .num = 3}};
    exchange.initInvestmentList(entries(R"([[[],0,0], [[[7,20,3600]],1,20,40,60]])"));
    // Investment 7 is listed again with 9 seconds left, but it is kept once with its first
    // deadline. The empty list that follows removes nothing.
    exchange.initInvestmentList(entries(R"([[[],0,0], [[[7,20,9], [8,5,9]],1,25]])"));
    exchange.initInvestmentList({});
    ASSERT_EQ(exchange.InvestmentList[2].size(), 2u);
    EXPECT_EQ(exchange.InvestmentList[2][1].investmentId, 7);
    EXPECT_EQ(exchange.investState[2].inNum, 25);
    // Deadlines are read on the wall clock, so one past midnight is no trouble.
    EXPECT_EQ(exchange.InvestmentList[2][1].endTime, nowSeconds() + 3605);

    // Settled on the server, it is no longer listed, and must not mature here as well.
    exchange.initInvestmentList(entries(R"([[[],0,0], [[[8,5,9]],0,5]])"));
    ASSERT_EQ(exchange.InvestmentList[2].size(), 1u);
    exchange.finish_Invest(2, 7);
    // Only number 8 is still held, so its 5 are added once to the 3 there; finishing 7, or 8
    // again, adds nothing.
    exchange.finish_Invest(2, 8);
    exchange.finish_Invest(2, 8);
    EXPECT_EQ(exchange.FuturesInfos[1].num, 8);
    EXPECT_TRUE(exchange.InvestmentList[2].empty());
}

TEST_F(ExchangeMainInfoTest, AGoodIsFoundOnlyAtAPositionThatTheMarketHas) {
    EXPECT_EQ(exchange.good(1), nullptr);
    exchange.FuturesInfos = {{.futureId = 1}, {.futureId = 2}};
    // Positions count from 1, so 0 and 3 both lie outside a market of two goods.
    EXPECT_EQ(exchange.good(2)->futureId, 2);
    EXPECT_EQ(exchange.good(0), nullptr);
    EXPECT_EQ(exchange.good(3), nullptr);
    EXPECT_EQ((MyFuturesInfo{.num = 4, .totalMoney = 50}.avgPrice()), " 12.50");
}

TEST_F(ExchangeMainInfoTest, TheShopCountsDownToItsNextRefreshHour) {
    const auto cooling = [&](int hour, int minute, int second) {
        goTo(hour, minute, second);
        return ExchangeShopInfo::init({{"refreshTime", 12}, {"goods", Value::array()}}).perCoolingTime;
    };
    EXPECT_EQ(cooling(11, 30, 15), 29 * 60 + 45);
    // At the refresh hour itself the wait is a full day, not 0.
    EXPECT_EQ(cooling(12, 0, 0), 86400);
    EXPECT_EQ(cooling(13, 5, 0), 22 * 3600 + 55 * 60);
}

TEST_F(ExchangeMainInfoTest, NewIntelligenceGoesInFrontUnderItsDay) {
    exchange.init_MsgList({TranMsgDay::read(Value::parse(R"(["05/01", [[1,4,"09:00"]]])"))});
    exchange.insert_NewMsg("05/01", TranMsgInfo::init({{"msgId", 5}}));
    // A day not yet listed gets an entry of its own in front, while message 5 went ahead of the
    // older one under 05/01.
    exchange.insert_NewMsg("05/02", TranMsgInfo::init({{"msgId", 6}}));
    ASSERT_EQ(exchange.MsgList.size(), 2u);
    EXPECT_EQ(exchange.MsgList[0].FuturesMsgs.at(0).msgId, 6);
    EXPECT_EQ(exchange.MsgList[1].FuturesMsgs.at(0).msgId, 5);
    EXPECT_EQ(exchange.MsgList[1].FuturesMsgs.at(1).getTime, "09:00");
}

} // namespace
} // namespace qm
