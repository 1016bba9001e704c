#pragma once

#include "base/BaseNetHandle.h"

namespace qm {

/// The server's unasked word on the daily sign-in.
struct LoginAwardNotice {
    /// Today's reward has been taken.
    bool isAttend = false;

    static LoginAwardNotice read(const Value& data) { return {data.maybe<int>("isAttend") == 1}; }
};

class LoginAwardNetHandle : public BaseNetHandle {
public:
    LoginAwardNetHandle() : BaseNetHandle(NetModule::loginaward::name) {}
};

} // namespace qm
