#pragma once

#include "frame/base/BaseNetHandle.h"
#include "rules/NetModule.h"

namespace qm {

/// Stores the shop's goods lists and what its purchases brought.
class StoreNetHandle : public BaseNetHandle {
public:
    StoreNetHandle() : BaseNetHandle(NetModule::store::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
