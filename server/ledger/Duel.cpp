#include "server/ledger/Duel.h"

#include "platform/core/Value.h"
#include "rules/combat/CombatCardHelp.h"
#include "rules/combat/CombatMain.h"

#include <random>
#include <ranges>

namespace qm::server {
namespace {

/// The engine gives a side back to front, and the replay reads the rows from the last.
Value rowsOf(const std::vector<CombatCommonCardEntity>& side) {
    Value rows = Value::array();
    for (const CombatCommonCardEntity& fighter : side | std::views::reverse)
        rows.push(Value::row(fighter.id, fighter.cardId, fighter.blood, fighter.energy, fighter.posX, fighter.posY));
    return rows;
}

} // namespace

Duel fightDuel(const StaticData& data, const CombatLineup& attackers, const CombatLineup& defenders,
               std::uint64_t seed) {
    CombatCardHelp cardHelp;
    SteppedCombatTimer timer;
    Dice dice = [generator = std::mt19937_64(seed)](int n) mutable {
        return std::uniform_int_distribution(0, n)(generator);
    };
    CombatMain battle({data, std::move(dice), cardHelp, timer, ActionTag::Name});
    const CombatMain::Fighters fighters = battle.initData(attackers, defenders, 1);
    const int ret = battle.startPVP() == WaveResult::RivalsWipedOut ? 1 : 0;
    // The log is JSON text already, and most of the fight's: it is written out as it is, not read and written again.
    const Value fight{{"actionTag", static_cast<int>(ActionTag::Name)},
                      {"self", rowsOf(fighters.self)},
                      {"rival", rowsOf(fighters.rival)},
                      {"fight", Value::verbatim(battle.getFightLog())},
                      {"ret", ret}};
    Duel duel{ret, fight.dump()};
    for (const CombatCards* side : {&battle.intilSelfCards(), &battle.intilRivalCards()}) {
        for (const CombatCard* card : *side)
            duel.health[card->id] = loggedAmount(card->blood);
    }
    return duel;
}

} // namespace qm::server
