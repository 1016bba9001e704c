/*
 * Checks the rules that act on single cards, such as damage, shields, buffs, target choice and
 * walking, with no battle running. Cards are built from the table rows in the store, so a test
 * adds the rows that a card needs before it makes the card. It then lands a blow or starts a skill
 * directly and reads the outcome from the card's fields and from the log. The log collects rows
 * until it is flushed into a short text, so some tests flush once just to drop rows they do not
 * compare.
 */
#include "platform/core/Value.h"
#include "rules/combat/CombatBlowAction.h"
#include "rules/combat/CombatFindHelp.h"
#include "tests/rules/combat/CombatFixture.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using ::testing::ElementsAre;
using enum BuffAttribute;

/// Cards outside a battle. `hero` (id 1) is on the own side and `foe` (id 2) is not.
class CombatCardTest : public CombatFixture {
protected:
    static constexpr int kAttackId = 900;

    // Health, attack and defence are overwritten here, so values for them in the record have no
    // effect. Each card is held through a pointer, which keeps the returned reference good when
    // the list grows.
    CombatCard& addCard(bool isSelf, GridPoint at = {}, CombatPVECardEntity record = {.cardId = kMelee}) {
        record.hp = 1000;
        record.adAtk = 100;
        record.adDef = 60;
        CombatCard& card = *cards_.emplace_back(cardHelp.convertCard(record, db, log, dice));
        card.isSelf = isSelf;
        card.pos = card.readyPos = at;
        return card;
    }

    /// The rows since the last call, as "card Kind[data]" and without the energy rows unless asked for.
    std::string rows(bool withEnergy = false) {
        const std::string before = log.getTempJson();
        // A group starts with its tick, so raising the tick makes a group with rows differ from
        // the last one even if the rows are alike. Equal text therefore means that nothing was
        // logged.
        log.tempToJson(++tick_);
        if (log.getTempJson() == before)
            return "";
        // Columns count from 1. A group is its tick and its rows, and a row is its id, the card,
        // the kind and the data.
        const Value group = Value::parse(log.getTempJson());
        std::string text;
        for (const Value& row : group.column(2).items()) {
            std::string kind = row.column(3).toString();
            kind.erase(kind.rfind("Action"));
            if (withEnergy || kind != "Energy")
                text += (text.empty() ? "" : " ") + row.column(2).toString() + kind + row.column(4).dump();
        }
        return text;
    }

    std::string hit(bool withEnergy = false) {
        CombatNormalBlow(foe, 0, hero, kAttackId).handle();
        return rows(withEnergy);
    }

    std::string skillHit(std::vector<CombatSkillEffect> effects) {
        const CombatSkillParam skill{.effects = std::move(effects)};
        CombatSkillBlow(foe, hero, kAttackId, skill).handle();
        return rows();
    }

private:
    // Declared ahead of hero and foe because members are initialised in this order and addCard
    // appends to the list. The log stands before them for the same reason, and hero before foe
    // gives them ids 1 and 2.
    std::vector<std::unique_ptr<CombatCard>> cards_;
    int tick_ = 0;

protected:
    CombatIdGenerator log;
    CombatCard& hero = addCard(true);
    CombatCard& foe = addCard(false);
};

TEST_F(CombatCardTest, DamageFollowsAttackDefenceAndPenetration) {
    // The expected values fit a divisor of 1 + 0.0075 * (defence - penetration - 60). Defence 160
    // gives 1.75, and 100 / 1.75 is written as 57. The roll moves the result from 0.9 to 1.1 times
    // the attack, and 10 is the least damage, also when the divisor is not above 0.
    const struct {
        double attack, defence, penetration;
        int attackRoll;
        double damage;
    } cases[] = {
        {100, 60, 0, 10, 100}, {100, 160, 0, 10, 57},         {100, 160, 100, 10, 100},
        {200, 60, 0, 0, 180},  {200, 60, 0, 20, 220},         {0, 60, 0, 10, 10},
        {100, 0, 200, 10, 10}, {100, 60, 1 / 0.0075, 10, 10}, // The divisor is below 0, and exactly 0.
    };
    for (const auto& c : cases) {
        hero.param.physicalAtk = c.attack;
        hero.param.physicalIgnoreDef = c.penetration;
        foe.param.physicalDef = c.defence;
        // Damage is read as the loss from 1000, so the loss of the case before must not carry
        // over.
        foe.blood = 1000;
        rolls[20] = {c.attackRoll};
        hit();
        EXPECT_EQ(1000 - foe.blood, c.damage) << c.attack << " against " << c.defence << " less " << c.penetration;
    }
}

