#pragma once

namespace qm {

/// The attributes of a card, by the numbers with which static rows and replies name them.
enum class Attribute {
    power = 1,
    intellectual,
    agility,
    hp,
    atk,
    magicPower,
    def,
    spellResistance,
    physicalCrit,
    magicCritical,
    healthRegen,
    energyRegen,
    dodge,
    armorPenetration,
    ignoreResistance,
    suckblood,
    treatmentEffects,
    energyreduce,
};

inline constexpr int kAttributeCount = static_cast<int>(Attribute::energyreduce);

} // namespace qm
