/*
 * Computes a card's attributes from its static row, level, stars and worn equipment.
 * `CardStats::of` first applies level growth, then derives hp from power, and finally adds the
 * worn pieces slot by slot through `addEquipment`. The latter also records in `equipAttr` what
 * equipment contributed.
 */
#include "rules/CardStats.h"

#include "rules/CardRecord.h"
#include "rules/EquipmentRules.h"
#include "rules/tables/StaticData.h"

#include <cmath>

namespace qm {
namespace {

constexpr double kHpPerPower = 18;
constexpr double kMagicPowerPerIntellect = 2.4;

// Maps an attribute's number to its member, so the order must be that of the `Attribute` enum. A
// swapped pair would compile and silently credit bonuses to the wrong attribute.
constexpr Numbered<double CardAttributes::*, kAttributeCount> kFields{{
    &CardAttributes::power,
    &CardAttributes::intellectual,
    &CardAttributes::agility,
    &CardAttributes::hp,
    &CardAttributes::atk,
    &CardAttributes::magicPower,
    &CardAttributes::def,
    &CardAttributes::spellResistance,
    &CardAttributes::physicalCrit,
    &CardAttributes::magicCritical,
    &CardAttributes::healthRegen,
    &CardAttributes::energyRegen,
    &CardAttributes::dodge,
    &CardAttributes::armorPenetration,
    &CardAttributes::ignoreResistance,
    &CardAttributes::suckblood,
    &CardAttributes::treatmentEffects,
    &CardAttributes::energyreduce,
}};

// Positional as well: the values follow the declaration order of `CardAttributes`, whose names
// differ in places, such as `health` for `hp`.
CardAttributes baseAttributes(const CardRow& row) {
    return {row.power,       row.intellectual,     row.agility,         row.health,           row.attack,
            row.magicPower,  row.defense,          row.spellResistance, row.physicalCrit,     row.magicCritical,
            row.healthRegen, row.energyRegen,      row.dodge,           row.armorPenetration, row.ignoreResistance,
            row.suckblood,   row.treatmentEffects, row.energyreduce};
}

} // namespace

double& CardAttributes::operator[](Attribute attribute) {
    return this->*kFields[static_cast<int>(attribute)];
}

double CardAttributes::operator[](Attribute attribute) const {
    return this->*kFields[static_cast<int>(attribute)];
}

CardStats CardStats::of(const StaticData& data, const CardRecord& card) {
    const CardRow& row = data.CardData.orBlank(card.cardId);
    // Each star beyond the first adds half of the base growth: factor 1 at one star, 2 at three.
    const double growth = (card.star - 1) * 0.5 + 1;
    CardStats stats{
        baseAttributes(row), row.powerChange * growth, row.intellectualChange * growth, row.agilityChange * growth, {}};
    // Rounded down before hp is derived, so hp counts whole power only. Base power 20 growing by
    // 1.5 a level gives 27.5 at level 5, thus 27 power and 486 hp.
    stats.power = std::floor(stats.power + stats.powerChange * card.level);
    stats.intellectual = std::floor(stats.intellectual + stats.intellectualChange * card.level);
    stats.agility = std::floor(stats.agility + stats.agilityChange * card.level);
    stats.hp += stats.power * kHpPerPower;
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        if (card.wears(slot)) {
            stats.addEquipment(data, card, slot);
        }
    }
    return stats;
}

// Adds to the current totals, so calling it twice for one slot counts the piece twice.
void CardStats::addEquipment(const StaticData& data, const CardRecord& card, int slot) {
    // Rounds the total down after each bonus but keeps the exact share: 10 plus 2.7 makes 12,
    // while `equipAttr` gains 2.7.
    const auto addWhole = [this](Attribute attribute, double value) {
        (*this)[attribute] = std::floor((*this)[attribute] + value);
        equipAttr[attribute] += value;
    };
    // The piece is not stored in the card; it follows from the card's form and the slot number.
    const EquipmentRow& piece = data.EquipmentData.orBlank(data.BrokenData.orBlank(card.cardId).slaveCard[slot]);
    const int stars = getStarNum(data, piece.rank, card.enchantEnergy(slot)).stars;
    for (const auto& [attribute, value] : bonusesOf(piece, stars)) {
        addWhole(attribute, value);
        if (attribute == Attribute::power) {
            addWhole(Attribute::hp, kHpPerPower * value);
        } else if (attribute == Attribute::intellectual) {
            // Added without rounding, unlike hp above: an intellect bonus of 12 gives 28.8 magic
            // power.
            magicPower += kMagicPowerPerIntellect * value;
            equipAttr.magicPower += kMagicPowerPerIntellect * value;
        }
    }
}

} // namespace qm
