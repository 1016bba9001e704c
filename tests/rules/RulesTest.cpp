/*
 * Checks the game's calculations as functions of tables, records and plain numbers, with no engine
 * running. The fixture gives each test freshly filled sample tables, to which a test may add rows
 * of its own. Most tests walk a list of cases chosen around a limit: one short of it, exactly on
 * it and beyond it. The chat, skill point and card record tests need no tables; they pass in the
 * time or the text themselves.
 */
#include "platform/core/Value.h"
#include "rules/CardRules.h"
#include "rules/CardStats.h"
#include "rules/ChatRules.h"
#include "rules/EquipmentRules.h"
#include "rules/PlayerRules.h"
#include "tests/support/SampleTables.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct RulesTest : testing::Test {
    RulesTest() { putSampleTables(data); }

    StaticData data;
};

TEST_F(RulesTest, AttributesFollowGrowthStarsEquipmentAndEnchanting) {
    struct Case {
        const char* what;
        int star;
        const char* slots;
        std::array<double, 6> powerIntellectHpAtkMagicDef;
    };
    // A slot holds 0 for no piece, or 1 plus the enchant energy: 10 means energy 9, one short of
    // the first star, and 31 means energy 30, two stars. Each point of power is worth 18 health,
    // so 10 more power turn 640 into 820.
    const Case cases[] = {
        {"bare", 1, "", {30, 10, 640, 20.5, 0, 0}},
        {"three stars double the growth", 3, "0,0,0,0,0,0", {50, 16, 1000, 20.5, 0, 0}},
        {"power brings health", 1, "1,1", {40, 10, 820, 20.5, 0, 0}},
        {"one point short of a star", 1, "10", {35, 10, 730, 20.5, 0, 0}},
        {"two enchant stars; growth of armour, which the piece lacks, is dropped", 1, "31", {39, 10, 802, 20.5, 0, 0}},
        {"intellect brings magic; sums are rounded down", 1, "0,0,1", {30, 20, 640, 22, 24, 0}},
    };
    for (const Case& c : cases) {
        CardRecord card{.cardId = 211, .level = 10, .star = c.star};
        card.propParse(c.slots);
        const CardStats s = CardStats::of(data, card);
        EXPECT_EQ((std::array{s.power, s.intellectual, s.hp, s.atk, s.magicPower, s.def}),
                  c.powerIntellectHpAtkMagicDef)
            << c.what;
    }
    // The share of the equipment keeps its fraction: attack 1.75 here, while the total above is
    // 20.5 + 1.75 = 22.25, rounded down to 22.
    const CardStats enchanted = CardStats::of(data, {.cardId = 211, .props = {{31, 0, 1}}});
    EXPECT_EQ(enchanted.equipAttr,
              (CardAttributes{.power = 9, .intellectual = 10, .hp = 162, .atk = 1.75, .magicPower = 24}));
    // A card that the tables do not know has no attributes, whatever its level and pieces.
    EXPECT_EQ(CardStats::of(data, {.cardId = 404, .level = 3, .props = {{5}}, .star = 1}), CardAttributes{});
}

TEST_F(RulesTest, EnchantStarsFillStepByStep) {
    // Stars, energy still missing for the next one, and the size of that step. The steps are 10,
    // 20 and 30: energy 29 fills the first and 19 of the second, so 1 is missing. From 60 on, the
    // stars stay at 3.
    const std::pair<int, EnchantProgress> cases[] = {
        {0, {0, 10, 10}}, {10, {1, 20, 20}}, {29, {1, 1, 20}}, {60, {3, 0, 30}}, {99, {3, 0, 30}}};
    for (const auto& [energy, progress] : cases) {
        EXPECT_EQ(getStarNum(data, 1, energy), progress) << energy;
    }
    EXPECT_EQ(getStarNum(data, 9, 50), EnchantProgress{});
}

