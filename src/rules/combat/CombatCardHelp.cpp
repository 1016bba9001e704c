/*
 * Builds fighters from stored card records and static data, and turns fighters back into plain
 * records. `convertCard` joins the static row, the fight attributes and an attack sequence; each
 * usable skill of that sequence goes through `getSkillParam`, which builds its effects with
 * `getSkillEffect`. An effect changes one raw attribute, and `getFightParam` spreads it over the
 * fight attributes that depend on it. Unknown skills and buffs give empty values, not errors.
 */
#include "rules/combat/CombatCardHelp.h"

#include "rules/tables/StaticData.h"
#include "util/Numbers.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// Skill slots count from 1, and slot 1 is the ultimate.
constexpr Numbered<AttackMode, kCardSkills> kSkillModes{
    {AttackMode::Ultimate, AttackMode::Skill2, AttackMode::Skill3, AttackMode::Skill4}};

/// The raw attribute that an effect changes; null for an effect of another kind.
double CombatCardParam::*rawAttribute(BuffAttribute att) {
    switch (att) {
    case BuffAttribute::Attack:
        return &CombatCardParam::attack;
    case BuffAttribute::Defense:
        return &CombatCardParam::defense;
    case BuffAttribute::MagicPower:
        return &CombatCardParam::magicPower;
    case BuffAttribute::SpellResistance:
        return &CombatCardParam::spellResistance;
    case BuffAttribute::Power:
        return &CombatCardParam::power;
    case BuffAttribute::Intellect:
        return &CombatCardParam::intellectual;
    case BuffAttribute::Agility:
        return &CombatCardParam::agility;
    case BuffAttribute::ArmorPenetration:
        return &CombatCardParam::armorPenetration;
    case BuffAttribute::IgnoreResistance:
        return &CombatCardParam::ignoreResistance;
    case BuffAttribute::PhysicalCrit:
        return &CombatCardParam::physicalCrit;
    case BuffAttribute::MagicCrit:
        return &CombatCardParam::magicCritical;
    case BuffAttribute::Dodge:
        return &CombatCardParam::dodge;
    case BuffAttribute::LifeSteal:
        return &CombatCardParam::suckblood;
    // These kinds act on blood. Their value goes into health, which no attribute getter of
    // `CombatCard` reads, so holding one in `buffing` changes no attack or defence.
    case BuffAttribute::OverTime:
    case BuffAttribute::PhysicalDamage:
    case BuffAttribute::MagicDamage:
        return &CombatCardParam::health;
    // Other kinds change no raw attribute, so `getSkillEffect` leaves the raw set at its defaults.
    default:
        return nullptr;
    }
}

// The record already holds finished fight values, so no formula is applied. The fields not named
// here, such as `power` and `mainAttribute`, keep their defaults.
CombatFightParam fightParamOf(const CombatPVECardEntity& record) {
    return {.health = record.hp,
            .physicalAtk = record.adAtk,
            .physicalDef = record.adDef,
            .physicalCrit = record.adCri,
            .physicalIgnoreDef = record.adPen,
            .magicAtk = record.apAtk,
            .magicDef = record.apDef,
            .magicCrit = record.apCri,
            .magicIgnoreDef = record.apPen,
            .dodge = record.adDodge,
            .suckBlook = record.adSuck,
            .addEnergy = record.enComp,
            .regenHealth = record.curEffect,
            .waveRegenHealth = record.hpRegen,
            .waveRegenEnergy = record.enRegen};
}

AttackSequenceData sequenceOf(const CombatPVECardEntity& record, const CardRow& row, const StaticData& db) {
    AttackSequenceData sequence;
    sequence.initSequence(db.CardActionData.find(record.cardId));
    const BrokenRow& broken = db.BrokenData.at(record.cardId);
    for (int k = 1; k <= kCardSkills; ++k) {
        // A skill at level 0 is not learned and leaves its mode without a skill, as does a mode
        // that the sequence does not use.
        if (record.skillLevel[k] > 0 && sequence.uses(kSkillModes[k]))
            sequence.setSkill(kSkillModes[k], CombatCardHelp::getSkillParam(broken.skill[k], record.skillLevel[k], db));
    }
    sequence.calKeyTime(CombatCardHelp::keyTime(row.atkTime, row.atkFrame, row.atkKey));
    sequence.adjustModes();
    return sequence;
}

} // namespace

std::unique_ptr<CombatCard> CombatCardHelp::convertCard(const CombatPVECardEntity& record, const StaticData& db,
                                                        CombatIdGenerator& generator, const Dice& random) {
    const CardRow& row = db.CardData.at(record.cardId);
    auto card = std::make_unique<CombatCard>(generator, random, row);
    card->order = row.position;
    // A shorter distance in the data is raised to melee range.
    card->atkRange = std::max(row.distance, kMeleeRange);
    card->param = fightParamOf(record);
    card->attackSequenceData = sequenceOf(record, row, db);
    // Blood starts as a whole number: 812.7 becomes 812.
    card->blood = std::floor(record.hp);
    card->id = record.id ? *record.id : getIdIndex();
    // A record with an id brings its own maximum, so a card with 300 of 1000 enters wounded. One
    // without an id starts full, which needs `blood` to be set first.
    card->maxBlood = record.id ? record.maxHp : card->blood;
    card->dropBox = record.dropBox;
    card->dropGold = record.dropGold;
    // Needs `param` to be filled. It also takes a roll from the dice, so the value lies within ten
    // per cent of the attack, and adding or moving this call changes the order of rolls.
    card->cardShowCombat = card->getPhysicalAtkVal();
    return card;
}

