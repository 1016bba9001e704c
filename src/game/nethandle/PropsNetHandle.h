#pragma once

#include "base/BaseNetHandle.h"

namespace qm {

/// What the callback learns of the use of one prop.
struct PropUseReply {
    int playerPropsId = 0; ///< From the request.

    static PropUseReply read(const Value&) { return {}; }
};

/// Stores what using or selling props brought. Their stacks are left to the callbacks.
class PropsNetHandle : public BaseNetHandle {
public:
    PropsNetHandle() : BaseNetHandle(NetModule::props::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
