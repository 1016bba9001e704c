/*
 * Generates random but repeatable battles for tests of the combat rules. The constructor fills the
 * tables in db with buffs, skills and cards, and lineup then draws fighters from those cards.
 * Everything comes from one seeded sequence of rolls, so a battle depends on the seed and on the
 * order and number of draws before it.
 */
#pragma once

#include "rules/combat/CombatPVECardEntity.h"
#include "rules/tables/StaticData.h"

#include <random>
#include <string>

namespace qm {

// A roll lies between 0 and n, both included. The generator lives inside the returned function, so
// successive rolls continue one sequence.
inline Dice seededDice(unsigned seed) {
    return
        [generator = std::minstd_rand(seed)](int n) mutable { return std::uniform_int_distribution(0, n)(generator); };
}

/// Made-up cards whose skills between them carry every attribute code, with the odd gap and fraction in their rows.
class RandomBattle {
public:
    // The order of these loops is part of what a seed means: moving one, or adding a roll, changes
    // the battles of every seed.
    explicit RandomBattle(unsigned seed) : roll_(seededDice(seed)) {
        for (int id = 1; id <= kBuffs; ++id)
            addBuff(id);
        for (int id = 1; id <= kCards * kCardSkills; ++id)
            addSkill(id);
        for (int id = 1; id <= kCards; ++id)
            addCard(id);
    }

    CombatLineup lineup(int size, double health) {
        CombatLineup cards;
        while (std::ssize(cards) < size) {
            cards.push_back({.cardId = between(1, kCards),
                             .hp = health * between(50, 150) / 100,
                             .adAtk = between(60, 200) * 1.0,
                             .adDef = between(0, 150) * 1.0,
                             .adCri = between(0, 60) * 1.0,
                             .hpRegen = between(0, 200) * 1.0,
                             .enRegen = between(0, 200) * 1.0,
                             .adDodge = between(0, 80) * 1.0,
                             .adSuck = between(0, 40) * 1.0,
                             .skillLevel = {{between(1, 9), between(1, 9), between(0, 9), between(0, 9)}}});
        }
        return cards;
    }

    // Both ends can come up, and high must not be below low: between(4, 16) adds a roll of 0 to 12
    // to 4.
    int between(int low, int high) { return low + roll_(high - low); }

    StaticData db;

private:
    static constexpr int kCards = 12;
    static constexpr int kCodes = 31;
    static constexpr int kBuffs = kCodes + 12;

    void addBuff(int id) {
        // The ids past the codes make damage, at once and over time, as common as it is in real skills.
        const int code = id <= kCodes ? id : id % 2 == 0 ? 3 : 30;
        BuffRow row;
        row.sysId = id;
        // Ids 1 to 31 carry their own number as the code. From 32 to 43 they alternate: 32 gets 3,
        // 33 gets 30.
        row.buffattribute = std::to_string(code);
        row.buffType = between(1, 2);
        // About one in five of the ids up to 14, code 3 excepted, gets the very long time; the
        // rest get 0 to 50.
        row.bufftime = id <= 14 && code != 3 && between(0, 4) == 0 ? 10000 : between(0, 50);
        row.hit = between(50, 110);
        row.dataBase = between(10, 150);
        row.dataLv = 2.5;
        db.BuffData.put(row);
    }

    void addSkill(int id) {
        SkillRow row;
        row.sysId = id;
        row.skillobject = between(0, 1) == 0 ? 2 : between(0, 3);
        row.rangeOfaction = between(1, 2);
        row.actTime = between(4, 16);
        row.frame = row.keyFrame = 1;
        // Buff ids run from 0 to 44 while rows exist for 1 to 43, so both ends point at no row.
        for (int& buffId : row.skillEffectID)
            buffId = between(0, kBuffs + 1);
        db.SkillData.put(row);
    }

    void addCard(int id) {
        CardRow card;
        card.sysId = id;
        card.roleClassify = 1;
        card.position = between(1, 6);
        card.distance = between(2, 12);
        card.flyegg = card.distance > kMeleeRange ? 1 : 0;
        card.atkTime = between(4, 14);
        card.atkFrame = card.atkKey = 1;
        db.CardData.put(card);

        BrokenRow broken;
        broken.sysId = id;
        // The highest id drawn is one past the last skill row, which leaves a card with a missing
        // skill now and then.
        for (int& skillId : broken.skill)
            skillId = between(1, kCards * kCardSkills + 1);
        db.BrokenData.put(broken);

        CardActionRow cycle;
        cycle.sysId = id;
        cycle.bigTime = between(12, 30);
        cycle.loopIndex = 1;
        cycle.mode = {{1, 2, 1, 3, 1, 1, 4}};
        for (int& time : cycle.time)
            time = between(10, 20);
        db.CardActionData.put(cycle);
    }

    Dice roll_;
};

} // namespace qm
