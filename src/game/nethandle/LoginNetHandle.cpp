/*
 * Fills the player's records from the game server's login reply and then opens the logic
 * connection's session with the id it brought. The reply is kept whole beside the fields read from
 * it, because the player's parser works on the full data.
 */
#include "game/nethandle/LoginNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "platform/zq/InstructionControl.h"

namespace qm {

namespace NetModule::login {

GameLoginReply GameLoginReply::read(const Value& data) {
    return {.sessionId = data.require<std::string>("sessionId"),
            .chatIp = data.require<std::string>("chatIp"),
            .chatPort = data.require<int>("chatPort"),
            .records = data};
}

} // namespace NetModule::login

void LoginNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    if (const auto* login = reply.as(NetModule::login::login_back)) {
        player().fun_ParseLoginData(login->records);
        zq::InstructionControl::fun_Instance().initSession(zq::connection::logic, login->sessionId);
    }
}

} // namespace qm