TEST_F(RulesTest, RecipesSpendNothingTwiceAndEndOnCycles) {
    data.EquipmentData.put({.sysId = 8, .material = "3,2"});
    struct Case {
        int piece;
        std::map<int, EquipHolding> held;
        RecipeStatus status;
    };
    // Neighbouring cases differ by one unit. Piece 5 can be made from three of piece 1 but not
    // from two, and a finished piece 4 can stand in for part of them.
    const Case cases[] = {
        {4, {{1, {1, 0}}}, {}},
        {4, {{1, {3, 0}}}, {3, true}},
        {4, {{1, {0, 500}}}, {}},
        {5, {{1, {2, 0}}}, {}},
        {5, {{1, {3, 0}}}, {1, true}},
        {5, {{1, {1, 0}}, {4, {1, 0}}}, {1, true}},
        {6, {}, {}},
        {6, {{7, {1, 0}}}, {1, true}},
        {8, {{3, {1, 9}}}, {}},
        {8, {{3, {1, 10}}}, {2, false}},
    };
    for (const Case& c : cases) {
        // The difference of the pointers is the index of the case.
        EXPECT_EQ(recipeStatus(data, data.EquipmentData.at(c.piece), 4, c.held), c.status) << "case " << &c - cases;
    }
}

TEST_F(RulesTest, Costs) {
    EXPECT_EQ(nextStarCost(data, 2), (FragmentCost{30, 3000}));
    EXPECT_EQ(nextStarCost(data, 5), FragmentCost{});
    EXPECT_EQ(recruitCost(data, 3), (FragmentCost{60, 6000}));
    // 1000 / 30 is rounded down to 33; a need of 0 gives price 0 instead of a division by zero.
    EXPECT_EQ(fragmentPrice({.price = 1000, .needNum = 30}), 33);
    EXPECT_EQ(fragmentPrice({.price = 1000, .needNum = 0}), 0);
}

TEST_F(RulesTest, LaterSkillsCountFromTheCapOfTheGradeBefore) {
    // Gold is ten times the level, so each expected price tells which level was looked up.
    for (int level = 1; level <= 21; ++level)
        data.SkillLevelData.put({.sysId = level, .needGold = level * 10});
    const CardRecord card{.level = 21, .skill = {{20, 21, 1, 0}}};
    EXPECT_EQ(skillCost(data, card, 1), (SkillCost{20, 200, true}));
    EXPECT_EQ(skillCost(data, card, 2), (SkillCost{21, 210, false}));
    // The third skill is stored as level 1 but counts from 20, the cap of the grade before. It
    // stands at 21, level with the card, and cannot be raised.
    EXPECT_EQ(skillCost(data, card, 3), (SkillCost{21, 210, false}));
    EXPECT_FALSE(skillCost(data, {.level = 99}, 3).raisable);

    data.SkillBuyData.put({.sysId = 1, .num = 2, .money = 10});
    data.SkillBuyData.put({.sysId = 2, .num = 4, .money = 40});
    // A row covers counts below its num: one bought point costs 10, two already cost 40, and
    // beyond the last row its price stays.
    for (const auto& [bought, price] : {std::pair{1, 10}, {2, 40}, {9, 40}})
        EXPECT_EQ(skillPointPrice(data, bought), price);
}

TEST_F(RulesTest, CardExpStopsAtTheLimitAndAtTheEndOfTheTable) {
    struct Case {
        CardProgress from;
        Amount exp;
        int limit;
        CardProgress to;
        bool capped;
    };
    // A level takes 100, so 50 + 250 climbs from 1 to 4 exactly. At the limit, or at level 10
    // where the table ends, exp stops at 99. A card already above its limit keeps its level, and
    // one beyond the table gains nothing.
    const Case cases[] = {
        {{1, 50}, 250, 5, {4, 0}, false},  {{1, 50}, 900, 5, {5, 99}, true}, {{5, 99}, 10, 5, {5, 99}, true},
        {{9, 0}, 900, 99, {10, 99}, true}, {{7, 0}, 100, 5, {7, 99}, true},  {{11, 0}, 100, 99, {11, 0}, true},
    };
    for (const Case& c : cases) {
        const CardGain gain = gainCardExp(data, c.from, c.exp, c.limit);
        EXPECT_EQ(std::tie(gain.progress, gain.capped), std::tie(c.to, c.capped)) << "case " << &c - cases;
    }
}

