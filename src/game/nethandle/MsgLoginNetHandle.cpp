#include "game/nethandle/MsgLoginNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "platform/native/zq/InstructionControl.h"

#include <string>

namespace qm {

void MsgLoginNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action != NetModule::msglogin::login_back && action != NetModule::msglogin::relogin_back)
        return;
    const auto sessionId = reply.data().require<std::string>("sessionId");
    zq::InstructionControl::fun_Instance().initSession(zq::connection::message, sessionId);
    player().messageSessionId = sessionId;
    if (action == NetModule::msglogin::login_back) {
        for (const Value& message : reply.data()["unreadChat"].items())
            player().fun_ParseChatMessage(message);
    }
}

} // namespace qm
