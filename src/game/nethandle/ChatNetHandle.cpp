#include "game/nethandle/ChatNetHandle.h"

#include "game/data/ChatMessage.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"

namespace qm {

void ChatNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action == NetModule::chat::receive) {
        ChatMessage& message = reply.as<ChatMessage>();
        if (message.content.empty())
            return reply.stop();
        player().fun_ParseChatMessage(message);
    } else if (action == NetModule::chat::company_update_inform) {
        userInfo().companyId = reply.as<CompanyUpdateInform>().companyId;
    }
}

} // namespace qm
