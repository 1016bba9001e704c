#pragma once

#include "rules/combat/CombatFightParam.h"

#include <memory>
#include <vector>

namespace qm {

class CombatIEffect;

/// What an effect acts on: the `buffattribute` of its Buff row. Codes that are not named here do nothing.
enum class BuffAttribute {
    None = 0,
    Attack = 1,
    Defense = 2,
    OverTime = 3,
    MagicPower = 4,
    SpellResistance = 5,
    Power = 7,
    Intellect = 8,
    Agility = 9,
    ArmorPenetration = 10,
    IgnoreResistance = 11,
    PhysicalCrit = 12,
    MagicCrit = 13,
    Dodge = 14,
    PhysicalShield = 15,
    MagicShield = 16,
    Absorb = 17,
    Immune = 18,
    Dizzy = 19,
    Blind = 20,
    Dull = 21, ///< A second kind of dizziness.
    Silence = 22,
    LifeSteal = 29,
    PhysicalDamage = 30,
    MagicDamage = 31,
};

enum class BuffType { None = 0, Gain = 1, Loss = 2 };

/// One effect of a skill. A card's skills hold the templates; a copy goes on the card that the effect lands on.
struct CombatSkillEffect {
    /// The `time` of an effect that is given when a wave starts.
    static constexpr int kForever = 10000;

    int id = 0;
    BuffAttribute att = BuffAttribute::None;
    BuffType buffType = BuffType::None;
    int time = 0;   ///< Ticks left.
    double hit = 0; ///< It lands when a roll of 0 to 100 is below this.
    double dataValue = 0;
    std::shared_ptr<const CombatFightParam> param{};
    /// The shield, absorb or immunity bound to this copy, made when the first hit meets it. Shared, because a shield
    /// that breaks takes its own entry off the card.
    std::shared_ptr<CombatIEffect> effect{};

    bool isForever() const { return time == kForever; }
    bool makesDizzy() const { return att == BuffAttribute::Dizzy || att == BuffAttribute::Dull; }
    bool isStatus() const { return makesDizzy() || att == BuffAttribute::Blind || att == BuffAttribute::Silence; }
    bool isDamage() const { return att == BuffAttribute::PhysicalDamage || att == BuffAttribute::MagicDamage; }
};

/// Whom a skill acts on. A skill with any other value does nothing.
enum class SkillObject { None = 0, OwnSide = 1, Enemies = 2, Caster = 3 };

/// One skill of a card, at the card's level in it.
struct CombatSkillParam {
    static constexpr int kDefaultKeyTime = 6;

    int id = 0;
    int keyActionTime = kDefaultKeyTime; ///< Ticks from the start of the cast to its effect.
    SkillObject skillobject = SkillObject::None;
    int rangeOfaction = 0;
    std::vector<CombatSkillEffect> effects{}; ///< Of the slots that hold one, in slot order.

    bool hasOneTarget() const { return rangeOfaction == 1; }
};

} // namespace qm
