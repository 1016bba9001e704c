/*
 * Plays the server for the ladder, the ranking boards and fight decoding. Each exchange is an ask
 * followed by a receive, and the checks look at the stored data, the number of requests in `sent`
 * and the number of callbacks in `answers`. Comparing the two counts tells a request answered from
 * stored data, which raises only the answers, from one that went to the server. Much of what is
 * tested is when stored data may still be used and which reply makes it void.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "game/data/message/MessageMainInfo.h"
#include "game/data/ranking/RankingMainInfo.h"
#include "game/nethandle/RankingNetHandle.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

using namespace NetModule;

/// The ladder's and the boards' handlers, with the test as their server.
class ArenaHandlersTest : public FrameTest {
protected:
    ArenaHandlersTest() {
        putSampleTables(NativeDbManager::fun_Instance().data);
        addGameHandlers(NetHandleManager::fun_Instance());
        // The combat values 300 and 50 make lineup sums easy to check: "1,2" is 350 and "2" is 50.
        // Lineups name a card by its id and not by its cardId.
        cardMainInfo().initCards(
            {{.id = 1, .cardId = 211, .cardCombat = 300}, {.id = 2, .cardId = 21, .cardCombat = 50}});
    }

    /// Sends a request, and counts the answers that its callback gets.
    template <class Record>
    void ask(const NetActionOf<Record>& action, const Value& fields = Value::object()) {
        // The callback runs for an answer from the server and for one from stored data alike, but
        // not for a refusal.
        BaseLogic::fun_BlockRequest(action, fields, {&listener, [this] { ++answers; }});
    }

    // The second rival's row is one place short, leaving out the fight value, to show that this
    // place may be absent. The third place of a row is the member id.
    static Value mainReply() {
        return {{"ladderRank", 120},
                {"ladderTimes", 4},
                {"perCoolingTime", 75},
                {"ladderBuyNum", 1},
                {"defenseLineup", "1,2"},
                {"ladderList",
                 Value::row(Value::row(119, "海鸥", 7, 12, "1,102", 900), Value::row(118, "石头", 8, 3, "1,103"))}};
    }

    // The entries travel as text inside the reply, hence the dump, while the friend's row is a
    // plain value. Place n belongs to member 100 + n, and the friend's row holds the detail of
    // place 1.
    static Value board(int entries) {
        Value rows = Value::array();
        for (int place = 1; place <= entries; ++place)
            rows.push(Value::row(place, place, "第" + std::to_string(place), 100 + place, 1000 - place));
        return {
            {"playerRank", 7}, {"rankList", rows.dump()}, {"friendPlayer", Value::row(1, 101, "", "", Value::array())}};
    }

    Owner listener;
    int answers = 0;
};

TEST_F(ArenaHandlersTest, TheLadderIsReadWholeAndAnsweredOnceFromTheRecordWhenMarked) {
    ask(ladder::main);
    receive(ladder::main_back, mainReply());
    const LadderMainInfo& ladder = ladderInfo();
    ASSERT_EQ(ladder.EnemyInfos.size(), 2);
    EXPECT_EQ(std::tie(ladder.ladderRank, ladder.EnemyInfos[0].memberId, ladder.EnemyInfos[0].fight),
              std::tuple(120, 7, std::optional(900)));
    EXPECT_EQ(ladder.EnemyInfos[1].fight, std::nullopt);
    // The portrait comes from the text "1,102", whose second number it is.
    EXPECT_EQ(ladder.EnemyInfos[0].portrait(), 102);
    EXPECT_EQ(lineupCombat(ladder.defenseLineup), 350);

    const std::size_t sentBefore = sent.size();
    // The mark lets one request be answered from the record and is used up by it: the first ask
    // sends nothing, the next one goes out again.
    ladderInfo().FillMainData = true;
    ask(ladder::main);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(sent.size(), sentBefore);
    ask(ladder::main);
    EXPECT_EQ(sent.size(), sentBefore + 1);

    // A rival's row that cannot be read voids the whole reply: the rank stays 120 and a problem is
    // reported.
    receive(ladder::main_back, {{"ladderList", Value::row(Value::row("no rank"))}});
    EXPECT_EQ(ladderInfo().ladderRank, 120);
    EXPECT_FALSE(takeProblems().empty());
}

TEST_F(ArenaHandlersTest, AChallengeLeavesNothingOfTheLadderToAnswerFrom) {
    ask(ladder::main);
    receive(ladder::main_back, mainReply());
    // The mark is set on purpose, so that the challenge has to clear it as well; otherwise the
    // next main request would be answered from an emptied record.
    ladderInfo().FillMainData = true;
    ask(ladder::fight, {{"rank", 120}, {"rivalMemberId", 7}, {"positions", "1"}});
    receive(ladder::fight_back, {{"fightResult", 2}});
    EXPECT_EQ(std::tie(ladderInfo().ladderRank, ladderInfo().FillMainData), std::tuple(0, false));
    EXPECT_TRUE(ladderInfo().EnemyInfos.empty());
}

TEST_F(ArenaHandlersTest, AWonChallengeLeavesWordInTheSystemMessagesThoughTheLadderIsGone) {
    // The fight is sent as text within the reply, so it is dumped here once and used for each
    // result.
    const std::string fight = Value{
        {"actionTag", 1},
        {"self", Value::row(Value::row(1, 211, 500, 0, 3, 1))},
        {"rival", Value::row(Value::row(3, 212, 300, 10, 20, 1))},
        {"fight", Value::row(Value::row(0, Value::array()))},
        {"ret", 1}}.dump();
    // Only result 1 adds a system message. The count is compared with the one before each round,
    // because the messages outlive the ladder and add up.
    for (const auto& [result, counted] : {std::pair(0, 0), std::pair(1, 1), std::pair(2, 0)}) {
        const int before = messageInfo().systemMsgNum;
        ask(ladder::fight, {{"rank", 120}, {"rivalMemberId", 7}, {"positions", "1"}});
        receive(ladder::fight_back, {{"fightResult", result}, {"data", fight}, {"combatCards", Value::array()}});
        EXPECT_EQ(messageInfo().systemMsgNum - before, counted) << result;
    }
    EXPECT_EQ(messageInfo().systemMsgNew, 1);
}

TEST_F(ArenaHandlersTest, ARivalsDetailIsAskedOnceForEachListOfRivals) {
    ask(ladder::main);
    receive(ladder::main_back, mainReply());
    ask(ladder::detail, {{"memberId", 7}});
    receive(ladder::detail_back, {{"companyName", "海风商行"},
                                  {"sign", ""},
                                  {"lineup", Value::row(Value::row(211, 3, 20), Value::row(999, 1, 1))}});
    // The reference points into the list of rivals, so it is read only before reset_rival replaces
    // that list.
    const LadderEnemyInfo& rival = *ladderInfo().findEnemy(7);
    ASSERT_TRUE(rival.detail);
    ASSERT_EQ(rival.detail->lineup.size(), 1); // The card without a row is left out.
    EXPECT_EQ(std::tie(rival.detail->lineup[0].star, rival.detail->lineup[0].level), std::tuple(3, 20));

    const std::size_t sentBefore = sent.size();
    // The detail is already stored with the rival, so nothing is sent.
    ask(ladder::detail, {{"memberId", 7}});
    EXPECT_EQ(sent.size(), sentBefore);
    ask(ladder::reset_rival);
    receive(ladder::reset_rival_back, {{"ladderRank", 121}, {"ladderList", mainReply()["ladderList"]}});
    EXPECT_EQ(ladderInfo().ladderRank, 121);
    ask(ladder::detail, {{"memberId", 7}});
    // Two requests since the count was taken: the new list of rivals and the detail. Member 7 is
    // in the new list too, but the detail went with the old one.
    EXPECT_EQ(sent.size(), sentBefore + 2);
}

TEST_F(ArenaHandlersTest, ADefenceIsTheLadderOnlyOnceTheServerHasTakenIt) {
    ask(ladder::main);
    receive(ladder::main_back, mainReply());
    ask(ladder::save_defense, {{"lineup", "2"}});
    refuse(ladder::save_defense_back, 101);
    // The lineup asked for is not stored on a refusal, and the one answer counted is that of the
    // main request.
    EXPECT_EQ(std::tie(ladderInfo().defenseLineup, answers), std::tuple("1,2", 1));

    ask(ladder::save_defense, {{"lineup", "2"}});
    receive(ladder::save_defense_back);
    // The combat value is worked out anew with the lineup: card 2 alone gives 50 in place of 350.
    EXPECT_EQ(std::tie(ladderInfo().defenseLineup, ladderInfo().defenseCombat), std::tuple("2", 50));
}

TEST_F(ArenaHandlersTest, PurchasesReplaceTheBalanceAndTheCounts) {
    ask(ladder::main);
    receive(ladder::main_back, mainReply());
    userInfo().money = 100;
    ask(ladder::recover);
    // The reply holds balances and totals, not differences: money becomes 80, not 180.
    receive(ladder::recover_back, {{"money", 80}, {"ladderTimes", 9}, {"ladderCanBuyTime", 2}, {"ladderBuyNum", 2}});
    EXPECT_EQ(std::tie(userInfo().money, ladderInfo().ladderTimes, ladderInfo().ladderBuyNum), std::tuple(80, 9, 2));
    ask(ladder::reset);
    // The reply names no cooling time; its arrival is what brings the 75 down to 0.
    receive(ladder::reset_back, {{"money", 60}});
    EXPECT_EQ(std::tie(userInfo().money, ladderInfo().perCoolingTime), std::tuple(60, 0));
}

TEST_F(ArenaHandlersTest, TheRankRewardReplacesTheBalancesFillsTheBagAndIsTaken) {
    ask(ladder::main);
    receive(ladder::main_back, mainReply());
    userInfo().gold = 100;
    userInfo().money = 10;
    ask(ladder::get_reward);
    // Unlike the gold of an activity claim, these are new balances: gold goes from 100 to 900, not
    // 1000. The props are added to the bag, where the row gives three of prop 1061.
    receive(ladder::get_reward_back,
            {{"giftBagId", 3001}, {"gold", 900}, {"money", 30}, {"props", Value::row(Value::row(5, 1061, 3))}});
    EXPECT_EQ(std::tie(userInfo().gold, userInfo().money, ladderInfo().getReward), std::tuple(900, 30, 1));
    ASSERT_NE(bagMainInfo().getSamePropById(1061), nullptr);
    EXPECT_EQ(bagMainInfo().getSamePropById(1061)->num, 3);
}

TEST_F(ArenaHandlersTest, ABoardIsKeptWithItsDetailsUntilADetailShowsItOutOfDate) {
    ask(ranking::ladder);
    receive(ranking::ladder_back, board(3));
    const std::optional<RankingBoard>& held = rankingInfo().board(RankType::Ladder);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Items.size(), 3);
    // Place 1 has its detail from the start, since the board's reply brought it as the friend's
    // row; place 2 has to be asked for.
    EXPECT_NE(held->getDetail(1), nullptr);
    EXPECT_EQ(held->getDetail(2), nullptr);

    const std::size_t sentBefore = sent.size();
    ask(ranking::ladder);
    ask(ranking::detail, {{"id", 1}, {"rank", 1}, {"rankType", 1}});
    EXPECT_EQ(sent.size(), sentBefore);
    // One answer came from the server, then two from the stored board and its stored detail.
    EXPECT_EQ(answers, 3);

    // A detail that comes from the boards carries its entry, as one from the server does.
    std::optional<RankingItemInfo> moved;
    const auto detail = [&](int id) {
        // Emptied before each request, so that an entry found afterwards belongs to this one and
        // is not left from the last.
        moved.reset();
        BaseLogic::fun_BlockRequest(ranking::detail, {{"id", id}, {"rank", id}, {"rankType", 1}},
                                    {&listener, [&](const ranking::DetailReply& detailed) { moved = detailed.entry; }});
    };
    detail(1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->memberId, 101);
    EXPECT_EQ(sent.size(), sentBefore);

    detail(2);
    receive(ranking::detail_back,
            {{"friendPlayer", Value::row(2, 555, "海风商行", "早起", Value::row(Value::row(211, 1, 1)))}});
    // The reply drops the boards, and keeps the entry that it showed for its screen.
    EXPECT_FALSE(rankingInfo().board(RankType::Ladder));
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->rankChange);
    EXPECT_EQ(moved->detail->lineupCard, std::vector<int>{211});

    detail(3);
    receive(ranking::detail_back, {{"friendPlayer", Value::row(3, 103, "", "", Value::array())}});
    EXPECT_FALSE(rankingInfo().board(RankType::Ladder));
    // With the boards gone there is no entry for the detail to go with, so the callback gets none
    // even though member 103 is the one once listed at place 3.
    EXPECT_FALSE(moved);
    ask(ranking::ladder);
    // Three requests since the count was taken: the details of places 2 and 3, and the board,
    // which has to be fetched again.
    EXPECT_EQ(sent.size(), sentBefore + 3);
}

TEST_F(ArenaHandlersTest, AServerFightIsDecodedLastRowFirst) {
    const std::string data = Value{
        {"actionTag", 1},
        {"self", Value::row(Value::row(1, 211, 500, 0, 3, 1), Value::row(2, 21, 400, 0, 4, 2))},
        {"rival", Value::row(Value::row(3, 212, 300, 10, 20, 1))},
        {"fight", Value::row(Value::row(0, Value::array()), Value::row(15, Value::array()))},
        {"ret", 1}}.dump();
    const PvpFight fight = PvpFight::decode(data, NativeDbManager::fun_Instance().data);
    ASSERT_EQ(fight.self.size(), 2);
    // The last row sent comes first: id 2 with 400 blood stands before id 1.
    EXPECT_EQ(std::tie(fight.self[0].id, fight.self[1].id, fight.self[0].maxBlood), std::tuple(2, 1, 400));
    // The energy is the fourth place of the rival's row, and the last tick is that of the final
    // fight row, 15.
    EXPECT_EQ(std::tie(fight.rival[0].energy, fight.lastTick, fight.ret), std::tuple(10, 15, 1));
}

} // namespace
} // namespace qm
