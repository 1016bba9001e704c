#pragma once

#include "rules/RankingRules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Value;

/// What a player's detail adds to an entry of a board.
struct RankingDetail {
    int id = 0; ///< Of the entry.
    int memberId = 0;
    std::string companyName;
    std::string signature;
    /// The static card ids of the player's line-up, in the order of the rows.
    std::vector<int> lineupCard;

    /// From the row [id, memberId, companyName, signature, line-up rows]. Throws `ValueError`.
    static RankingDetail read(const Value& row);
};

/// One place on a board.
struct RankingItemInfo {
    int id = 0; ///< The key of its detail.
    int rank = 0;
    std::string nickName;
    int memberId = 0;
    int combat = 0;    ///< On the ladder's board.
    int shakeTime = 0; ///< On the encounter's.
    std::optional<RankingDetail> detail;
    /// The detail named another player than the board: the board is out of date.
    bool rankChange = false;
};

/// One board as the server sent it, with the details asked for since.
struct RankingBoard {
    RankType type = RankType::Ladder;
    std::vector<RankingItemInfo> Items;
    int playerRank = 0;   ///< The player's own place; 0 for none.
    int playerCombat = 0; ///< On the ladder's board.
    int shakeWinTime = 0; ///< On the encounter's.

    /// From a board's reply, whose `rankList` is JSON text of rows [id, rank, nickName, memberId, combat or wins].
    /// Its `friendPlayer`, if any, is stored as the detail of its entry. Throws `ValueError`.
    static RankingBoard read(RankType type, const Value& reply);

    /// Stores a detail into the entry of its id, and gives that entry; null when no entry has the id.
    RankingItemInfo* initDetail(RankingDetail detail);
    /// The entry of that id once its detail is stored.
    const RankingItemInfo* getDetail(int id) const;
};

/// The boards, kept from one loading to the next unless a detail shows them out of date. The player-data root owns
/// it.
struct RankingMainInfo {
    /// Empty while the board must be asked from the server.
    std::array<std::optional<RankingBoard>, 2> boards;

    std::optional<RankingBoard>& board(RankType type) { return boards[type == RankType::Ladder ? 0 : 1]; }
    const std::optional<RankingBoard>& board(RankType type) const { return boards[type == RankType::Ladder ? 0 : 1]; }
    /// Drops both boards.
    void clear() { boards = {}; }
};

RankingMainInfo& rankingInfo();

} // namespace qm
