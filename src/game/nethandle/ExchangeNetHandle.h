#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/exchange/ExchangeRecords.h"
#include "rules/BagRows.h"
#include "rules/CardRecord.h"
#include "rules/NetModule.h"
#include "util/Numbers.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

namespace NetModule::tran {

/// The answer to a buy or a sale. `id` and `num` come from the request: the good's position and the count.
struct TradeReply {
    bool moved = false; ///< The market had moved, and nothing was traded.
    std::optional<Amount> goldenTicket;
    int id = 0;
    Amount num = 0;

    static TradeReply read(const Value& data);
};

/// The four goods' running investments, with the units that investments have brought in since the last market reply.
struct InvestmentsReply {
    std::vector<InvestmentEntry> entries;

    static InvestmentsReply read(const Value& data);
    /// The positions of the goods that matured units, in order.
    std::vector<int> maturedGoods() const;
    Amount finishNum(int futureId) const;
};

/// The market, the holdings, the investments and the day's counts.
struct MainReply {
    Amount goldenTicket = 0;
    std::vector<FuturesInfo> futures;
    InvestmentsReply investments;
    int shopRefreshCount = 0;
    int msgCount = 0;
    std::int64_t reStartTime = 0;

    static MainReply read(const Value& data);
};

} // namespace NetModule::tran

/// Writes the exchange's replies into `ExchangeMainInfo`, the balances, the bag and the cards.
class ExchangeNetHandle : public BaseNetHandle {
public:
    ExchangeNetHandle() : BaseNetHandle(NetModule::tran::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
