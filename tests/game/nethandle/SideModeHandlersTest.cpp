/*
 * Plays the server for the encounter and the team dungeons: a test sends a request, hands in the
 * reply itself and then reads what the player's records, balances and bag hold. Requests go out
 * through ask, which counts the answers that come back, while pushes such as the fight result are
 * received without any request. The fixture fills the sample tables and registers the handlers
 * first, because the replies are read against both. The encounter tests show when its record may
 * answer in place of the server, and the dungeon test runs one list through joining, ranking and
 * reward.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/teamfb/TeamFbInfo.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

using namespace NetModule;

/// The encounter's and the team dungeons' handlers, with the test as their server.
class SideModeHandlersTest : public FrameTest {
protected:
    SideModeHandlersTest() {
        putSampleTables(NativeDbManager::fun_Instance().data);
        addGameHandlers(NetHandleManager::fun_Instance());
    }

    template <class Record>
    void ask(const NetActionOf<Record>& action, const Value& fields = Value::object()) {
        // The callback runs when the request is answered, by the server's reply or from the stored
        // record, so answers can rise without anything new in sent.
        BaseLogic::fun_BlockRequest(action, fields, {&listener, [this] { ++answers; }});
    }

    // The outcome 0 goes along with hasResult 1. The first test shows that the flag is already
    // false again once this record has been read.
    static Value shakeMain() {
        return {{"winTime", 2},     {"sumTime", 3},           {"maxShakeTime", 7},    {"shakeStateTime", 1},
                {"recoverTime", 2}, {"shakeBuyNum", 1},       {"shakeLineup", "5,7"}, {"hasResult", 1},
                {"fightResult", 0}, {"rivalNickname", "海鸥"}};
    }

    static ShakeInfo& shake() { return *player().ShakeInfo; }
    static TeamFbMainInfo& dungeons() { return player().TeamFbInfo->teamFbMainInfo; }

    Owner listener;
    int answers = 0;
};

TEST_F(SideModeHandlersTest, TheEncounterIsAnsweredFromItsRecordUntilAFightEmptiesIt) {
    ask(shake::main);
    receive(shake::main_back, shakeMain());
    EXPECT_EQ(std::tie(shake().winTime, shake().maxShakeTime, shake().lineupStr, shake().isEmpty),
              std::tuple(2, 7, "5,7", false));
    EXPECT_FALSE(shake().hasResult) << "told once";

    // The filled record answers the second request: the count of sent messages stays as it was,
    // yet answers reaches 2.
    const std::size_t sentBefore = sent.size();
    ask(shake::main);
    EXPECT_EQ(sent.size(), sentBefore);
    EXPECT_EQ(answers, 2);

    // Outcome 2 means that no rival was found and leaves the record filled, so the next request is
    // still answered from it. Outcome 1 empties the record, and the request after that goes to the
    // server as exactly one more message.
    receive(shake::result_to_client, {{"fightResult", 2}});
    ask(shake::main);
    EXPECT_EQ(sent.size(), sentBefore) << "no rival: nothing moved";
    receive(shake::result_to_client, {{"fightResult", 1}, {"data", "{}"}, {"combatCards", Value::array()}});
    EXPECT_TRUE(shake().isEmpty);
    ask(shake::main);
    EXPECT_EQ(sent.size(), sentBefore + 1);

    // A record that claims a result but carries no fightResult is reported as a problem and not
    // taken over even in part, so isEmpty stays true.
    receive(shake::main_back, {{"hasResult", 1}});
    EXPECT_FALSE(takeProblems().empty()) << "a result without its outcome";
    EXPECT_TRUE(shake().isEmpty);
}

TEST_F(SideModeHandlersTest, ARefillReplacesTheBalanceAndATeamIsKeptOnlyOnceTaken) {
    // The reply carries the new balance and not the price: 100 becomes 80, where adding the two
    // would give 180.
    userInfo().money = 100;
    ask(shake::main);
    receive(shake::main_back, shakeMain());
    ask(shake::recover);
    receive(shake::recover_back, {{"money", 80}, {"recoverTime", 1}, {"maxShakeTime", 10}, {"shakeBuyNum", 2}});
    EXPECT_EQ(userInfo().money, 80);
    EXPECT_EQ(std::tie(shake().recoverTime, shake().maxShakeTime, shake().shakeBuyNum), std::tuple(1, 10, 2));

    // The refused request must leave the old team in place. The accepting reply carries no fields,
    // so the stored "5" can come from nowhere but the request, and the handler has to keep that
    // until the answer.
    ask(shake::save_team, {{"lineup", "5"}});
    refuse(shake::save_team_back, 101);
    EXPECT_EQ(shake().lineupStr, "5,7");
    ask(shake::save_team, {{"lineup", "5"}});
    receive(shake::save_team_back);
    EXPECT_EQ(shake().lineupStr, "5");
}

TEST_F(SideModeHandlersTest, AFightIsBookedAsItArrivesAndANoRivalPushBooksNothing) {
    userInfo().gold = 100;
    // Gold in a fight result is a gain, unlike the balance of a refill: 100 and 300 make 400. The
    // fragment row 7, 21, 3 is stored under its first number, 7, with 3 as its count.
    const Value won{{"fightResult", 1},
                    {"data", "{}"},
                    {"exp", 0},
                    {"gold", 300},
                    {"retFragments", Value::row(Value::row(7, 21, 3))},
                    {"combatCards", Value::array()}};
    // The push names 300 gold on purpose, to show that outcome 2 stops the booking even when a
    // reward is present.
    receive(shake::result_to_client, {{"fightResult", 2}, {"gold", 300}});
    EXPECT_EQ(userInfo().gold, 100);
    EXPECT_TRUE(bagMainInfo().FragmentInfos.empty());

    receive(shake::result_to_client, won);
    EXPECT_EQ(userInfo().gold, 400) << "booked before any replay";
    ASSERT_TRUE(bagMainInfo().FragmentInfos.contains(7));
    EXPECT_EQ(bagMainInfo().FragmentInfos.at(7).num, 3);
}

// The fields are read by position, so their order matters: the 40 is the schedule and the closing
// 3 the rank that the test reads back.
Value dungeonRow(int teamId, int fbId, int status) {
    return Value::row(teamId, fbId, status, "2026-01-02 10:00:00", 40, 100005, "阿福", 12, 3);
}

TEST_F(SideModeHandlersTest, TheDungeonsAreReadWithTheirRewardsAndEachReplyGoesToTheNamedOne) {
    StaticData& data = NativeDbManager::fun_Instance().data;
    // All three props of the common award get a row, so its third item can be missing from the
    // result only because of the limit of two. The ranking award instead names 99999, which has no
    // row.
    for (const auto& [id, name] : {std::pair(1001, "小面包"), {1002, "工作便当"}, {1003, "海鲜大餐"}})
        data.PropsData.put({.sysId = id, .name = name});
    data.TeamFbData.put({.sysId = 1,
                         .name = "码头仓库",
                         .present = "抢回货物",
                         .award = "人人有份",
                         .commonAward = "1001,2;1002,1;1003,1",
                         .rankingAward = "1001,5;99999,1"});
    ask(teamfb::main);
    // Dungeon 7 has no row in the table. Its team stays in the list with an empty name and is not
    // dropped, which keeps the positions of the teams intact.
    receive(teamfb::main_back,
            {{"freeAttendNum", 1}, {"teams", Value::row(dungeonRow(31, 1, 0), dungeonRow(32, 7, 2))}});
    ASSERT_EQ(dungeons().teams.size(), 2u);
    const TeamFbListItemInfo& first = dungeons().teams[0];
    EXPECT_EQ(first.fbIntro, "抢回货物\n人人有份");
    ASSERT_EQ(first.commonAward.size(), 2u) << "a third item is left out";
    EXPECT_EQ(first.commonAward[1].count, 1);
    ASSERT_EQ(first.rankingAward.size(), 1u) << "a prop without a row ends the list";
    EXPECT_EQ(first.rankingAward[0].count, 5);
    EXPECT_TRUE(dungeons().teams[1].fbName.empty());

    userInfo().money = 100;
    // The reply does not say which team it is about, so the teamId of the request has to lead it
    // to the second entry. The free attempt goes from 1 to 0, and the balance is replaced by 50.
    ask(teamfb::attend, {{"teamId", 32}, {"cardTeamIndex", 2}});
    receive(teamfb::attend_back, {{"money", 50},
                                  {"teamStatus", 1},
                                  {"schedule", 60},
                                  {"remainTime1", 0},
                                  {"istatus1", 0},
                                  {"remainTime2", 1800},
                                  {"istatus2", 1},
                                  {"remainTime3", 0},
                                  {"istatus3", 0}});
    EXPECT_EQ(userInfo().money, 50);
    EXPECT_EQ(readFile(state / "log/analytics.log").value_or(""), "") << "joining is no purchase to report";
    EXPECT_EQ(dungeons().freeAttendNum, 0);
    EXPECT_EQ(std::tie(dungeons().teams[1].teamStatus, dungeons().teams[1].schedule, dungeons().teams[1].rank),
              std::tuple(TeamFbStatus::Challenging, 60, 3));
    // The other team keeps the schedule of its row, which proves that the reply reached one entry
    // alone.
    EXPECT_EQ(dungeons().teams[0].schedule, 40);

    ask(teamfb::contribution, {{"teamId", 32}});
    receive(teamfb::contribution_back, {{"contributions", Value::row(Value::row(100005, "阿福", 70))}});
    // The ranking asked for with teamId 32 lies under the key 2, not under the team's id.
    ASSERT_EQ(player().TeamFbInfo->contributeRank.at(2).size(), 1u);
    EXPECT_EQ(player().TeamFbInfo->contributeRank.at(2)[0].contribution, 70);

    ask(teamfb::award, {{"teamId", 31}});
    receive(teamfb::award_back, {{"retProps", Value::row(Value::row(9, 1001, 4))}});
    EXPECT_EQ(dungeons().teams[0].teamStatus, TeamFbStatus::Claimed);
    // One answer for each of the four requests: list, joining, ranking and reward.
    EXPECT_EQ(answers, 4);
}

} // namespace
} // namespace qm
