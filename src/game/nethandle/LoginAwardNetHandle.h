#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Keeps the sign-in record that the server sends unasked, and books a sign-in's reward. A sign-in counts in the
/// record only once the server has paid it.
class LoginAwardNetHandle : public BaseNetHandle {
public:
    LoginAwardNetHandle() : BaseNetHandle(NetModule::loginaward::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
