#include "game/nethandle/RankingNetHandle.h"

#include "game/data/ranking/RankingMainInfo.h"

namespace qm {
namespace {

RankType typeOf(const Value& fields) {
    return fields.maybe<int>("rankType") == static_cast<int>(RankType::Ladder) ? RankType::Ladder : RankType::Shake;
}

/// A board of one kind.
template <RankType type>
struct BoardReply {
    RankingBoard board;

    static BoardReply read(const Value& reply) { return {RankingBoard::read(type, reply)}; }
};

/// One player's detail.
struct DetailReply {
    RankingDetail detail;

    static DetailReply read(const Value& reply) { return {RankingDetail::read(reply["friendPlayer"])}; }
};

} // namespace

std::optional<Reply> RankingNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    RankingMainInfo& boards = rankingInfo();
    if (action == NetModule::ranking::ladder && boards.board(RankType::Ladder))
        return Reply{};
    if (action == NetModule::ranking::shake && boards.board(RankType::Shake))
        return Reply{};
    if (action == NetModule::ranking::detail) {
        const std::optional<RankingBoard>& board = boards.board(typeOf(fields));
        if (board && board->getDetail(fields.maybe<int>("id").value_or(0)))
            return Reply{};
    }
    return std::nullopt;
}

void RankingNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    RankingMainInfo& boards = rankingInfo();
    if (action == NetModule::ranking::ladder_back) {
        boards.board(RankType::Ladder) = std::move(reply.as<BoardReply<RankType::Ladder>>().board);
    } else if (action == NetModule::ranking::shake_back) {
        boards.board(RankType::Shake) = std::move(reply.as<BoardReply<RankType::Shake>>().board);
    } else if (action == NetModule::ranking::detail_back) {
        auto& detail = reply.as<DetailReply>().detail;
        boards.outdatedEntry.reset();
        std::optional<RankingBoard>& board = boards.board(typeOf(reply.request()));
        if (const RankingItemInfo* entry = board ? board->initDetail(std::move(detail)) : nullptr;
            entry && entry->rankChange)
            boards.clear(*entry);
    }
}

} // namespace qm
