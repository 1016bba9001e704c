#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Keeps the activities that the server lists and the tasks of the four that have them, and books what a claim or a
/// gift code brings. A claim marks its task claimed once the server has paid it.
class ActivityNetHandle : public BaseNetHandle {
public:
    ActivityNetHandle() : BaseNetHandle(NetModule::activity::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
