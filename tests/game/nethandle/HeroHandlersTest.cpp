/*
 * Checks how replies about cards, bags, teams and skills change the player's state, with the test
 * standing in for the server. Many of these replies hold only balances or results, so the handlers
 * take ids, counts and positions from the request that was sent before. The tests therefore issue
 * a request first and then deliver its reply, and they look at the bag, the cards and the recorded
 * problems afterwards. Some requests are answered on the client, which shows in the number of
 * messages sent.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/nethandle/CardNetHandle.h"
#include "game/nethandle/SkillNetHandle.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

using namespace NetModule;

class HeroHandlersTest : public FrameTest {
protected:
    HeroHandlersTest() {
        putSampleTables(NativeDbManager::fun_Instance().data);
        addGameHandlers(NetHandleManager::fun_Instance());
        // The cards 1 and 2 are the ones that the team, enchant and card experience tests refer to
        // by id.
        cardMainInfo().initCards({{.id = 1, .cardId = 211, .level = 1}, {.id = 2, .cardId = 21, .level = 1}});
    }

    Owner listener;
};

TEST_F(HeroHandlersTest, AnEnchantReplyCarriesWhatItsRequestNamed) {
    NetModule::card::CardTrainReply heard;
    BaseLogic::fun_BlockRequest(card::enchant, {{"playerCardId", 1}, {"position", 4}, {"props", "7,2,0"}},
                                {&listener, [&](const NetModule::card::CardTrainReply& reply) { heard = reply; }});
    // Only gold and combat come back. The card, the position and the props that the listener hears
    // are those of the request above.
    receive(card::enchant_back, {{"gold", 40}, {"combat", 300}});
    EXPECT_EQ(std::tie(heard.playerCardId, heard.position, heard.trainProps, heard.combat),
              std::tuple(1, 4, "7,2,0", 300));
    EXPECT_EQ(userInfo().gold, 40);
}

TEST_F(HeroHandlersTest, AMalformedReplyStoresNothing) {
    userInfo().gold = userInfo().energy = 5;
    receive(fragment::merge_back, {{"card", Value::row(3, 212, 0, 1, "", "", 1, 9)}});
    receive(props::usedenergy_back, {{"energy", 99}});
    receive(props::sell_back, {{"gold", 99}});
    // The first row is the same one that a later test has accepted, while the second ends after
    // its id. Card 1 still has level 1 afterwards, so one bad row keeps the good one from being
    // applied as well.
    receive(props::usedcard_back, {{"cards", Value::row(Value::row(1, 0, 5, 10), Value::row(2))}});
    EXPECT_EQ(std::tie(userInfo().gold, userInfo().energy, cardMainInfo().getCardById(1)->level), std::tuple(5, 5, 1));
    EXPECT_EQ(cardMainInfo().getCardById(3), nullptr);
    EXPECT_FALSE(takeProblems().empty());
}

TEST_F(HeroHandlersTest, WhatIsSoldOrUsedLeavesTheStacksThatTheRequestNamed) {
    bagMainInfo().initNewProps({{1, 10, 5}, {2, 20, 2}, {3, 30, 9}});
    bagMainInfo().cacheEquips({{7, 1, 3, 4}, {8, 2, 1, 0}}, false);
    bagMainInfo().initNewFragments({{5, 21, 9}});
    // Sends the request and then its reply under the same module, so that the handler can match
    // the two. The replies name no stacks; what to deduct comes from the fields.
    const auto answer = [&](NetAction action, const Value& fields, const Value& reply) {
        BaseLogic::fun_Request(action, fields);
        receive({action.module, action.back}, reply);
    };
    const Value balances{{"gold", 10}, {"money", 0}};
    // Each entry is a stack and a count. Stack 1 falls from 5 to 3 here and to 2 with the energy
    // item below; stack 2 falls from 2 to 0 and is removed.
    answer(props::sell, {{"playerPropsIds", "1,2;2,2"}}, balances);
    // An entry is an id, whole pieces and fragments, and one id may come twice. Equipment 7 loses
    // one of 3 pieces and then all 4 fragments, which leaves 2 and 0. Equipment 8 has nothing left
    // and goes.
    answer(equipment::sell, {{"playerEquipIds", "7,1,0;7,0,4;8,1,0"}}, balances);
    answer(fragment::sell, {{"fragmentIds", "5,4"}}, {{"gold", 10}});
    answer(props::usedenergy, {{"playerPropsId", 1}}, {{"energy", 50}, {"energyTime", 0}});
    // The pairs are a card and how many items it gets, all taken from stack 3: 2 + 3 = 5 of its 9,
    // which leaves 4. The separator at the end adds no entry.
    answer(props::usedcard, {{"playerPropsId", 3}, {"cardIds", "1,2;2,3;"}},
           {{"cards", Value::row(Value::row(1, 0, 5, 10))}});

    EXPECT_EQ(bagMainInfo().findProp(1)->num, 2);
    EXPECT_EQ(bagMainInfo().findProp(2), nullptr);
    EXPECT_EQ(bagMainInfo().findProp(3)->num, 4);
    const EquipmentInfo& pieces = *bagMainInfo().findEquipment(7);
    EXPECT_EQ(std::tie(pieces.num, pieces.fragNum), std::tuple(2, 0));
    EXPECT_EQ(bagMainInfo().findEquipment(8), nullptr);
    EXPECT_EQ(bagMainInfo().findFragment(5)->num, 5);
    EXPECT_EQ(userInfo().energy, 50);
    EXPECT_TRUE(takeProblems().empty());
}

TEST_F(HeroHandlersTest, AReplyWithoutAListItMustHoldIsRefused) {
    bagMainInfo().initNewFragments({{5, 21, 9}});
    // None of these replies holds its list. A missing list must not be read as an empty one, or an
    // arrange reply would wipe the fragments checked at the end.
    for (const NetReply reply : std::initializer_list<NetReply>{fragment::arrange_back, props::arrange_back,
                                                                combat::helper_back, task::activity_back}) {
        receive(reply, {{"gold", 1}});
        EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("missing or malformed list")))
            << reply.name;
    }
    EXPECT_EQ(bagMainInfo().findFragment(5)->num, 9);
}

TEST_F(HeroHandlersTest, ATeamIsSentOnlyWhenItIsIdleAndChanged) {
    LineupInfo& teams = *cardMainInfo().LineupInfo;
    // Team 1 already has the line-up that the first call sends again, and team 2 is busy sweeping.
    teams.init({{"cardIds1", "1,-2"}, {"leader1", 1}, {"istatus2", TeamStatus::Sweeping}});
    int answers = 0;
    const auto set = [&](int index, int leader, const char* cardIds) {
        BaseLogic::fun_BlockRequest(lineup::set, {{"index", index}, {"leader", leader}, {"cardIds", cardIds}},
                                    {&listener, [&] { ++answers; }});
    };
    set(1, 1, "1,-2");
    set(2, 2, "2");
    // Both calls were answered without a message: the first changes nothing and the second is for
    // a busy team.
    EXPECT_EQ(std::tuple(answers, sent.size()), std::tuple(2, 0u));

    set(1, 2, "-2,2");
    // The new line-up is not stored when it is sent. The old leader stays until the server
    // confirms, and only then does card 1 leave the team and card 2 lead it.
    EXPECT_EQ(teams.teams[1].leader, 1);
    receive(lineup::set_back);
    EXPECT_EQ(cardMainInfo().getCardById(1)->teamIndex, 0);
    EXPECT_TRUE(cardMainInfo().getCardById(2)->isLeader);
}

TEST_F(HeroHandlersTest, ArrangedStacksAreFoundUnderTheirNewIds) {
    bagMainInfo().initNewProps({{1, 10, 1}, {2, 20, 2}, {3, 30, 3}});
    // Id 2 used to hold prop 20 and now holds prop 10, while prop 20 moves to id 8. A lookup that
    // kept the old ids would find the wrong stack. Prop 30 is not in the reply and keeps its
    // place.
    receive(props::arrange_back, {{"props", Value::row(Value::row(2, 10, 1, 5), Value::row(8, 20, 1, 6))}});
    EXPECT_EQ(bagMainInfo().findProp(1), nullptr);
    EXPECT_EQ(*bagMainInfo().findProp(2), (PropStack{2, 10, 5}));
    EXPECT_EQ(*bagMainInfo().findProp(8), (PropStack{8, 20, 6}));
    EXPECT_EQ(bagMainInfo().findProp(3)->num, 3);
}

TEST_F(HeroHandlersTest, TheSkillMachineIsAskedForOnce) {
    SkillMachine heard;
    const auto ask = [&] {
        BaseLogic::fun_BlockRequest(skill::main, {}, {&listener, [&](const NetModule::skill::SkillMainReply& reply) {
                                                          heard = reply.machine;
                                                      }});
    };
    ask();
    Value machine{{"count", 2}, {"skillOrder1", 0}, {"skillOrder2", 0}};
    // The comparison goes through string_view because two char pointers would be compared by
    // address and not by text.
    for (const char* reel : {"skill1Ids", "skill2Ids", "skill3Ids", "skill4Ids", "skill5Ids"})
        machine.set(reel, reel == std::string_view("skill1Ids") ? "1,2,3" : "0,0,0");
    receive(skill::main_back, machine);
    // A touch brings only the new count and one reel. They go into the held machine, count 2
    // becoming 3 and the fifth reel "4,5,6", so the second ask can be answered from it with
    // nothing more sent.
    receive(skill::touch_back, {{"money", 7}, {"count", 3}, {"skillIds", "4,5,6"}});
    ask();
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::tie(heard.count, heard.skillIds[1], heard.skillIds[5]), std::tuple(3, "1,2,3", "4,5,6"));
}

TEST_F(HeroHandlersTest, ASpinOfTheSkillMachineBringsItsReelsWithoutACount) {
    Value spun{{"money", 4}};
    for (const char* reel : {"skill1Ids", "skill2Ids", "skill3Ids", "skill4Ids", "skill5Ids"})
        spun.set(reel, "7,8,9");
    receive(skill::tiger_back, spun);
    // The count in this reply is not the machine's: the machine still has 0 below, and the reply
    // causes no problem although it holds nothing else.
    receive(skill::list_back, {{"count", 1}});
    EXPECT_TRUE(takeProblems().empty());
    const SkillMachine& machine = *player().SkillMainInfo->skilllist;
    EXPECT_EQ(std::tie(userInfo().money, machine.count, machine.skillIds[5]), std::tuple(4, 0, "7,8,9"));
}

} // namespace
} // namespace qm
