#pragma once

#include "frame/base/BaseNetHandle.h"

#include <string>

namespace qm {

namespace NetModule::sys {

struct ConnectionEvent {
    /// The connection's name.
    std::string server;
    std::string description;

    static ConnectionEvent read(const Value& data) {
        return {data.require<std::string>("server"), data.maybe<std::string>("description").value_or("")};
    }
};

} // namespace NetModule::sys

/// Passes on the socket client's connection events.
class SysNetHandle : public BaseNetHandle {
public:
    SysNetHandle() : BaseNetHandle(NetModule::sys::name) {}
};

} // namespace qm
