#include "game/nethandle/RankingNetHandle.h"

#include "game/data/ranking/RankingMainInfo.h"

namespace qm {
namespace {

RankType typeOf(const Value& fields) {
    return fields["rankType"].toInt() == static_cast<int>(RankType::Ladder) ? RankType::Ladder : RankType::Shake;
}

} // namespace

std::optional<Reply> RankingNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    RankingMainInfo& boards = rankingInfo();
    if (action == NetModule::ranking::ladder && boards.board(RankType::Ladder))
        return Reply{};
    if (action == NetModule::ranking::shake && boards.board(RankType::Shake))
        return Reply{};
    if (action == NetModule::ranking::detail) {
        const std::optional<RankingBoard>& board = boards.board(typeOf(fields));
        if (board && board->getDetail(fields["id"].toInt()))
            return Reply{};
    }
    return std::nullopt;
}

void RankingNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    RankingMainInfo& boards = rankingInfo();
    if (action == NetModule::ranking::ladder_back) {
        boards.board(RankType::Ladder) = RankingBoard::read(RankType::Ladder, reply.data());
    } else if (action == NetModule::ranking::shake_back) {
        boards.board(RankType::Shake) = RankingBoard::read(RankType::Shake, reply.data());
    } else if (action == NetModule::ranking::detail_back) {
        RankingDetail detail = RankingDetail::read(reply.data()["friendPlayer"]);
        if (std::optional<RankingBoard>& board = boards.board(typeOf(reply.request())))
            board->initDetail(std::move(detail));
    }
}

} // namespace qm
