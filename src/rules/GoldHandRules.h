#pragma once

#include "platform/core/Value.h"
#include "util/Numbers.h"

namespace qm {

class StaticData;

/// The `tag` of a request of the gold hand.
enum class GoldHandUse { Once = 1, Continuous = 2 };

/// What one use cost and gave, as it travels in a reply.
struct GoldHandResult {
    Amount money = 0;
    Amount gold = 0;
    /// What the coins were multiplied by.
    int crit = 1;

    /// Throws ValueError for a malformed row.
    static GoldHandResult fromRow(const Value& row);
    Value toRow() const { return Value::row(money, gold, crit); }
};

/// Some uses in a row, with their summed price and the least that they give.
struct GoldHandRun {
    int uses = 0;
    Amount money = 0;
    Amount gold = 0;
};

/// The premium price of a use, by its position in the day from 1. Past the table its last row applies.
Amount goldHandPrice(const StaticData& data, int position);
/// The coins of a use at that position, before any critical factor.
Amount goldHandCoins(int playerLevel, int position);
/// The next uses, as far as the price does not rise and the table and the allowance reach.
GoldHandRun goldHandRun(const StaticData& data, int playerLevel, int usesMade, int usesLeft);

} // namespace qm
