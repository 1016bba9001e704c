#pragma once

#include "game/data/exchange/ExchangeRecords.h"
#include "util/Numbered.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qm {

/// Futures goods in a reward.
struct FuturesRow {
    std::int64_t id = 0;
    int futureId = 0;
    Amount num = 0;

    /// Throws `ValueError` for a row that is short.
    static FuturesRow read(const Value& row);
};

/// The client's copy of the exchange. The player-data root owns it. A good is named by its position, from 1; what names
/// a good that is not there changes nothing.
class ExchangeMainInfo {
public:
    Amount goldenTicket = 0;
    double sellCounterFeeRate = 0.05;
    /// Empty until the first market reply, which brings the server's holdings with it.
    std::vector<FuturesInfo> FuturesInfos;
    /// The newest first.
    Numbered<std::vector<InvestmentInfo>, kFuturesGoods> InvestmentList;
    Numbered<InvestState, kFuturesGoods> investState;
    std::vector<TranMsgDay> MsgList;
    std::int64_t msgReStartTime = 0; ///< When intelligence can be bought again; 0 or past while it can.
    /// The clock by which the older futures screen counts down to `msgReStartTime`.
    ClockReading mLocalTime = ClockReading::now();
    ExchangeShopInfo ShopInfo;
    std::vector<TransactionInfo> BuyListInfos;
    /// The open orders to sell, which may be cancelled.
    std::vector<TransactionInfo> UndoListInfos;

    /// What the server also keeps: the tickets and the holdings.
    void fields(auto& field) { field("goldenTicket", goldenTicket)("FuturesInfos", FuturesInfos); }

    /// The good at a position of the market, from 1, or null before the market has come or past its end.
    FuturesInfo* good(int position);
    const FuturesInfo* good(int position) const;

    /// Replaces the market and the holdings.
    void init(std::vector<FuturesInfo> futures) { FuturesInfos = std::move(futures); }
    /// Adds the investments that are new, and drops those that the server no longer lists, since it has settled them.
    /// An empty list changes nothing.
    void initInvestmentList(const std::vector<InvestmentEntry>& entries);
    void updata_Invest(int futureId, const NewInvestment& investment);
    /// With no reply: the investment turns into goods. Nothing happens for one that is not in the good's list.
    void finish_Invest(int futureId, std::int64_t investmentId);
    /// With no reply: the investments of a good read the clock in the list's order, as their list counts them down,
    /// until `ticked` answers false; those after it keep their last reading. `ticked` hears those whose second changed.
    void readInvestmentClocks(int futureId, const std::function<bool(const InvestmentInfo&)>& ticked);

    void init_MsgList(std::vector<TranMsgDay> days) { MsgList = std::move(days); }
    void insert_NewMsg(const std::string& day, const TranMsgInfo& message);
    void updata_MsgRestartTime(std::int64_t secondsLeft);

    void init_ExchangeShopInfo(ExchangeShopInfo shop) { ShopInfo = std::move(shop); }
    /// Names each order's good.
    void init_BuyList(std::vector<TransactionInfo> orders);
    void init_UndoList(std::vector<TransactionInfo> orders);
    void remove_UndoList(std::int64_t id);

    void buy_FuturesInfos(int position, Amount num);
    void sell_FuturesInfos(int position, Amount num) { buy_FuturesInfos(position, -num); }
    /// Adds the rows to the holdings, or with `add` false sets the holdings to them.
    void cacheFugures(const std::vector<FuturesRow>& rows, bool add);

private:
    void addInvestment(int futureId, std::int64_t investmentId, const InvestmentInfo& investment);
};

} // namespace qm
