/*
 * Exercises three side modes against the practice server: the encounter's fragment battle, the
 * team dungeons and the ranking boards. Screens are opened with play steps, then the logics are
 * called directly, partly with stored data changed beforehand to force a case. The fixture records
 * each request that leaves after entering, so that a test can prove both that one was sent with
 * the right fields and that none was sent.
 */
#include "frame/managers/LogicSystemManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/ranking/RankingMainInfo.h"
#include "game/logic/RankingLogic.h"
#include "game/logic/TeamFbLogic.h"
#include "rules/BagRows.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

/// The boards', the encounter's and the team dungeons' logics against the practice server, counting the requests that
/// leave.
class SideModeLogicsTest : public GameTest {
protected:
    SideModeLogicsTest() {
        enterAs("veteran");
        game->wiretap().request = [this, heard = game->wiretap().request](zq::WireMessage& message) {
            heard(message);
            // The data is parsed at once, so that tests compare fields and not text.
            requests.push_back({message.action, Value::parse(message.data)});
        };
    }

    std::vector<Value> sentAs(std::string_view action) const {
        std::vector<Value> found;
        for (const auto& [name, fields] : requests) {
            if (name == action)
                found.push_back(fields);
        }
        return found;
    }

    std::vector<std::pair<std::string, Value>> requests;
};

TEST_F(SideModeLogicsTest, BothFormsOfAFragmentFromTheBagOpenTheFragmentBattleForItsHero) {
    // The bag hands over either a whole stack or a bare card id. Both name hero 10001 here; the
    // stack's own id, 7, is a different number.
    for (const std::any& value : {std::any(FragmentStack{.id = 7, .cardId = 10001, .num = 3}), std::any(10001)}) {
        fun_Notifier(LOGIC::ENCOUNTER, LOGIC_ACTION::Bag2Encounter, value);
        play("expect screen Encounter");
        play("expect text 碎片战");
        play("expect no text 未选碎片");
        // Returns to the main screen, so that the second form has to open the encounter anew.
        play("tap picture top_ui/backtomain_n.png");
        play("expect screen Main");
    }
}

TEST_F(SideModeLogicsTest, AJoinNeedsFiftyInHandAndSendsTheTeamLastChosen) {
    play("open TeamFb");
    play("expect text 码头仓库");
    auto& dungeons = logic<TeamFbLogic>();
    ASSERT_TRUE(dungeons.selected()) << "the first dungeon is selected once its row is made";

    // One below the price is refused before any request leaves; exactly the price, set further
    // down, is enough.
    userInfo().money = TeamFbLogic::kJoinMoney - 1;
    dungeons.fun_Send_TeamFbAttend();
    play("expect text 黄金不足");
    EXPECT_TRUE(sentAs("teamfb.attend").empty());

    userInfo().money = TeamFbLogic::kJoinMoney;
    // The index differs from 0, so a request that ignored the chosen lineup would be noticed.
    cardMainInfo().LineupInfo->currentIndex = 2;
    dungeons.fun_Send_TeamFbAttend();
    play("wait 1");
    ASSERT_EQ(sentAs("teamfb.attend").size(), 1u);
    EXPECT_EQ(sentAs("teamfb.attend")[0]["cardTeamIndex"], 2);
}

TEST_F(SideModeLogicsTest, WithNoDungeonSelectedOnlyTheRankingButtonAnswers) {
    play("open TeamFb");
    play("expect text 码头仓库");
    auto& dungeons = logic<TeamFbLogic>();
    // Takes away the selection that the screen makes by itself, as the test before shows.
    dungeons.selectedTeamId.reset();
    // Opening the screen sends requests of its own, so the count is compared with this point and
    // not with zero.
    const std::size_t before = requests.size();
    dungeons.fun_Send_TeamFbAttend();
    dungeons.fun_Send_TeamFbInvite();
    dungeons.fun_Send_TeamFbAward();
    play("tap text 贡献榜");
    play("expect text 队伍没有选中");
    play("expect text 贡献排行");
    play("wait 1");
    EXPECT_EQ(requests.size(), before);
}

TEST_F(SideModeLogicsTest, OfTwoDetailsAwaitedAtOnceOnlyTheLastShowsAndTheOlderIsStoredNowhere) {
    play("open Ranking");
    play("tap picture rank_ui/rank2_n.png");
    play("wait 1");
    auto& boards = logic<RankingLogic>();
    ASSERT_TRUE(rankingInfo().board(RankType::Ladder) && rankingInfo().board(RankType::Shake));
    // The town's boards list their players in one order; here the encounter's second place is another player's, so
    // that the ladder's detail of that place, stored there, would tell the encounter's board out of date.
    rankingInfo().board(RankType::Shake)->Items.at(1).memberId = 1;
    // Both entries are copies, taken before any detail is asked for, so the comparison below does
    // not depend on what the replies do to the boards.
    const RankingItemInfo older = rankingInfo().board(RankType::Ladder)->Items.at(1);
    const RankingItemInfo newer = rankingInfo().board(RankType::Shake)->Items.at(2);

    // The older detail, of the ladder's board, is answered first, while the encounter's board shows.
    boards.mRankType = RankType::Ladder;
    // No wait stands between the two calls, so both details are awaited together when the board is
    // switched.
    boards.fun_GetDetail(older);
    boards.mRankType = RankType::Shake;
    boards.fun_GetDetail(newer);
    play("wait 1");
    ASSERT_TRUE(boards.mSelectPlayer);
    EXPECT_EQ(std::tie(boards.mSelectPlayer->id, boards.mSelectPlayer->memberId), std::tie(newer.id, newer.memberId));
    EXPECT_FALSE(boards.mSelectPlayer->rankChange);
    ASSERT_TRUE(rankingInfo().board(RankType::Ladder) && rankingInfo().board(RankType::Shake));
    // The older detail is for index 1 of the ladder; had it been stored by the board now showing,
    // it would sit at index 1 here.
    EXPECT_FALSE(rankingInfo().board(RankType::Shake)->Items.at(1).detail);
    // Both requests did leave, so the older answer was set aside on arrival and not merely never
    // asked for.
    EXPECT_EQ(sentAs("ranking.detail").size(), 2u);
}

} // namespace
} // namespace qm
