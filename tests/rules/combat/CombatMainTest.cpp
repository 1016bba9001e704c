/*
 * Plays whole battles through CombatMain with a stepped timer and scripted dice. A test hands
 * lineups to initData, starts the wave with callbacks, and steps the timer until a tick or the
 * end, while each log group arrives as text and is filed under its tick. Ids, ticks and energy are
 * compared literally, so a change in the order in which ids are drawn or dice are thrown shows up
 * here. The last tests play random battles and check what must hold for their logs whatever the
 * course of the fight.
 */
#include "rules/combat/CombatMain.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Value.h"
#include "rules/combat/CombatBaseActionEntity.h"
#include "tests/rules/combat/CombatFixture.h"
#include "tests/support/RandomBattle.h"

#include <gmock/gmock.h>

#include <set>

namespace qm {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class CombatMainTest : public CombatFixture {
protected:
    // With a defence of 60 and the default roll, a hit takes exactly the attacker's attack, as
    // long as that is 10 or more. This keeps the expected numbers easy to work out.
    static CombatPVECardEntity fighter(double hp, double attack, int cardId = kMelee) {
        return {.cardId = cardId, .hp = hp, .adAtk = attack, .adDef = 60};
    }

    CombatCallbacks watch() {
        return {[this](int number) { tick = number; },
                [this](const std::string& group) {
                    // The screens play every group that they are handed.
                    EXPECT_TRUE(group.empty() || handed.insert(group).second) << group;
                    // The text begins with a bracket and the tick, so the number is read from the
                    // second character up to the comma. An empty group has no tick and goes under
                    // -1.
                    groups[group.empty() ? -1 : std::stoi(group.substr(1))] = group;
                },
                [this](WaveResult how) { result = how; }};
    }

    // Also returns early when the timer stops, so a test can pass the full time limit to play a
    // battle to its end.
    void runTo(int lastTick) {
        while (tick < lastTick && timer.step()) {
        }
    }

