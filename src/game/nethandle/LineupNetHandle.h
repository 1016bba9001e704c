#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Stores a team once the server has accepted it. Setting a busy or unchanged team is answered at once.
class LineupNetHandle : public BaseNetHandle {
public:
    LineupNetHandle() : BaseNetHandle(NetModule::lineup::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
