#pragma once

#include "rules/ExchangeRules.h"
#include "util/Numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of the exchange, each read from a row of a reply. Deadlines are wall-clock seconds since 1970.

namespace qm {

class Value;
struct TranMsgRow;

/// A reading of the wall clock, which a countdown takes anew at each tick.
struct ClockReading {
    std::int64_t seconds = 0;

    static ClockReading now();
    /// With no reply: the reading of the clock is taken anew. False when the second has not changed since the last one.
    bool update();
};

/// One of the goods on the market, with the player's holding of it.
struct FuturesInfo {
    int futureId = 0; ///< 1 to 4, and its position in the market's list.
    Amount dealPrice = 0;
    Amount stock = 0;
    int mixed = 0; ///< The trend, -3 to 3: its sign is the direction, its size the number of arrows.
    std::int64_t id = 0;
    Amount num = 0;
    double avePrice = 0;
    std::string name{};

    /// The holding; the market's side moves on its own.
    void fields(auto& field) { field("futureId", futureId)("num", num); }

    static FuturesInfo init(const Value& row);
    /// Empty for an id that is no good's.
    std::string icon() const;
};

/// An investment that has not matured.
struct InvestmentInfo {
    std::int64_t investmentId = 0;
    Amount num = 0; ///< The units that it yields.
    std::int64_t endTime = 0;
    /// Its own reading of the clock, which the investment list takes anew at each tick.
    ClockReading mLocalTime{};

    /// From a positional row or a keyed record.
    static InvestmentInfo init(const Value& row);
    /// Seconds from its last reading of the clock to its end.
    std::int64_t remaining() const { return endTime - mLocalTime.seconds; }
};

/// One good's entry of an investment list: its running investments and how investing in it stands.
struct InvestmentEntry {
    std::vector<InvestmentInfo> investments{};
    Amount finishNum = 0;
    Amount inNum = 0;
    Amount totalNum = 0;
    std::int64_t secondsToLimit = 0;

    /// From [investments, finishNum, inNum, totalNum, secondsToLimit], the last two optional.
    static InvestmentEntry read(const Value& entry);
};

/// An investment just made, from the keyed record of the reply.
struct NewInvestment {
    std::int64_t investmentId = 0;
    InvestmentInfo info;
    Amount total = 0;
    std::int64_t limitTime = 0; ///< Seconds until investing in the good opens again.

    static NewInvestment read(const Value& reply);
};

/// How investing in one good stands.
struct InvestState {
    Amount finishNum = 0; ///< Units that finished investments have brought in.
    Amount inNum = 0;
    Amount totalNum = 0;
    std::int64_t limitTime = 0; ///< When investing opens again.
};

/// A piece of market intelligence that the player bought.
struct TranMsgInfo {
    int futuresId = 1;
    int msgId = 1;
    std::string getTime = "00:01";
    const TranMsgRow* msgData = nullptr;

    /// From a positional row or a keyed record.
    static TranMsgInfo init(const Value& row);
};

struct TranMsgDay {
    std::string getDay;
    std::vector<TranMsgInfo> FuturesMsgs{};

    /// From [day, message rows].
    static TranMsgDay read(const Value& entry);
};

/// An open order.
struct TransactionInfo {
    std::int64_t id = 0;
    int futureId = 0;
    Amount price = 0;
    Amount num = 0;
    std::string name{};
    /// For an order to sell: what it settles at.
    Amount retPrice = 0;

    static TransactionInfo init(const Value& row);
    /// An order to sell, [id, futureId, price, num, retPrice].
    static TransactionInfo initUndo(const Value& row);
    Amount sumPrice() const { return price * num; }
    void fill_UndoListData(std::string goodName, Amount settlement) {
        name = std::move(goodName);
        retPrice = settlement;
    }
};

/// A player's position in one good.
struct MyFuturesInfo {
    std::int64_t id = 0;
    int futureId = 0;
    Amount num = 0;
    Amount entrustNum = 0;
    Amount totalMoney = 0;

    /// From [id, futureId, num, entrustNum, totalMoney].
    static MyFuturesInfo init(const Value& row);
    /// The average cost, "%6.2f"; empty while nothing is held.
    std::string avgPrice() const;
};

/// A good's prices over time, as the trend chart shows them.
struct TrendInfo {
    std::string name;
    Amount retPrice = 0;
    Amount tranNum = 0;
    std::optional<MyFuturesInfo> myFuture{};
    Amount upDown = 0;
    Amount startPrice = 0;
    /// The oldest first.
    std::vector<Amount> trendVal{};
};

/// A slot of the exchange's shop.
struct ExchangeGoodsInfo {
    std::int64_t id = 0;
    ExchangeGoodsType type{};
    int goodsId = 0;
    int num = 0;
    Amount price = 0;
    bool soldOut = true;
    double discount = 0;

    /// From the static row of the goods, if it has one.
    int pic = 0;
    int rank = 0;
    std::string name{};

    static ExchangeGoodsInfo init(const Value& row);
};

struct ExchangeShopInfo {
    int currentCur = 1;
    int refreshTime = 12; ///< The hour of the next automatic refresh; 24 and more is tomorrow.
    std::vector<ExchangeGoodsInfo> GoodsInfos{};
    int perCoolingTime = 0;                      ///< Seconds from the reply to that refresh.
    int exchangeRefresh = 0;                     ///< Paid refreshes used.
    std::optional<int> exchangeGetInformation{}; ///< Intelligence bought, once a market reply has told.

    /// With no reply: one second of the cooldown has passed. Its seconds left.
    int coolDown() { return perCoolingTime > 0 ? --perCoolingTime : 0; }

    static ExchangeShopInfo init(const Value& reply);
};

} // namespace qm