TEST_F(CombatCardTest, CritAndDodgeComeFromTheCardThatIsHit) {
    hero.param.physicalCrit = 230;
    foe.param.physicalCrit = 23;
    foe.param.dodge = 200;
    // The rolls lie on both sides of each limit. With the foe's values a 9 is a crit and a 10 is
    // not, and a 249 is dodged while a 250 lands. The hero's crit is ten times the foe's, so using
    // the wrong card would show.
    rolls[100] = {9, 10, 10};
    rolls[1000] = {250, 250, 249};
    thrown.clear();
    EXPECT_EQ(hit(), "2NormalBlow[900,1,200,800,1,0]");
    // A hit that lands throws for the attack factor, the crit, the dodge and last the attacker's
    // energy. Another order would hand scripted rolls to the wrong throw.
    EXPECT_THAT(thrown, ElementsAre(20, 100, 1000, 10));
    EXPECT_EQ(hit(), "2NormalBlow[900,1,100,700,0,0]");
    EXPECT_EQ(hit(), "2Dodge[900]");

    foe.param.dodge = 0;
    // Blindness of the attacker alone must cause the miss, as the foe's dodge is 0 by now and the
    // scripted rolls are used up.
    hero.statusBuffing.push_back(addBuff(Blind, 0));
    EXPECT_EQ(hit(), "2Dodge[900]");
}

TEST_F(CombatCardTest, AKillingHitWritesHealEnergyHitAndDeathInThatOrder) {
    hero.param.suckBlook = 150;
    hero.blood = 970;
    hero.setEnergy(2880);
    foe.blood = 40;
    // The heal stops at the maximum, 970 to 1000. The foe earns 100 for losing a tenth of its
    // health, and the hero 10 plus the roll of 10. The kill would bring 300, but from 2900 only
    // 100 fit under the limit of 3000. The blow row keeps the overkill, 40 - 100 = -60.
    EXPECT_EQ(hit(true), "1Blood[900,30,1000,1] 2Energy[0,100,100,0] 1Energy[0,20,2900,0] "
                         "2NormalBlow[900,1,100,-60,0,0] 2Die[900,1,100,3000]");
}

TEST_F(CombatCardTest, AFullPoolGetsNoRowAndNoMaximumHealthGivesNoEnergy) {
    hero.setEnergy(MAX_ENERGY);
    // Energy for lost health is a share of the maximum, so a maximum of 0 has to give 0. That row
    // is still written, while the hero's full pool gets none.
    foe.maxBlood = 0;
    EXPECT_EQ(hit(true), "2Energy[0,0,0,0] 2NormalBlow[900,1,100,900,0,0]");
}

TEST_F(CombatCardTest, ATenthOfMaximumHealthInterruptsAWindUp) {
    foe.strike(hero);
    // Drops the row of the foe's own attack, so that the next text holds the hit alone.
    rows();
    hero.param.physicalAtk = 99;
    EXPECT_EQ(hit(), "2NormalBlow[900,1,99,901,0,0]");
    EXPECT_TRUE(foe.action);
    // One point more reaches a tenth of the 1000 maximum: the last field becomes 1 and the foe
    // loses the action it was preparing.
    hero.param.physicalAtk = 100;
    EXPECT_EQ(hit(), "2NormalBlow[900,1,100,801,0,1]");
    EXPECT_FALSE(foe.action);
}

TEST_F(CombatCardTest, AProjectileFliesAndLandsNothingOnceItsAttackerIsDead) {
    CombatCard& archer = addCard(true, {-9, 0}, {.cardId = kArcher});
    archer.strike(foe);
    // Handling the attack queues a blow at the target instead of landing it. The queued blow is
    // checked by hand below, without letting time pass.
    archer.action->handle();
    ASSERT_EQ(foe.blowList.size(), 1u);
    EXPECT_EQ(foe.blowList[0]->time, 2);
    rows();
    archer.status = CombatCard::Status::Dead;
    foe.blowList[0]->handle();
    // Energy rows are included here, so a dead attacker must not earn anything from the blow
    // either.
    EXPECT_EQ(rows(true), "");
}

