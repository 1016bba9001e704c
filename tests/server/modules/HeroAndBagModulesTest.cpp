/*
 * Runs the server's hero, equipment, fragment, prop and team actions for one seeded player.
 * begin() starts a server on the sample tables plus some rows of its own and logs the player in,
 * so it comes first in a test. send() then performs an action, and the checks read its reply or,
 * through hero() and bag(), the books as they stand afterwards. Stack ids, gold and exp build on
 * the seed and on earlier calls in the same test.
 */
#include "rules/BagRows.h"
#include "rules/CardRecord.h"
#include "rules/NetModule.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

using namespace NetModule;

// Stack ids follow the seed: props 1 to 5, equipment 6 (pieces of 1), 7 (of 2) and 8 (fragments of 3), hero fragments 9
// (of 21) and 10 (of 211). Hero 1 is of level 4.
constexpr char kSeed[] = R"({
    "nickname": "教练", "level": 3, "gold": 10000, "money": 100, "vipLevel": 1, "energy": 10, "skillNum": 0,
    "props": {"1": 9, "2": 1, "3": 1, "4": 9, "5": 1}, "equips": {"1": 3, "2": 1}, "equipFragments": {"3": 12},
    "fragments": {"21": 31, "211": 25}, "heroes": [{"cardId": 211, "level": 4}]})";

class HeroAndBagModulesTest : public ServerTest {
protected:
    /// Starts a server whose one player is the seed with these members replaced.
    void begin(std::string_view changes = "{}") {
        start([&](Content& content) {
            StaticData& data = content.data;
            putSampleTables(data);
            // Prop 1 sells for 7 gold and serves as enchanting material worth 10 points. Props 2
            // to 5 have different use effects, so a test can offer one to the wrong action, as
            // prop 3 to usedenergy.
            data.PropsData.put({.sysId = 1, .type = 6, .price = 7, .sellType = 1, .detailValue = 10});
            data.PropsData.put({.sysId = 2, .useEffect = PropUseEffect::Energy, .detailValue = 60});
            data.PropsData.put({.sysId = 3, .useEffect = PropUseEffect::PlayerExp, .detailValue = 150});
            data.PropsData.put({.sysId = 4, .useEffect = PropUseEffect::CardExp, .detailValue = 150});
            data.PropsData.put({.sysId = 5, .useEffect = PropUseEffect::ActionPoints, .detailValue = 2});
            data.SkillLevelData.put({.sysId = 1, .needGold = 100});
            data.SkillBuyData.put({.sysId = 1, .num = 1, .money = 30});
            content.settings.set("players", {{"coach", Value::parse(kSeed).merge(Value::parse(changes))}});
        });
        logIn("coach");
    }

    Value send(NetAction action, std::string_view fields = "{}") { return call(action, Value::parse(fields)); }
    // Reads the books anew at each call, so a record taken before an action does not show its
    // effect. Hero 1 stays the first row after a recruit adds a second.
    CardRecord hero() { return CardRecord::fromRows(books()["cards"]).front(); }
    BagRows bag() { return BagRows::read(books()); }
};

