#pragma once

#include "base/BaseNetHandle.h"

#include <string>

namespace qm {

struct ConnectionEvent {
    /// The connection's name.
    std::string server;
    std::string description;

    static ConnectionEvent read(const Value& data) {
        return {data["server"].toString(), data["description"].toString()};
    }
};

/// Passes on the socket client's connection events.
class SysNetHandle : public BaseNetHandle {
public:
    SysNetHandle() : BaseNetHandle(NetModule::sys::name) {}
};

} // namespace qm
