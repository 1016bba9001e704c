/*
 * Caches the two ranking boards and the details of their entries. The request filter answers from
 * the boards when it can, and otherwise the reply fills them for the next request. Details live
 * inside the entries, so a detail can be held only while its board is.
 */
#include "game/nethandle/RankingNetHandle.h"

#include "game/data/ranking/RankingMainInfo.h"

namespace qm {

namespace NetModule::ranking {

/// The ladder's board.
struct LadderReply {
    RankingBoard board;

    static LadderReply read(const Value& reply) { return {RankingBoard::read(RankType::Ladder, reply)}; }
};

/// The encounter's board.
struct ShakeReply {
    RankingBoard board;

    static ShakeReply read(const Value& reply) { return {RankingBoard::read(RankType::Shake, reply)}; }
};

} // namespace NetModule::ranking

namespace {

// A missing rankType, or one that is not the ladder's, selects the encounter's board.
RankType typeOf(const Value& fields) {
    return fields.maybe<int>("rankType") == static_cast<int>(RankType::Ladder) ? RankType::Ladder : RankType::Shake;
}

} // namespace

std::optional<Reply> RankingNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    RankingMainInfo& boards = rankingInfo();
    if (action == NetModule::ranking::ladder && boards.board(RankType::Ladder))
        return Reply::held(action);
    if (action == NetModule::ranking::shake && boards.board(RankType::Shake))
        return Reply::held(action);
    if (action == NetModule::ranking::detail) {
        const std::optional<RankingBoard>& board = boards.board(typeOf(fields));
        // With no board held, or no detail found for the id, the request falls through to the
        // server. A missing id is looked up as 0.
        if (const RankingItemInfo* entry = board ? board->getDetail(fields.maybe<int>("id").value_or(0)) : nullptr)
            return Reply::of(NetModule::ranking::detail, NetModule::ranking::DetailReply{*entry->detail, *entry});
    }
    return std::nullopt;
}

void RankingNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    RankingMainInfo& boards = rankingInfo();
    if (auto* ladder = reply.as(NetModule::ranking::ladder_back)) {
        // The board is moved out of the reply, so from here on it has to be read from
        // RankingMainInfo.
        boards.board(RankType::Ladder) = std::move(ladder->board);
    } else if (auto* shake = reply.as(NetModule::ranking::shake_back)) {
        boards.board(RankType::Shake) = std::move(shake->board);
    } else if (auto* detailed = reply.as(NetModule::ranking::detail_back)) {
        std::optional<RankingBoard>& board = boards.board(typeOf(reply.request()));
        if (const RankingItemInfo* entry = board ? board->initDetail(detailed->detail) : nullptr) {
            // The entry points into the board, so it is copied into the reply before clear() drops
            // what it points to.
            detailed->entry = *entry;
            if (entry->rankChange)
                boards.clear();
        }
    }
}

} // namespace qm
