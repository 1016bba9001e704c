#pragma once

#include "rules/combat/CombatPVECardEntity.h"
#include "rules/tables/StaticData.h"

#include <cstdint>
#include <map>
#include <string>

namespace qm::server {

/// A fight between two players' teams, computed here by the combat engine that the client runs, for the client to
/// replay.
struct Duel {
    /// 1 when the attackers won; a fight that runs out of time is the defenders'.
    int ret = 0;
    /// The JSON text of the fight: `actionTag`, `self` (the attackers), `rival`, `fight` (the log, parsed) and `ret`.
    /// A fighter row is [id, cardId, blood, energy, posX, posY]; the rows of a side stand front to back.
    std::string data;
    /// Each fighter's blood at the end, by his id in the log.
    std::map<FighterId, std::int64_t> health;
};

/// The same teams and seed give the same fight. Throws `LineupError` for a team that cannot fight.
Duel fightDuel(const StaticData& data, const CombatLineup& attackers, const CombatLineup& defenders,
               std::uint64_t seed);

} // namespace qm::server
