#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/nethandle/AccountReplies.h"

namespace qm {

/// Carries the login scene's requests to the account server.
class AccountNetHandle : public BaseNetHandle {
public:
    AccountNetHandle() : BaseNetHandle(NetModule::account::name, zq::connection::login) {}

protected:
    void fun_ResponseHandle(NetReply, Reply& reply) override {
        if (auto* login = reply.as(NetModule::account::login_back))
            login->account = reply.request().require<std::string>("token");
    }
};

} // namespace qm