TEST_F(CombatCardTest, AHitMeetsImmunityThenAbsorbsThenShields) {
    foe.blood = 950;
    foe.buffing = {addBuff(MagicShield, 999), addBuff(PhysicalShield, 120), addBuff(Absorb, 150), addBuff(Absorb, 100),
                   addBuff(Immune, 0)};
    EXPECT_EQ(hit(), "2Immune[900]");
    foe.buffing.pop_back();
    // The first Absorb takes all 100 and keeps 50 of its 150.
    EXPECT_EQ(hit(), "2Absorb[900]");
    // Ids so far: three for the first hit (itself, the effect, its row), three for the second, then hit 8 and row 9.
    EXPECT_EQ(hit(), "2RemoveBuff[17] 2Blood[9,50,1000,1] 2PhysicalShield[900]");
    // One Absorb works per hit. In the hit before, the first gave its last 50 and the shield took
    // the other 50, leaving 70 of 120. Now the second Absorb takes exactly 100 and is used up. A
    // spent Absorb heals, by 50 from 950 and here by 0 at full health.
    EXPECT_EQ(hit(), "2RemoveBuff[17] 2Blood[15,0,1000,1]");
    // The shield's remaining 70 stop part of the 100, so 30 come through.
    EXPECT_EQ(hit(), "2RemoveBuff[15] 2NormalBlow[900,1,30,970,0,0]");
    // The MagicShield is left, since a physical hit does not draw on it.
    EXPECT_EQ(foe.buffing.size(), 1u);
}

TEST_F(CombatCardTest, ASkillHitLandsItsEffectsAndAnEmptyOneIsResisted) {
    // Effect 404 has no row in the store, which gives the empty effect that is resisted. The
    // damage of 70.5 shows that each figure is rounded on its own: 71 is written as the damage and
    // 930 for the remaining 929.5.
    EXPECT_EQ(skillHit({addBuff(Dull, 0), CombatCardHelp::getSkillEffect(404, 1, db), addBuff(MagicDamage, 70.5)}),
              "2AddBuff[900,21] 2Ready[900] 2ResistBuff[900] 2AddBuff[900,31] 2SkillBlow[900,1,71,930,0]");
    EXPECT_TRUE(foe.isDizzy());
    EXPECT_FALSE(foe.canAttack());
    EXPECT_EQ(foe.leftTime, 20);

    EXPECT_EQ(skillHit({addBuff(Attack, 50, 3, BuffType::Loss), addBuff(LifeSteal, 5, 9, BuffType::Loss)}),
              "2AddBuff[900,1] 2AddBuff[900,29]");
    EXPECT_EQ(foe.getPhysicalAtkVal(), 50);
    EXPECT_EQ(foe.getSuckBlookVal(), 5);
    // A buff of time 3 is still there after three ticks and goes on the fourth.
    for (int tick = 0; tick < 3; ++tick)
        foe.nextTime();
    EXPECT_EQ(rows(), "");
    foe.nextTime();
    EXPECT_EQ(rows(), "2RemoveBuff[1]");
}

TEST_F(CombatCardTest, AnEffectOverTimeActsEverySecondAndLeavesTheDeadAlone) {
    const CombatSkillEffect poison = addBuff(OverTime, 50, 25, BuffType::Loss);
    foe.continueBuff.emplace_back(poison, &hero);
    // With a time of 25 the poison acts at ticks 0, 10 and 20, so 3 * 50 leave 850. The later
    // rounds show that it has ended.
    for (int tick = 0; tick < 40; ++tick) {
        foe.continueBuffHandle();
        foe.nextTime();
    }
    EXPECT_EQ(foe.blood, 850);
    EXPECT_EQ(rows(), "");

    foe.blood = 50;
    // The first poison kills. The other two must then do nothing, or there would be more Die rows
    // and a health below 0.
    foe.continueBuff = {{poison, &hero}, {poison, &hero}, {addBuff(OverTime, 500), nullptr}};
    foe.continueBuffHandle();
    EXPECT_EQ(rows(), "2Die[0,1,300,300]");
    EXPECT_EQ(foe.blood, 0);
}