    SteppedCombatTimer timer;
    // Built from the timer, which is therefore declared first.
    CombatMain battle{{db, dice, cardHelp, timer}};
    int tick = -1;
    std::map<int, std::string> groups;
    std::set<std::string> handed;
    WaveResult result = WaveResult::Running;
};

// In these battles the sides start 36 columns apart and close by 4 every 4 ticks, taking ids 2 to 17 for their walks.
// Melee cards meet at tick 33, in columns 10 and 14.

TEST_F(CombatMainTest, TwoWavesOfPlainAttacks) {
    CombatPVECardEntity hero = fighter(500, 100);
    hero.hpRegen = 20;
    hero.enRegen = 7;
    battle.initData({hero}, {fighter(100, 50)}, 1);
    battle.startPVE(watch(), 1);
    EXPECT_EQ(tick, 0);
    // These are the attackers' energy rolls in the order of the blows. The rival's blow comes
    // first and earns 10 + 3, then the hero's earns 10 + 4.
    rolls[10] = {3, 4};
    runTo(COMBAT_PVE_TIME);
    EXPECT_EQ(result, WaveResult::RivalsWipedOut);
    EXPECT_EQ(tick, 38);
    EXPECT_EQ(groups[1], R"([1,[[2,1,"MoveAction",[4,-4,8]],[3,2,"MoveAction",[4,28,8]]]])");
    EXPECT_EQ(groups[33], R"([33,[[18,1,"NormalAttackAction",[2]],[19,2,"NormalAttackAction",[1]]]])");
    // A blow takes its id before it writes the energy rows, so 21 stands behind 22 and 23. The
    // hero lost 50 of 500 and gets 100 energy, the rival lost all and gets 1000. With 14 for the
    // blow and 300 for the kill the hero ends at 414.
    EXPECT_EQ(groups[38], R"([38,[[22,1,"EnergyAction",[0,100,100,0]],[23,2,"EnergyAction",[0,13,13,0]],)"
                          R"([21,1,"NormalBlowAction",[19,2,50,450,0,0]],)"
                          R"([24,2,"EnergyAction",[0,1000,1013,0]],[25,1,"EnergyAction",[0,14,114,0]],)"
                          R"([20,2,"NormalBlowAction",[18,1,100,0,0,0]],[26,2,"DieAction",[18,1,300,414]]]])");

    // An empty own lineup keeps the survivors of the last wave. The ids of new rivals go on from
    // 3, and they take over the 1013 energy that the dead rival left.
    const auto next = battle.initData({}, {fighter(100, 50, kArcher), fighter(100, 50)}, 2);
    ASSERT_EQ(next.rival.size(), 2u);
    EXPECT_EQ(std::tuple(next.rival[0].id, next.rival[0].posX, next.rival[0].posY), std::tuple(3, 43, 4));
    EXPECT_EQ(std::tuple(next.rival[1].id, next.rival[1].posX, next.rival[1].energy), std::tuple(4, 41, 1013));
    battle.startPVE(watch(), 2);
    // The recovery falls in the tick after the last one of the wave before: 450 + 20 health and
    // 414 + 7 energy.
    EXPECT_EQ(groups[39], R"([39,[[27,1,"BloodAction",[0,20,470,0]],[28,1,"EnergyAction",[0,7,421,1]]]])");
    runTo(40);
    EXPECT_THAT(groups[40], HasSubstr(R"([29,1,"MoveAction",[4,12,8]])"));
}

TEST_F(CombatMainTest, AnUltimateOnRequestAgainstAPermanentShield) {
    addCardRow(3, 4);
    addCycle(kMelee, 30, {{1}}, {{20}});
    addCycle(3, 0, {{1, 2}}, {{20, 20}});
    addBuff(BuffAttribute::PhysicalDamage, 250, 0);
    addBuff(BuffAttribute::OverTime, 30, 15, BuffType::Loss);
    // A skill whose buff lasts forever needs no cast: its shield is on the rival at tick 0, before
    // anyone has moved.
    addBuff(BuffAttribute::PhysicalShield, 100, CombatSkillEffect::kForever);
    addSkill(11, SkillObject::Enemies, 1, {{30, 3}});
    addSkill(32, SkillObject::Caster, 1, {{15}});
    CombatPVECardEntity hero = fighter(1000, 1);
    hero.skillLevel[1] = 1;
    hero.id = 70;
    hero.maxHp = 1000;
    hero.energy = 1100;
    CombatPVECardEntity rival = fighter(200, 1, 3);
    rival.skillLevel[2] = 1;
    battle.initData({hero}, {rival}, 1);
    battle.startSeaFight(watch(), 1);
    EXPECT_EQ(groups[0], R"([0,[[2,1,"AddBuffAction",[0,15]]]])");

    runTo(28);
    EXPECT_FALSE(battle.startUltimateSkill(70)); // 12 columns away.
    runTo(33);
    // The id 1 belongs to the rival, and a request only works for an own card.
    EXPECT_FALSE(battle.startUltimateSkill(1));
    ASSERT_TRUE(battle.startUltimateSkill(70));
    runTo(COMBAT_PVP_TIME);
    // The hit (22) breaks the shield (25) and drops the rival's attack; the poison acts at once and ten ticks later.
    EXPECT_EQ(groups[34], R"([34,[[21,70,"SkillAttackAction",[11,1,[1]]],[23,1,"AddBuffAction",[21,30]],)"
                          R"([24,1,"AddBuffAction",[21,3]],[26,1,"RemoveBuffAction",[15]],)"
                          R"([27,1,"EnergyAction",[0,750,750,0]],[28,70,"EnergyAction",[0,20,120,0]],)"
                          R"([22,1,"SkillBlowAction",[21,70,150,50,0]],[29,1,"RemoveBuffAction",[30]]]])");
    EXPECT_EQ(groups[44], R"([44,[[30,1,"DieAction",[0,70,300,420]]]])");
    EXPECT_EQ(result, WaveResult::RivalsWipedOut);
    EXPECT_EQ(battle.intilRivalCards()[0]->blood, -10);
}

TEST_F(CombatMainTest, RivalUltimatesGoRoundFromTheStrongest) {
    addCycle(kMelee, 30, {{1}}, {{20}});
    addSkill(11, SkillObject::Caster, 1, {});
    CombatLineup rivals;
    for (double attack : {10, 30, 30}) {
        rivals.push_back(fighter(100, attack));
        rivals.back().skillLevel[1] = 1;
        // The size is taken after the card was added, so the ids are 11, 12 and 13.
        rivals.back().id = 10 + std::ssize(rivals);
        rivals.back().energy = MAX_ENERGY;
    }
    battle.initData({fighter(100, 1)}, rivals, 1);
    battle.startSeaFight(watch(), 1);
    runTo(3);
    // One rival acts per tick. The two with attack 30 come first, in lineup order, and the one
    // with 10 last.
    EXPECT_THAT(groups[1], HasSubstr(R"("SkillAttackAction",[11,0,[12]])"));
    EXPECT_THAT(groups[2], HasSubstr(R"("SkillAttackAction",[11,0,[13]])"));
    EXPECT_THAT(groups[3], HasSubstr(R"("SkillAttackAction",[11,0,[11]])"));
}

TEST_F(CombatMainTest, TimeOutBeatsAWinOnTheLastTick) {
    // The hero strikes at ticks 38, 79, ... 899: its twenty-second hit kills.
    addCycle(kMelee, 0, {{1}}, {{41}});
    // The kill needs 22 hits of 100, and 38 + 21 * 41 = 899 is the last tick that is played. The
    // rival is dead by then, yet the time limit decides the result.
    battle.initData({fighter(9000, 100)}, {fighter(2200, 1)}, 1);
    battle.startSeaFight(watch(), 1);
    runTo(COMBAT_PVE_TIME);
    EXPECT_EQ(tick, COMBAT_PVP_TIME - 1);
    EXPECT_FALSE(battle.intilRivalCards()[0]->isAlive());
    EXPECT_EQ(result, WaveResult::TimeOut);
}

TEST_F(CombatMainTest, TheTimerRunsOneTickAtMostAndStopsItselfWhenPaused) {
    battle.initData({fighter(100, 1)}, {fighter(100, 1)}, 1);
    battle.startPVE(watch(), 1);
    std::vector<int> ticks;
    // The first step runs a tick at once, and the next follows when a tenth of a second has
    // passed. The 3 seconds bring one tick only, and the rest is dropped, as the short step after
    // them brings none.
    for (double seconds : {0.05, 0.05, 0.05, 3.0, 0.01}) {
        timer.step(seconds);
        ticks.push_back(tick);
    }
    EXPECT_THAT(ticks, ElementsAre(1, 1, 2, 3, 3));
    battle.pauseFight();
    // The first step after a pause still reports a running timer, and the second finds it stopped.
    // Neither moves the tick.
    EXPECT_TRUE(timer.step(1));
    EXPECT_FALSE(timer.step(1));
    EXPECT_EQ(tick, 3);
    battle.resumeFight();
    timer.step();
    EXPECT_EQ(tick, 4);
}

TEST_F(CombatMainTest, ALineupThatCannotFightIsRefusedBeforehand) {
    CardRow formless;
    formless.sysId = 8;
    db.CardData.put(formless);
    const auto refuses = [&](const CombatLineup& rivals, const char* reason) {
        EXPECT_THAT([&] { battle.initData({fighter(1, 1)}, rivals, 1); },
                    ThrowsMessage<LineupError>(HasSubstr(reason)));
    };
    refuses(CombatLineup(6, fighter(1, 1)), "6 cards");
    refuses({fighter(1, 1, 9)}, "card 9 has no row in tbl_b_card");
    refuses({fighter(1, 1, 8)}, "card 8 has no row in tbl_b_broken");
    // The own lineup was valid each time, but a refusal of the rivals must leave no cards of
    // either side behind.
    EXPECT_TRUE(battle.intilSelfCards().empty());
}

TEST(CombatPVECardEntityTest, ReadsBothFormsAndRefusesAShortRow) {
    // Each column holds its own number, so an expected value names the column that the field is
    // read from.
    const Value row = Value::parse("[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22]");
    const auto card = CombatPVECardEntity::init(row);
    EXPECT_EQ(std::tuple(card.hp, card.hpRegen, card.adSuck, card.skillLevel[4], card.dropGold),
              std::tuple(2, 9, 14, 20, 22));
    EXPECT_EQ(card.toRow(), row);
    // The sea form has one column more, so the 22 that suit the other form are too short for it.
    EXPECT_THROW(CombatPVECardEntity::initSea(row), LineupError);
    const auto sailor = CombatPVECardEntity::initSea(Value(row).push(23));
    EXPECT_EQ(std::tuple(*sailor.id, sailor.maxHp, sailor.hp, sailor.energy, sailor.adAtk, sailor.skillLevel[4]),
              std::tuple(1, 3, 4, 5, 6, 23));
}

TEST_F(CombatMainTest, TheReaderSkipsMalformedRowsAndKeepsTheRest) {
    // The qualifier is needed, because inside a test the plain name would find the member function
    // Run of testing::Test.
    qm::Run run;
    std::vector<std::string> lines;
    Diagnostics::fun_Instance().setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Kinds may come as a number or a name. Three entries are malformed: a blow with two fields, a
    // bare string and a row without data. The short Blood and Energy rows are valid, and the flag
    // they leave out falls back to a default.
    const auto group = CombatTickGroup::read(Value::parse(R"([7,[
        [2,1,9,[5,10,90]], [3,1,"EnergyAction",[0,5,5]], [4,1,"NormalBlowAction",[1,2]], "junk", [5,1,1],
        [6,1,"InterruptAction",[2]], [7,1,4,[404,1,[2]]]]])"),
                                             db);
    EXPECT_EQ(lines.size(), 3u);
    ASSERT_EQ(group.rows.size(), 4u);
    EXPECT_EQ(group.rows[0].prevActionId(), 5);
    EXPECT_TRUE(group.rows[0].as<CombatBloodAction>()->isDisplayBar);
    EXPECT_FALSE(group.rows[1].as<CombatEnergyAction>()->isDisplayNum);
    EXPECT_EQ(group.rows[2].prevActionId(), 0);
    // A skill that is not in the store leaves the pointer null, and the row is kept.
    EXPECT_EQ(group.rows[3].as<CombatSkillAttackAction>()->skillData, nullptr);
}

