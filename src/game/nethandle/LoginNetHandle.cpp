#include "game/nethandle/LoginNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "platform/zq/InstructionControl.h"

namespace qm {

GameLoginReply GameLoginReply::read(const Value& data) {
    return {.sessionId = data.require<std::string>("sessionId"),
            .chatIp = data.require<std::string>("chatIp"),
            .chatPort = data.require<int>("chatPort"),
            .records = data};
}

void LoginNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action != NetModule::login::login_back)
        return;
    const auto& login = reply.as<GameLoginReply>();
    player().fun_ParseLoginData(login.records);
    zq::InstructionControl::fun_Instance().initSession(zq::connection::logic, login.sessionId);
}

} // namespace qm