std::vector<CombatCommonCardEntity> CombatCardHelp::convertCardToCommon(const CombatCards& cards,
                                                                        const StaticData& db) {
    std::vector<CombatCommonCardEntity> records;
    for (const CombatCard* card : cards) {
        // The energy is the pool of the whole side, so cards of one side carry the same figure.
        // Amounts are rounded up, so a card with 0.4 blood is written with 1.
        records.push_back({.id = card->id,
                           .cardId = card->cardData.sysId,
                           .blood = loggedAmount(card->blood),
                           .maxBlood = loggedAmount(card->maxBlood),
                           .energy = loggedAmount(card->getEnergy()),
                           .posX = card->pos.x,
                           .posY = card->pos.y,
                           .dropBox = card->dropBox,
                           .dropGold = card->dropGold});
        records.back().loadRows(db);
    }
    // Cards given in the order 1, 2, 3 come out as 3, 2, 1.
    std::ranges::reverse(records);
    return records;
}

// Finds the tick at which an animation reaches its key frame. A time of 45 over 20 frames with key
// frame 10 gives 22.5, half of it less one is 10.25, and the result is 10. The floor is taken
// once, at the end.
int CombatCardHelp::keyTime(double time, double frames, double keyFrame) {
    return toint(std::floor(time / frames * keyFrame * 0.5 - 1));
}

CombatSkillParam CombatCardHelp::getSkillParam(int skillId, int level, const StaticData& db) {
    const SkillRow* row = db.SkillData.find(skillId);
    // The result has no effects, so a blow made from it does no damage.
    if (!row)
        return {};
    CombatSkillParam skill{.id = row->sysId,
                           .keyActionTime = keyTime(row->actTime, row->frame, row->keyFrame),
                           .skillobject = static_cast<SkillObject>(row->skillobject),
                           .rangeOfaction = row->rangeOfaction};
    for (int buffId : row->skillEffectID) {
        // A 0 marks an unused place in the row.
        if (buffId != 0)
            skill.effects.push_back(getSkillEffect(buffId, level, db));
    }
    return skill;
}

CombatSkillEffect CombatCardHelp::getSkillEffect(int buffId, int level, const StaticData& db) {
    const BuffRow* row = db.BuffData.find(buffId);
    // Such an effect has no `param`, and the attribute sums of `CombatCard` pass over it.
    if (!row)
        return {};
    // Chance and value grow in a straight line: a base hit of 50 with 5 per level gives 65 at
    // level 3.
    CombatSkillEffect effect{.id = row->sysId,
                             .att = static_cast<BuffAttribute>(toint(row->buffattribute)),
                             .buffType = static_cast<BuffType>(row->buffType),
                             .time = row->bufftime,
                             .hit = row->hit + level * row->hitLv,
                             .dataValue = row->dataBase + level * row->dataLv};
    CombatCardParam raw;
    if (const auto attribute = rawAttribute(effect.att))
        raw.*attribute = effect.dataValue;
    // Level 0 cancels the growth term, so the star does not matter. A buff of 10 agility comes out
    // with 10 * 0.4 = 4 physical crit, among others. The set is shared and constant, so copies of
    // the effect on several cards point to the same one.
    effect.param = std::make_shared<const CombatFightParam>(getFightParam(raw, 0, 0));
    return effect;
}

// Level and star work only together: at star 1 growth is 0 and levels add nothing. At star 3
// growth is 1, so power 20 with a change of 2 reaches 40 at level 10.
CombatFightParam CombatCardHelp::getFightParam(const CombatCardParam& raw, int level, int star) {
    const double growth = (star - 1) * 0.5;
    const double power = raw.power + level * raw.powerChange * growth;
    const double agility = raw.agility + level * raw.agilityChange * growth;
    const double intellect = raw.intellectual + level * raw.intellectualChange * growth;
    // Any value other than 1 or 2 makes intellect the main attribute.
    const double main = raw.basicAttr == 1 ? power : raw.basicAttr == 2 ? agility : intellect;
    // Health alone is rounded down; the rest keep their fractions. With power 40 as main
    // attribute, agility 10 and attack 6, the physical attack is 40 + 4 + 6 = 50.
    return {.health = std::floor(power * 18 + raw.health),
            .power = power,
            .agility = agility,
            .intellectual = intellect,
            .mainAttribute = main,
            .physicalAtk = main + agility * 0.4 + raw.attack,
            .physicalDef = power / 7 + agility / 14 + raw.defense,
            .physicalCrit = agility * 0.4 + raw.physicalCrit,
            .physicalIgnoreDef = raw.armorPenetration,
            .magicAtk = intellect * 2.4 + raw.magicPower,
            .magicDef = intellect * 0.1 + raw.spellResistance,
            .magicCrit = raw.magicCritical,
            .magicIgnoreDef = raw.ignoreResistance,
            .dodge = raw.dodge,
            .suckBlook = raw.suckblood,
            .addEnergy = raw.energyreduce,
            .regenHealth = raw.treatmentEffects};
}

} // namespace qm
