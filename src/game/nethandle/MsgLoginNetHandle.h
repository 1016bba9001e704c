#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Takes the message server's session, and the chat that the player missed.
class MsgLoginNetHandle : public BaseNetHandle {
public:
    MsgLoginNetHandle() : BaseNetHandle(NetModule::msglogin::name, zq::connection::message) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
