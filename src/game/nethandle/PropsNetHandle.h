#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Stores what using or selling props brought, and takes what was used or sold out of the bag.
class PropsNetHandle : public BaseNetHandle {
public:
    PropsNetHandle() : BaseNetHandle(NetModule::props::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
