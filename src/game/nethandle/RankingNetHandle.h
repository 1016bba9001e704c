#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/ranking/RankingMainInfo.h"

#include <optional>

namespace qm {

namespace NetModule::ranking {

/// One player's detail, with the entry that the handler stored it into; answered from the boards, both come from there.
struct DetailReply {
    RankingDetail detail;
    /// As it was once the detail was stored: none when no entry of the board held has the detail's id.
    std::optional<RankingItemInfo> entry;

    static DetailReply read(const Value& reply) { return {RankingDetail::read(reply["friendPlayer"])}; }
};

} // namespace NetModule::ranking

/// Keeps the boards in `RankingMainInfo` and answers from there: a board once it is held, a detail once it came.
class RankingNetHandle : public BaseNetHandle {
public:
    RankingNetHandle() : BaseNetHandle(NetModule::ranking::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    /// A detail for a board that is no longer held, or for none of its entries, is dropped. One that names another
    /// player than its entry drops both boards, which are asked for again when next shown: the reply keeps the entry
    /// for the screen that asked.
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
