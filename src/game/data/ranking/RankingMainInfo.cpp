/*
 * Turns ranking replies into boards and attaches player details to their entries.
 * `RankingBoard::read` builds the entries first; a detail, sent along or fetched later, is then
 * matched by id in `initDetail`, which also notices when the board has gone stale.
 */
#include "game/data/ranking/RankingMainInfo.h"

#include "game/data/PlayerDynamicManager.h"
#include "platform/core/Value.h"

namespace qm {

RankingDetail RankingDetail::read(const Value& row) {
    RankingDetail detail{.id = row.require<int>(1),
                         .memberId = row.require<int>(2),
                         .companyName = row.column(3).toString(),
                         .signature = row.column(4).toString()};
    // A row without a line-up list is accepted and leaves `lineupCard` empty.
    const Value& lineup = row.column(5);
    if (lineup.isArray()) {
        for (const Value& card : lineup.items())
            detail.lineupCard.push_back(card.require<int>(1));
    }
    return detail;
}

RankingBoard RankingBoard::read(RankType type, const Value& reply) {
    RankingBoard board{.type = type,
                       .playerRank = reply.maybe<int>("playerRank").value_or(0),
                       .playerCombat = reply.maybe<int>("playerCombat").value_or(0),
                       .shakeWinTime = reply.maybe<int>("playerWin").value_or(0)};
    const std::optional<Value> rows = Value::tryParse(reply.require<std::string>("rankList"));
    if (!rows || !rows->isArray())
        throw ValueError("a board whose list is no JSON list");
    for (const Value& row : rows->items()) {
        // Column 5 fills `combat` on the ladder's board and `shakeTime` on the other, so the
        // unused one stays 0.
        RankingItemInfo& entry = board.Items.emplace_back(RankingItemInfo{.id = row.require<int>(1),
                                                                          .rank = row.require<int>(2),
                                                                          .nickName = row.column(3).toString(),
                                                                          .memberId = row.column(4).toInt()});
        (type == RankType::Ladder ? entry.combat : entry.shakeTime) = row.column(5).toInt();
    }
    // Has to follow the loop, since `initDetail` searches `Items`. A friend who has no entry on
    // the board is dropped without an error.
    if (const Value& first = reply["friendPlayer"]; first.isArray() && !first.empty())
        board.initDetail(RankingDetail::read(first));
    return board;
}

RankingItemInfo* RankingBoard::initDetail(RankingDetail detail) {
    for (RankingItemInfo& entry : Items) {
        if (entry.id == detail.id) {
            // Judged anew with each detail: member 7 on the board against 9 in the detail sets it,
            // a later detail naming 7 clears it.
            entry.rankChange = detail.memberId != entry.memberId;
            entry.detail = std::move(detail);
            return &entry;
        }
    }
    return nullptr;
}

// Null means either an unknown id or an entry still waiting for its detail.
const RankingItemInfo* RankingBoard::getDetail(int id) const {
    for (const RankingItemInfo& entry : Items) {
        if (entry.id == id)
            return entry.detail ? &entry : nullptr;
    }
    return nullptr;
}

RankingMainInfo& rankingInfo() {
    return *player().RankingMainInfo;
}

} // namespace qm
