/*
 * Reads the reply to a won campaign battle into one record for the result screen, without changing
 * the player's data.
 */
#include "game/data/battle/CombatRewardInfo.h"

#include "platform/core/Value.h"

namespace qm {

CombatRewardInfo CombatRewardInfo::read(const Value& reply) {
    CombatRewardInfo info(BattleOutcome::Won);
    // Assigns the base part alone, so `result` stays `Won`. It must come first, because the lines
    // below replace the exp, gold and money that it read.
    static_cast<Reward&>(info) = Reward::read(reply);
    info.exp = reply["account"].require<Amount>(1);
    info.gold = reply["account"].require<Amount>(2);
    info.money = 0;
    info.star = reply.require<int>("star");
    info.cardExps = CardExpRow::fromRows(reply["combatCards"]);
    info.energy = reply.require<int>("energy");
    info.energyTime = reply.require<int>("energyTime");
    return info;
}

} // namespace qm