// Each own card heals, and fills the one pool, in its turn at the next wave: a row for each gain, also of nothing,
// until the pool is full. The permanent buffs of the own side came with the first wave; the rivals get theirs with
// each.
TEST_F(CombatMainTest, AWaveChangeHealsAndFillsThePoolCardByCard) {
    addCycle(kMelee, 0, {{1, 2}}, {{20, 20}});
    addBuff(BuffAttribute::Attack, 5, CombatSkillEffect::kForever);
    addSkill(12, SkillObject::Caster, 1, {{1}});
    CombatLineup own;
    // Zero still gets its row, 2000 fits, the first 900 is cut at the limit, and the second finds
    // the pool full.
    for (double regen : {0, 2000, 900, 900}) {
        own.push_back(fighter(500, 100));
        own.back().enRegen = regen;
        own.back().hpRegen = 50;
        own.back().skillLevel[2] = 1;
    }
    CombatPVECardEntity rival = fighter(100, 50);
    rival.skillLevel[2] = 1;
    battle.initData(own, {rival}, 1);
    battle.startPVE(watch(), 1);
    EXPECT_EQ(groups[0], R"([0,[[2,1,"AddBuffAction",[0,1]],[3,2,"AddBuffAction",[0,1]],[4,3,"AddBuffAction",[0,1]],)"
                         R"([5,4,"AddBuffAction",[0,1]],[6,5,"AddBuffAction",[0,1]]]])");
    runTo(COMBAT_PVE_TIME);
    ASSERT_EQ(result, WaveResult::RivalsWipedOut);
    EXPECT_EQ(tick, 38);

    battle.initData({}, {rival}, 2);
    battle.startPVE(watch(), 2);
    // The first card took 50 + 5 and heals from 445 to 495. The others lost nothing and get no
    // Blood row. The pool holds 430, which is 110 for that loss, 20 for the blow and 300 for the
    // kill. From 2430 only 570 of the 900 fit.
    EXPECT_EQ(groups[39], R"([39,[[65,1,"BloodAction",[0,50,495,0]],[66,1,"EnergyAction",[0,0,430,1]],)"
                          R"([67,2,"EnergyAction",[0,2000,2430,1]],[68,3,"EnergyAction",[0,570,3000,1]],)"
                          R"([69,6,"AddBuffAction",[0,1]]]])");
}

