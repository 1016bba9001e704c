#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/home/SiteUrlInfo.h"

namespace qm {

namespace NetModule::setting {

struct SiteReply : ReadAs<SiteReply, SiteUrlInfo> {};

} // namespace NetModule::setting

/// Stores the addresses of the web pages, and asks for them only until it has them.
class SettingNetHandle : public BaseNetHandle {
public:
    SettingNetHandle() : BaseNetHandle(NetModule::setting::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