TEST_F(CombatCardTest, SkillsChooseTheirTargets) {
    addCycle(kMelee, 30, {{1}}, {{10}});
    const CombatCards enemies{&addCard(false, {7, 0}), &addCard(false, {2, 5}), &addCard(false, {-2, 0})}; // 3, 4, 5
    // Makes the hero the weaker of the two friends, so a skill for one friend picks it although
    // the caster comes first in the list.
    hero.blood = 300;
    const struct {
        int object, range;
        std::string targets;
    } cases[] = {{2, 1, "[4]"}, {2, 2, "[3,4,5]"}, {1, 1, "[1]"}, {1, 0, "[99,1]"}, {3, 2, "[99]"}, {7, 2, "[]"}};
    for (const auto& c : cases) {
        // Replaces the row of skill 11, and only then is a new caster built from the store.
        addSkill(11, static_cast<SkillObject>(c.object), c.range, {});
        CombatCard& caster = addCard(true, {}, {.cardId = kMelee, .skillLevel = {{1}}, .id = 99});
        caster.setEnergy(USE_ENERGY);
        ASSERT_TRUE(caster.startUltimateSkill(enemies, {&caster, &hero}));
        EXPECT_EQ(rows(), "99SkillAttack[11,1," + c.targets + "]");
    }
}

TEST_F(CombatCardTest, AnUltimateNeedsEnergyAndAClearHeadAndMayOverdraw) {
    addCycle(kArcher, 30, {{1}}, {{10}});
    // The start asks for a minimum that lies above 999 and not above 1200, while the price is
    // 1500. Paying it from 1200 leaves -300.
    addCardRow(kArcher, 10).energyreduce = 1500;
    CombatCard& caster = addCard(true, {}, {.cardId = kArcher, .skillLevel = {{1}}});
    caster.setEnergy(999);
    EXPECT_FALSE(caster.startUltimateSkill({}, {}));
    caster.setEnergy(1200);
    EXPECT_FALSE(hero.startUltimateSkill({}, {}));
    for (BuffAttribute status : {Dizzy, Silence}) {
        caster.statusBuffing = {addBuff(status, 0)};
        EXPECT_FALSE(caster.startUltimateSkill({}, {}));
    }
    caster.statusBuffing.clear();
    ASSERT_TRUE(caster.startUltimateSkill({}, {}));
    caster.actionHandle();
    EXPECT_EQ(rows(), "3SkillAttack[0,1,[]]"); // Its skill has no row.
    EXPECT_EQ(caster.getEnergy(), -300);
}

TEST_F(CombatCardTest, TheCycleStartsAtItsLoopIndexAndReplacesSkillsThatAreNotLearnt) {
    using Steps = std::vector<AttackSequenceData::Step>;
    using enum AttackMode;
    const auto cycle = [&](Numbered<int, 4> levels) {
        return addCard(true, {}, {.cardId = kMelee, .skillLevel = levels}).attackSequenceData.attackModes();
    };
    EXPECT_EQ(cycle({{1, 1, 1, 1}}), (Steps{{Normal, 20}}));
    // The loop index 3 skips the first two steps, and the mode 0 ends the list before the 4 that
    // follows it.
    addCycle(kMelee, 0, {{1, 2, 1, 3, 0, 4}}, {{11, 12, 13, 14}}, 3);
    EXPECT_EQ(cycle({{1, 1, 1, 1}}), (Steps{{Normal, 13}, {Skill3, 14}}));
    // The unlearnt skill becomes a normal attack with the time 13 of the loop's normal step, not
    // its own 14. The last case has no normal step to take a time from and gets 15.
    EXPECT_EQ(cycle({}), (Steps{{Normal, 13}, {Normal, 13}}));
    addCycle(kMelee, 0, {{2, 3}}, {{30, 30}});
    EXPECT_EQ(cycle({{0, 1}}), (Steps{{Skill2, 30}, {Normal, 15}}));
}

