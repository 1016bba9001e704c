#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Stores the encounter's replies in `ShakeInfo`: the main data whole, the balance and counts of a refill, and a team
/// only once the server has taken it. A result that carries a fight empties the record, since the server's counts
/// moved; the settle of a replayed fight stores nothing.
class EncounterNetHandle : public BaseNetHandle {
public:
    EncounterNetHandle() : BaseNetHandle(NetModule::shake::name) {}

protected:
    /// `main` is answered from the record while it holds the server's copy.
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