TEST_F(HeroAndBagModulesTest, RefusesWhatThePlayerCannotDoAndChangesNothing) {
    // With 200 gold, cost alone is enough for a refusal: in the test of stars below, a star takes
    // 2000 and recruiting hero 21 takes 3000.
    begin(R"({"gold": 200, "heroes": [{"cardId": 211, "level": 4, "slots": [1, 0, 1, 0, 0, 0]}]})");
    // Some cases fail on a sum. Stack 6 holds 3 pieces, so selling 2 and 2 is too many, and stack
    // 4 holds 9 props, so 5 and 5 are too many. Five of prop 1 make 50 enchant points, which at 5
    // gold a point cost 250.
    const std::pair<NetAction, const char*> cases[] = {
        {card::broken, R"({"playerCardId": 1})"},
        {card::star_broken, R"({"playerCardId": 1})"},
        {card::star_broken, R"({"playerCardId": 2})"},
        {card::skill, R"({"playerCardId": 1, "position": 2})"},
        {card::enchant, R"({"playerCardId": 1, "position": 2, "props": "1,1,0"})"},
        {card::enchant, R"({"playerCardId": 1, "position": 3, "props": "1,1,0"})"},
        {card::enchant, R"({"playerCardId": 1, "position": 1, "props": "4,1,0"})"},
        {card::enchant, R"({"playerCardId": 1, "position": 1, "props": "1,5,0"})"},
        {card::enchant, R"({"playerCardId": 1, "position": 1, "props": "6,1,3"})"},
        {equipment::change, R"({"playerCardId": 1, "position": 1})"},
        {equipment::change, R"({"playerCardId": 1, "position": 5})"},
        {equipment::change, R"({"playerCardId": 1, "position": 7})"},
        {equipment::synthesis, R"({"equipmentId": 1})"},
        {equipment::synthesis, R"({"equipmentId": 4})"},
        {equipment::synthesis, R"({"equipmentId": 6})"},
        {equipment::sell, R"({"playerEquipIds": "6,2,0;6,2,0"})"},
        {equipment::sell, R"({"playerEquipIds": "6,-1,0"})"},
        {fragment::merge, R"({"fragmentId": 21})"},
        {fragment::merge, R"({"fragmentId": 211})"},
        {fragment::sell, R"({"fragmentIds": "6,1"})"},
        {props::sell, R"({"playerPropsIds": "1,1;2,1"})"},
        {props::usedenergy, R"({"playerPropsId": 3})"},
        {props::usedcard, R"({"playerPropsId": 4, "cardIds": "1,5;1,5;"})"},
        {lineup::set, R"({"index": 1, "leader": 1, "cardIds": "1,1"})"},
        {lineup::set, R"({"index": 1, "leader": 2, "cardIds": "1,-2"})"},
        {lineup::set, R"({"index": 4, "leader": 1, "cardIds": "1,-2"})"},
        {lineup::set, R"({"index": "1", "leader": 1, "cardIds": "-1,1,-2"})"},
        {lineup::set, R"({"index": 1, "leader": "1", "cardIds": "-1,1,-2"})"},
        {fragment::merge, R"({"fragmentId": "21"})"},
    };
    // Joins account, cards and bag into one value, so a single comparison catches a half-done
    // action, such as a first sale kept when the second entry is refused.
    const auto holdings = [this] {
        const Value all = books();
        return Value::row(all["account"], all["cards"], BagRows::read(all).write());
    };
    const Value before = holdings();
    for (const auto& [action, fields] : cases) {
        EXPECT_TRUE(refuses(action, Value::parse(fields))) << action.name << fields;
        EXPECT_EQ(holdings(), before) << action.name << fields;
    }
    // The same team with index and leader as numbers is accepted, so the two text cases above fail
    // on the type and not on the team.
    EXPECT_NO_THROW(send(lineup::set, R"({"index": 1, "leader": 1, "cardIds": "-1,1,-2"})"));
}

TEST_F(HeroAndBagModulesTest, TeamsOpenWithTheLevelAndComeBackWithTheLoginAndTheirPower) {
    begin(R"({"level": 1})");
    EXPECT_TRUE(refuses(lineup::set, Value::parse(R"({"index": 2, "leader": 1, "cardIds": "1"})"), "没有开启"));
    const Value set = send(lineup::set, R"({"index": 1, "leader": 1, "cardIds": "-1,1,-2"})");
    EXPECT_GT(set["combat"].toInt(), 0);

    const Value teams = logIn("coach")["lineup"];
    // Team 1 returns with the power its save replied. Team 2 is not open at level 1 and shows five
    // places of -2 with status -1. The loop compares these names and ignores whatever else the
    // login holds.
    const Value expected{{"cardIds1", "-1,1,-2"}, {"leader1", 1},  {"combat1", set["combat"]},     {"istatus1", 0},
                         {"remainTime1", 0},      {"leader2", 0},  {"cardIds2", "-2,-2,-2,-2,-2"}, {"combat2", 0},
                         {"istatus2", -1},        {"istatus3", -1}};
    for (const auto& [name, value] : expected.members())
        EXPECT_EQ(teams[name], value) << name;
}

TEST_F(HeroAndBagModulesTest, MakesWearsAndEnchants) {
    begin();
    // The made piece joins stack 8, where the fragments of 3 already lie, so no new id is taken.
    // Equipment 4 has no stack yet and gets id 11, after the seed's ten.
    EXPECT_EQ(send(equipment::synthesis, R"({"equipmentId": 3})"), (Value{{"gold", 9000}, {"playerBackpackId", 8}}));
    EXPECT_EQ(send(equipment::synthesis, R"({"equipmentId": 4})")["gold"], Value(8700));
    EXPECT_TRUE(refuses(equipment::change, {{"playerCardId", 1}, {"position", 4}}, "等级不足"));

    const int bare = hero().cardCombat;
    EXPECT_GT(send(equipment::change, R"({"playerCardId": 1, "position": 1})")["combat"].toInt(), bare);
    // 40 + 25 + 4 points are offered, and only the 60 that fit are paid for.
    const Value enchanted = send(card::enchant, R"({"playerCardId": 1, "position": 1, "props": "1,4,0;8,1,1;8,2,2"})");
    // The 60 points cost 300 gold, 5 a point. A slot holds 1 for the worn piece plus its points,
    // hence the 61 below.
    EXPECT_EQ(enchanted, (Value{{"gold", 8400}, {"combat", hero().cardCombat}}));
    EXPECT_EQ(hero().propParseReverse(), "61,0,0,0,0,0");
    // Stack 8 is gone because the enchantment took its one piece and the 2 fragments left of 12.
    EXPECT_EQ(bag().equips, (std::vector<EquipStack>{{7, 2, 1, 0}, {11, 4, 1, 0}}));
}

