#pragma once

#include "game/data/battle/CombatCardLevelupInfo.h"
#include "game/data/battle/Reward.h"

#include <vector>

namespace qm {

/// How a campaign battle ended. These are not the numbers of the engine's `WaveResult`.
enum class BattleOutcome { Won = 1, Lost = 2, TimeOut = 3 };

/// The outcome of a campaign battle, for the result screen. Only a won battle has stars and a reward.
struct CombatRewardInfo : Reward {
    explicit CombatRewardInfo(BattleOutcome outcome) : result(outcome) {}

    BattleOutcome result;
    int star = 0;
    /// The cards that fought, with their new exp.
    std::vector<CardExpRow> cardExps;
    /// What each of them gained, measured by the reply's handler from the card as it was before it stored the exp.
    std::vector<CombatCardLevelupInfo> cardGains;
    /// The balances after the battle and its level-ups.
    int energy = 0;
    int energyTime = 0;

    /// From the reply to `result`. Throws `ValueError`.
    static CombatRewardInfo read(const Value& reply);
};

} // namespace qm
