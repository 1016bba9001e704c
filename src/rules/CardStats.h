#pragma once

#include "rules/Attribute.h"

namespace qm {

class StaticData;
struct CardRecord;

/// The eighteen attributes, by name or by number.
struct CardAttributes {
    double power = 0;
    double intellectual = 0;
    double agility = 0;
    double hp = 0;
    double atk = 0;
    double magicPower = 0;
    double def = 0;
    double spellResistance = 0;
    double physicalCrit = 0;
    double magicCritical = 0;
    double healthRegen = 0;
    double energyRegen = 0;
    double dodge = 0;
    double armorPenetration = 0;
    double ignoreResistance = 0;
    double suckblood = 0;
    double treatmentEffects = 0;
    double energyreduce = 0;

    double& operator[](Attribute attribute);
    double operator[](Attribute attribute) const;
    bool operator==(const CardAttributes&) const = default;
};

/// The attributes that follow from a card's form, level, stars and equipment. A missing static row counts as zeros.
struct CardStats : CardAttributes {
    // The growth for each level, at the card's stars.
    double powerChange = 0;
    double intellectualChange = 0;
    double agilityChange = 0;
    /// The share of the attributes that equipment adds, before rounding.
    CardAttributes equipAttr;

    static CardStats of(const StaticData& data, const CardRecord& card);

    /// Adds the bonuses of the piece worn in a slot, with those of its enchant stars.
    void addEquipment(const StaticData& data, const CardRecord& card, int slot);
};

} // namespace qm