/// A random arena fight, or for odd seeds a campaign battle of three waves with ultimates asked for at random.
std::string randomLog(RandomBattle& world, unsigned seed, ActionTag form) {
    CombatCardHelp cardHelp;
    SteppedCombatTimer timer;
    CombatMain battle({world.db, seededDice(seed), cardHelp, timer, form});
    const auto side = [&](double health) { return world.lineup(world.between(1, 5), health); };
    // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated. The same seed thus gives the own side first with any compiler.
    const CombatLineup own = side(2500);
    battle.initData(own, side(1200), 1);
    if (seed % 2 == 0) {
        // The arena fight is played to its end within this call, so the log can be read right
        // after it.
        battle.startPVP();
        return battle.getFightLog().written();
    }
    // Starts as a win so that the first wave is entered. After that the callback sets it, and a
    // loss or a time-out ends the campaign.
    auto result = WaveResult::RivalsWipedOut;
    for (int wave = 1; wave <= 3 && result == WaveResult::RivalsWipedOut; ++wave) {
        if (wave > 1)
            battle.initData({}, side(1200), wave);
        battle.startPVE({.endCallback = [&](WaveResult how) { result = how; }}, wave);
        while (timer.step())
            battle.startUltimateSkill(world.between(1, 20));
    }
    return battle.getFightLog().written();
}

