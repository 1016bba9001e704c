#pragma once

#include "frame/base/BaseNetHandle.h"

namespace qm {

/// Keeps the boards in `RankingMainInfo` and answers from there: a board once it is held, a detail once it came.
class RankingNetHandle : public BaseNetHandle {
public:
    RankingNetHandle() : BaseNetHandle(NetModule::ranking::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    /// A detail for a board that is no longer held, or for none of its entries, is dropped. One that names another
    /// player than its entry drops both boards, which are asked for again when next shown.
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
