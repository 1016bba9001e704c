#pragma once

#include "base/BaseNetHandle.h"
#include "managers/constants/NetModule.h"
#include "util/Numbers.h"

#include <vector>

namespace qm {

/// The answer to a buy or a sale. `id` and `num` come from the request: the good's position and the count.
struct TradeReply {
    bool moved = false; ///< The market had moved, and nothing was traded.
    Amount goldenTicket = 0;
    int id = 0;
    Amount num = 0;

    static TradeReply read(const Value& data);
};

/// The market, with the units that investments have brought in since the last one.
struct MainReply {
    /// By good, from 1.
    std::vector<Amount> finishNum;

    static MainReply read(const Value& data);
    /// The positions of the goods that matured units, in order.
    std::vector<int> maturedGoods() const;
};

/// Writes the exchange's replies into `ExchangeMainInfo`, the balances, the bag and the cards.
class ExchangeNetHandle : public BaseNetHandle {
public:
    ExchangeNetHandle() : BaseNetHandle(NetModule::tran::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
