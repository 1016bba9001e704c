#pragma once

#include "frame/base/BaseNetHandle.h"
#include "rules/NetModule.h"

namespace qm {

/// The `type` of a coin or premium spin.
enum class SpinType { One = 1, Nine = 2 };

/// Books the results of the slot machines and their free spins. It answers the tutorial's spin itself.
class LotteryNetHandle : public BaseNetHandle {
public:
    LotteryNetHandle() : BaseNetHandle(NetModule::lottery::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