TEST_F(RulesTest, PlayerLevelsRefundEnergyAndTheTopKeepsNoExp) {
    EXPECT_EQ(climbPlayerLevels(data, 1, 99), (PlayerClimb{1, 99, 0}));
    // Two levels use up 220 of the 250 and leave 30.
    EXPECT_EQ(climbPlayerLevels(data, 1, 250), (PlayerClimb{3, 30, 3}));
    // Reaching the top at level 4 keeps the rest, 900 - 140 = 760; the next call, which starts at
    // the top, drops it.
    EXPECT_EQ(climbPlayerLevels(data, 3, 900), (PlayerClimb{4, 760, 3}));
    EXPECT_EQ(climbPlayerLevels(data, 4, 760), (PlayerClimb{4, 0, 0}));
}

// Later colons belong to the text, and an empty name is accepted. Without the @, without a colon
// or with a blank in the name, the message is not a private one.
TEST(ChatRules, APrivateMessageIsCutAtTheFirstColon) {
    struct Case {
        std::string_view content;
        std::optional<std::pair<std::string, std::string>> split;
    };
    for (const auto& [content, split] : std::initializer_list<Case>{
             {"@abc:hello", std::pair{"abc", "hello"}},
             {"@阿海:十点:码头见", std::pair{"阿海", "十点:码头见"}},
             {"@:empty name", std::pair{"", "empty name"}},
             {"no addressee:text", std::nullopt},
             {"@a b:blank in the name", std::nullopt},
             {"@no colon", std::nullopt},
         }) {
        const std::optional<PrivateContent> parts = splitPrivateContent(content);
        EXPECT_EQ(parts ? std::optional(std::pair(parts->target, parts->text)) : std::nullopt, split) << content;
    }
    EXPECT_EQ(privateContent("abc", "hello"), "@abc:hello");
}

TEST(ChatRules, TheWorldAllowanceWaitsBetweenMessagesAndComesBackEachDay) {
    WorldMessageAllowance world{.num = 1, .resetTime = "12/28/26", .sayTime = 0};
    // The date is unchanged, so this refills nothing, and the one message left is then spent.
    world.renew("12/28/26", 100);
    world.spend(100);
    EXPECT_EQ(std::tie(world.num, world.sayTime), std::tuple(0, 110));
    EXPECT_EQ(world.wait(109), 1);
    // The wait covers the 10 seconds between messages and not the allowance: it is 0 here although
    // no message is left.
    EXPECT_EQ(world.wait(110), 0);
    world.renew("12/29/26", 200);
    EXPECT_EQ(std::tie(world.num, world.resetTime, world.sayTime), std::tuple(kWorldMessagesPerDay, "12/29/26", 200));
}

TEST(SkillPoints, CatchUpWithTheClock) {
    constexpr int now = 10'000;
    // The time is when the next point is due, 600 apart. Due 1000 ago, one point counts then and
    // one 400 ago, and the next is due in 200. A due time too far ahead is cut to 600, and one
    // exactly now gives nothing yet. Counts are held within 0 and 10.
    const std::pair<SkillPoints, SkillPoints> cases[] = {
        {{3, now - 1000}, {5, now + 200}},
        {{9, now - 3000}, {10, now}},
        {{9, now - 1}, {10, now + 599}},
        {{4, now + 2000}, {4, now + 600}},
        {{4, now}, {4, now}},
        {{12, 5}, {10, 5}},
        {{-3, now}, {0, now}},
    };
    for (const auto& [before, after] : cases) {
        EXPECT_EQ(regenerateSkillPoints(before, 10, now), after) << before.skillNum << " " << before.skillTime;
    }
}

TEST(CardRecord, ReadsItsRowAndWritesItBack) {
    const Value row = Value::parse(R"([7,211,40,3,"1,0,11,0,0,0","2,1,0,0",4,650])");
    // The third slot reads 11, which is the piece itself plus an energy of 10.
    EXPECT_EQ(CardRecord::fromRow(row).enchantEnergy(3), 10);
    EXPECT_EQ(CardRecord::fromRow(row).toRow(), row);
    // Stars are held within 1 and 5, and a number written as text is accepted; text that is no
    // number throws.
    EXPECT_EQ(CardRecord::fromRow(Value::row(1, 2, 0, 1, "", "", "7")).star, 5);
    EXPECT_EQ(CardRecord::fromRow(Value::row(1, 2, 0, 1, "", "", -2)).star, 1);
    EXPECT_THROW(CardRecord::fromRow(Value::row(1, "x")), ValueError);
}

} // namespace
} // namespace qm
