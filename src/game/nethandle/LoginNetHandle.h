#pragma once

#include "frame/base/BaseNetHandle.h"

#include <string>

namespace qm {

namespace NetModule::login {

struct GameLoginReply {
    std::string sessionId;
    /// The address of the message server.
    std::string chatIp;
    int chatPort = 0;
    /// The whole reply, from which the player's records are made.
    Value records;

    static GameLoginReply read(const Value& data);
};

} // namespace NetModule::login

/// Takes the game server's session, and fills the player's records from its login reply.
class LoginNetHandle : public BaseNetHandle {
public:
    LoginNetHandle() : BaseNetHandle(NetModule::login::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