TEST_F(CombatCardTest, AnEffectGrowsWithItsLevelAndSpreadsOverTheAttributes) {
    db.BuffData.put({50, "8", 1, 10, 50, 5, 60, 10});
    // Chance and value both grow by four steps at level 4: 50 + 4 * 5 = 70 and 60 + 4 * 10 = 100.
    // That value adds 100 to the physical attack, 240 to the magic attack and 10 to the magic
    // defence.
    const CombatSkillEffect effect = CombatCardHelp::getSkillEffect(50, 4, db);
    EXPECT_EQ(effect.hit, 70);
    hero.buffing = {effect};
    EXPECT_DOUBLE_EQ(hero.getPhysicalAtkVal(), 200);
    EXPECT_DOUBLE_EQ(hero.getMagicAtkVal(1), 240);
    EXPECT_DOUBLE_EQ(hero.getMagicDefVal(), 10);
}

TEST_F(CombatCardTest, DefendersAreChosenByRowForMeleeAndByDistanceOtherwise) {
    // The card stands at (10,4). For the own side the first case is just out of reach: 5 columns
    // behind, 6 ahead, 4 rows down and 8 rows up. The third and fourth mirror this for the other
    // side. In the last, (8,6) and (12,2) are equally far away and the earlier one is taken.
    const struct {
        bool isSelf;
        int range;
        std::vector<GridPoint> enemies;
        int chosen;
    } cases[] = {
        {true, 4, {{5, 4}, {16, 4}, {11, 0}, {11, 12}}, -1},
        {true, 4, {{6, 1}}, 0},
        {false, 4, {{4, 4}, {15, 4}}, -1},
        {false, 4, {{5, 11}}, 0},
        {true, 4, {{12, 4}, {15, 4}, {11, 6}}, 1},
        {true, 6, {{15, 4}, {11, 6}}, 1},
        {true, 6, {{12, 8}, {8, 6}, {12, 2}}, 1},
    };
    for (const auto& c : cases) {
        CombatCard& card = addCard(c.isSelf, {10, 4});
        card.atkRange = c.range;
        CombatCards enemies;
        for (GridPoint at : c.enemies)
            enemies.push_back(&addCard(!c.isSelf, at));
        EXPECT_EQ(CombatFindHelp::findDefenser(enemies, card), c.chosen < 0 ? nullptr : enemies[c.chosen])
            << "case " << &c - cases;
    }
}

TEST_F(CombatCardTest, WalkersKeepClearOfTakenCells) {
    const auto standing = [&](const std::vector<GridPoint>& cells) {
        CombatCards cards{&hero};
        for (GridPoint at : cells)
            cards.push_back(&addCard(true, at));
        return cards;
    };
    using namespace CombatFindHelp;
    // Each call blocks more cells, which shows the order of the ways round: the row below, one
    // column further, then two rows below.
    hero.pos = hero.readyPos = {4, 8};
    EXPECT_EQ(moveCard(hero, standing({{6, 8}}), {}), (GridPoint{6, 7}));
    EXPECT_EQ(moveCard(hero, standing({{6, 8}, {6, 7}}), {}), (GridPoint{7, 8}));
    EXPECT_EQ(moveCard(hero, standing({{6, 8}, {6, 7}, {7, 8}, {6, 9}}), {}), (GridPoint{6, 6}));

    // A neighbour in the same column at row 9 does not move the hero, but one at row 7 does.
    EXPECT_EQ(handSameColCard(hero, standing({{4, 9}}), {}), std::nullopt);
    EXPECT_EQ(handSameColCard(hero, standing({{4, 7}}), {}), (GridPoint{3, 8}));
    EXPECT_EQ(handSameColCard(hero, standing({{4, 7}, {3, 8}}), {}), (GridPoint{5, 8}));
    EXPECT_EQ(handSameColCard(hero, standing({{4, 7}, {4, 9}}), {}), (GridPoint{5, 8}));

    foe.readyPos = {8, 4};
    EXPECT_FALSE(existsCard(hero, foe, standing({}), {&foe}));
    EXPECT_TRUE(existsCard(hero, foe, standing({{2, 4}}), {&foe}));
    foe.readyPos = {8, 6};
    EXPECT_TRUE(existsCard(hero, foe, standing({}), {&foe}));
}

} // namespace
} // namespace qm
