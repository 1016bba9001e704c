#pragma once

#include "base/BaseNetHandle.h"

namespace qm {

/// Carries the login scene's requests to the account server.
class AccountNetHandle : public BaseNetHandle {
public:
    AccountNetHandle() : BaseNetHandle(NetModule::account::name, zq::connection::login) {}
};

} // namespace qm
