#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Carries the error reports to the game server.
class LogNetHandle : public BaseNetHandle {
public:
    LogNetHandle() : BaseNetHandle(NetModule::log::name) {}
};

} // namespace qm
