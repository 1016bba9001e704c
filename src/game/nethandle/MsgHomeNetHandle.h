#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Tells the message server of a new nickname.
class MsgHomeNetHandle : public BaseNetHandle {
public:
    MsgHomeNetHandle() : BaseNetHandle(NetModule::msghome::name, zq::connection::message) {}
};

} // namespace qm
