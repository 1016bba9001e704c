/*
 * Answers the site request from the player's SiteUrlInfo while its hasData is set; otherwise the
 * request goes out and the reply overwrites the whole record.
 */
#include "game/nethandle/SettingNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/home/SiteUrlInfo.h"

namespace qm {

std::optional<Reply> SettingNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    if (action == NetModule::setting::site && player().SiteUrlInfo->hasData)
        return Reply::held(action);
    return std::nullopt;
}

void SettingNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    if (auto* site = reply.as(NetModule::setting::site_back))
        *player().SiteUrlInfo = *site;
}

} // namespace qm
