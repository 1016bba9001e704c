#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Stores the addresses of the web pages, and asks for them only until it has them.
class SettingNetHandle : public BaseNetHandle {
public:
    SettingNetHandle() : BaseNetHandle(NetModule::setting::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
