/*
 * Works out a hero's combat power, builds the rows that describe him, and looks up a player's
 * heroes by card id or by form. The power is computed from freshly built stats, put into a copy of
 * the card for its row, and never written back to the stored card. Both lookups hand out access to
 * the entry in `owned` itself, so what a caller changes there changes the player's card.
 */
#include "server/ledger/Cards.h"

#include "rules/CardStats.h"
#include "server/core/Refusal.h"
#include "util/Text.h"

#include <numeric>

namespace qm::server {
namespace {

/// What a point of each attribute adds to the combat power. Strength counts through the health that it gives.
constexpr std::pair<double CardAttributes::*, double> kWorth[] = {
    {&CardAttributes::hp, 0.1},
    {&CardAttributes::intellectual, 1},
    {&CardAttributes::agility, 1},
    {&CardAttributes::atk, 1.2},
    {&CardAttributes::magicPower, 0.6},
    {&CardAttributes::def, 2},
    {&CardAttributes::spellResistance, 2},
    {&CardAttributes::physicalCrit, 1},
    {&CardAttributes::magicCritical, 1},
    {&CardAttributes::healthRegen, 0.1},
    {&CardAttributes::energyRegen, 0.2},
    {&CardAttributes::dodge, 2},
    {&CardAttributes::armorPenetration, 2},
    {&CardAttributes::ignoreResistance, 2},
    {&CardAttributes::suckblood, 2},
    {&CardAttributes::treatmentEffects, 1},
    {&CardAttributes::energyreduce, 2},
};
// Applied to the sum of the skill levels: levels 3, 2 and 1 add 4 * 6 = 24.
constexpr double kSkillLevelWorth = 4;

} // namespace

int OwnedCard::combat(const StaticData& data) const {
    const CardStats stats = CardStats::of(data, *this);
    double power = kSkillLevelWorth * std::accumulate(skill.begin(), skill.end(), 0);
    for (const auto& [attribute, worth] : kWorth)
        power += stats.*attribute * worth;
    return toint(power);
}

Value OwnedCard::row(const StaticData& data) const {
    // Only this copy gets `cardCombat`, which is why a const card can give its row.
    CardRecord record = *this;
    record.cardCombat = combat(data);
    return record.toRow();
}

OwnedCard& Cards::byId(int id) {
    require(owned.contains(id), "你没有这位英雄");
    return owned.at(id);
}

OwnedCard* Cards::ofHero(const CardRow& form) {
    for (auto& [id, card] : owned) {
        // The form's own id is compared besides the `cardMark` list, so a match on the very form
        // does not depend on the list naming it.
        if (card.cardId == form.sysId || listHas(form.cardMark, card.cardId))
            return &card;
    }
    return nullptr;
}

Value Cards::rows(const StaticData& data) const {
    Value result = Value::array();
    for (const auto& [id, card] : owned)
        result.push(card.row(data));
    return result;
}

} // namespace qm::server
