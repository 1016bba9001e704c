#pragma once

#include "game/data/exchange/ExchangeMainInfo.h"
#include "rules/BagRows.h"
#include "rules/CardRecord.h"

#include <vector>

namespace qm {

/// What a reply hands the player. All of it is amounts to add, never balances.
struct Reward : BagRows {
    Amount exp = 0;
    Amount gold = 0;
    Amount money = 0;
    std::vector<FuturesRow> futures;
    std::vector<CardRecord> cards;

    /// Reads whichever of `exp`, `gold`, `money`, `fragments`, `equips`, `props`, `futures` and `cards` the reply has.
    /// Throws `ValueError` for a malformed row.
    static Reward read(const Value& reply);
};

/// The reply to a sweep: a reward for each run, and the balances after them all.
struct SweepResult {
    int energy = 0;
    int energyTime = 0;
    Amount money = 0;
    std::vector<Reward> rewards;
    std::vector<PropStack> extraProps;

    static SweepResult read(const Value& reply);
};

/// The reward applier: books a reward into the account (with its level-ups), the bag, the exchange and the cards.
void parseTaskResult(const Reward& reward);
/// Books the rewards of a sweep, which brings no cards, and then takes over its balances.
void parseSweepResult(const SweepResult& sweep);

} // namespace qm