// Checks one written log and adds its kinds to the shared set. A failed ASSERT leaves only this
// function, so the caller goes on with its next check.
void expectSoundLog(const Value& log, const StaticData& db, int budget, std::set<ActionEnum>& kinds) {
    std::set<int> ids;
    std::set<FighterId> dead;
    int lastTick = -1;
    for (const Value& text : log.items()) {
        const auto group = CombatTickGroup::read(text, db);
        // The reader drops malformed rows, so equal counts prove that it could read them all.
        ASSERT_EQ(std::ssize(group.rows), text.column(2).size());
        // The exchange stores the new tick and returns the old one, which makes the ticks strictly
        // rising.
        ASSERT_GT(group.tick, std::exchange(lastTick, group.tick));
        for (const CombatBaseActionEntity& row : group.rows) {
            kinds.insert(row.tag());
            // The row's own id is added only afterwards, so a row can refer to one written before
            // it but not to itself.
            ASSERT_TRUE(row.prevActionId() == 0 || ids.contains(row.prevActionId())) << text;
            ASSERT_TRUE(ids.insert(row.actionId).second) << text;
            // A friend's skill may still be on its way to a card, and its buffs still run out.
            const bool passive = row.as<CombatAddBuffAction>() || row.as<CombatRemoveBuffAction>();
            ASSERT_TRUE(passive || !dead.contains(row.id)) << text;
            if (row.as<CombatDieAction>())
                dead.insert(row.id);
        }
    }
    EXPECT_LT(lastTick, budget);
}

TEST(RandomBattleTest, EveryLogIsSoundInBothFormsAndFollowsFromItsDice) {
    std::set<ActionEnum> kinds;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Each battle uses up random draws from its world, so every log needs a fresh one of the
        // same seed.
        RandomBattle world(seed), twin(seed), third(seed);
        const std::string named = randomLog(world, seed, ActionTag::Name);
        // Compared as a bool, so a failure does not print two whole logs.
        EXPECT_TRUE(named == randomLog(twin, seed, ActionTag::Name));
        const int budget = seed % 2 == 0 ? COMBAT_PVP_TIME : COMBAT_PVE_TIME;
        expectSoundLog(Value::parse(named), world.db, budget, kinds);
        expectSoundLog(Value::parse(randomLog(third, seed, ActionTag::Number)), world.db, budget, kinds);
    }
    EXPECT_EQ(kinds.size(), 16u) << "every kind that the engine writes, and no unknown one";
}

} // namespace
} // namespace qm
