#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Stores the counters, the results and the balances after a use of the gold hand.
class GoldHandNetHandle : public BaseNetHandle {
public:
    GoldHandNetHandle() : BaseNetHandle(NetModule::goldHand::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
