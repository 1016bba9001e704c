#pragma once

namespace qm {

/// The battle attributes of a card, or the change that an effect makes to them.
struct CombatFightParam {
    double health = 0;
    double power = 0;
    double agility = 0;
    double intellectual = 0;
    double mainAttribute = 0;
    double physicalAtk = 0;
    double physicalDef = 0;
    double physicalCrit = 0;
    double physicalIgnoreDef = 0;
    double magicAtk = 0;
    double magicDef = 0;
    double magicCrit = 0;
    double magicIgnoreDef = 0;
    double dodge = 0;
    double suckBlook = 0;       ///< Life steal.
    double addEnergy = 0;       ///< No battle rule reads it.
    double regenHealth = 0;     ///< No battle rule reads it.
    double waveRegenHealth = 0; ///< Regained when a new wave starts.
    double waveRegenEnergy = 0;
};

/// The raw attributes from which `CombatCardHelp::getFightParam` works out a `CombatFightParam`.
struct CombatCardParam {
    int basicAttr = 0; ///< The main attribute: 1 power, 2 agility, anything else intellect.
    double power = 0;
    double agility = 0;
    double intellectual = 0;
    double powerChange = 0;
    double agilityChange = 0;
    double intellectualChange = 0;
    double health = 0;
    double attack = 0;
    double magicPower = 0;
    double defense = 0;
    double spellResistance = 0;
    double physicalCrit = 0;
    double magicCritical = 0;
    double armorPenetration = 0;
    double ignoreResistance = 0;
    double treatmentEffects = 0;
    double dodge = 0;
    double energyreduce = 0;
    double suckblood = 0;
};

} // namespace qm
