/*
 * Handles two pushes of the message server: chat goes to `player()`, a new company id to
 * `userInfo()`, and an empty message stops its reply before being filed.
 */
#include "game/nethandle/ChatNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"

namespace qm {

void ChatNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    if (ChatMessage* message = reply.as(NetModule::chat::receive)) {
        if (message->content.empty())
            return reply.stop();
        player().fun_ParseChatMessage(*message);
    } else if (const auto* inform = reply.as(NetModule::chat::company_update_inform)) {
        userInfo().companyId = inform->companyId;
    }
}

} // namespace qm