TEST_F(HeroAndBagModulesTest, AdvancingGivesHalfTheEnchantEnergyBackAsTotals) {
    begin(R"({"heroes": [{"cardId": 211, "level": 4, "slots": [61, 6, 1, 1, 1, 1]}]})");
    // Less 1 for each worn piece, the slots hold 60 + 5 points. Half of 65 pays for 3 of prop 1 at
    // 10 points each, and the reply carries the new total, 9 + 3 = 12, not the gain.
    EXPECT_EQ(send(card::broken, R"({"playerCardId": 1})")["props"], Value::row(Value::row(1, 1, 12)));
    const CardRecord advanced = hero();
    EXPECT_EQ(std::tuple(advanced.cardId, advanced.wears(1), advanced.skill[2]), std::tuple(212, false, 1));
}

TEST_F(HeroAndBagModulesTest, SpendsFragmentsOnStarsAndRecruits) {
    begin();
    EXPECT_EQ(send(card::star_broken, R"({"playerCardId": 1})")["gold"], Value(8000));
    const Value recruit = send(fragment::merge, R"({"fragmentId": 21})");
    EXPECT_EQ(recruit["gold"], Value(5000));
    EXPECT_EQ(recruit["card"], books()["cards"].column(2));
    EXPECT_EQ(hero().star, 2);
    // The star took 20 fragments of 211 and the recruit 30 of 21.
    EXPECT_EQ(bag().fragments, (std::vector<FragmentStack>{{9, 21, 1}, {10, 211, 5}}));
}

TEST_F(HeroAndBagModulesTest, SkillPointsAreBoughtAndSpent) {
    begin(R"({"skillTime": 9999999999})");
    const Value raise{{"playerCardId", 1}, {"position", 1}};
    EXPECT_TRUE(refuses(card::skill, raise, "技能点不足"));
    EXPECT_EQ(send(card::skill_buy), (Value{{"money", 70}, {"skillBuy", 1}, {"skillNum", 10}}));
    EXPECT_EQ(call(card::skill, raise)["gold"], Value(9900));
    EXPECT_EQ(hero().skill[1], 2);
    EXPECT_EQ(books()["account"]["skillNum"], Value(9));
}

TEST_F(HeroAndBagModulesTest, SellsAndUsesProps) {
    begin();
    EXPECT_EQ(send(props::sell, R"({"playerPropsIds": "1,9"})")["gold"], Value(10063));
    EXPECT_EQ(send(equipment::sell, R"({"playerEquipIds": "6,2,0;8,0,3"})")["gold"], Value(10563));
    EXPECT_EQ(send(fragment::sell, R"({"fragmentIds": "10,2"})")["gold"], Value(10663));
    EXPECT_EQ(send(props::usedenergy, R"({"playerPropsId": 2})")["energy"], Value(70));
    EXPECT_EQ(send(props::usedshake, R"({"playerPropsId": 5})")["shakeTime"], Value(2));

    const CardExpRow fed =
        CardExpRow::fromRows(send(props::usedcard, R"({"playerPropsId": 4, "cardIds": "1,2;"})")["cards"]).at(0);
    // Two props of 150 exp lift the hero from level 4 to 6 with 99 left over.
    EXPECT_EQ(std::tie(fed.level, fed.exp), std::tuple(6, 99));
    EXPECT_EQ(send(props::usedexp, R"({"playerPropsId": 3})")["exp"], Value(150));
    EXPECT_EQ(books()["account"]["level"], Value(4));
    // Stacks that are sold out or used up leave the bag; stack 4 keeps 9 - 2 = 7.
    EXPECT_EQ(bag().props, (std::vector<PropStack>{{4, 4, 7}}));
}

} // namespace
} // namespace qm::server
