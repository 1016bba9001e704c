#pragma once

#include "frame/managers/constants/Container.h"
#include "platform/core/Run.h"
#include "platform/zq/WireMessage.h"

namespace qm {

/// The hub between the reply handlers and the socket client.
class NotifyCenter : public Singleton<NotifyCenter> {
public:
    /// Hands a request (`NET`) to the socket client, or what the host received (`NATIVE`) to the handler of its module.
    /// A message of an unknown module is logged and dropped.
    void fun_Translation(AType kind, const zq::WireMessage& contain) const;
};

} // namespace qm
