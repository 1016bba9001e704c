#include "game/nethandle/SettingNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/home/SiteUrlInfo.h"

namespace qm {

std::optional<Reply> SettingNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    if (action == NetModule::setting::site && player().SiteUrlInfo->hasData)
        return Reply{};
    return std::nullopt;
}

void SettingNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action == NetModule::setting::site_back)
        *player().SiteUrlInfo = reply.as<SiteUrlInfo>();
}

} // namespace qm
