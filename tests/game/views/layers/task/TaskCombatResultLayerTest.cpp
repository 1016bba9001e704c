/*
 * Tests what follows a campaign battle: the result screen's ways out, the stars, the attempts and
 * the sections that a win opens. showResult() stands in for the battle by walking through the real
 * screens, booking a win with the server and then showing the result. The tests leave the result
 * by one of its buttons or a tap, and check both the screen reached and the task data.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/ContainerManager.h"
#include "frame/managers/LayerCacheManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/container/UIContainer.h"
#include "game/views/layers/task/SelectHelperUILayer.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

class TaskCombatResultLayerTest : public GameTest {
protected:
    /// Goes through the section's screen and its line-up to a result, with no battle between; the server books a win
    /// with the player's first hero.
    void showResult(int sectionId, BattleOutcome outcome, int star = 0) {
        // Each step waits until the game takes input again, because the next one builds on the
        // screen or the answer it brings.
        game->waitForInput();
        logic<TaskLogic>().fun_JumpToSection(sectionId, "Main");
        game->waitForInput();
        // Notes the section's screen as the way back, so it has to be built before the line-up
        // screen replaces that one.
        CampaignBattleResult battle{game->screen(), sectionId, CombatRewardInfo(outcome)};
        battle.combatRewardInfo.star = star;
        // Keeps the player's state from before the win, whose rewards change exp and level.
        combatMainInfo().cacheOldUserInfo();
        // A loss or a timeout sends nothing to the server, so the section's data stays as it was.
        if (outcome == BattleOutcome::Won) {
            // The ready request goes first: the result request quotes
            // combatMainInfo().playerSectionId, which is read only after the wait.
            BaseLogic::fun_BlockRequest(NetModule::combat::ready, CombatReadyRequest{sectionId, 0, "1"}, {});
            game->waitForInput();
            BaseLogic::fun_BlockRequest(
                NetModule::combat::result,
                {{"sectionId", sectionId}, {"star", star}, {"id", combatMainInfo().playerSectionId}}, {});
            game->waitForInput();
        }
        // Looks the section up anew, after a win has been booked.
        SelectHelperUILayer::open(section(sectionId), battle.returnType);
        game->waitForInput();

        fun_ShowFight(true);
        fightContainer().fun_Show("TaskCombatResult", battle);
    }

    // The entry is empty for a section that is not open yet, which the tests use as a yes or no.
    static SectionEntry section(int id) { return taskMainInfo().getSectionBySysId(id); }
};

// Takes both kinds of defeat in turn, a loss and a timeout, and leaves the first by another try
// and the second by training.
TEST_F(TaskCombatResultLayerTest, ALossChangesNothingAndOffersAnotherTryOrTraining) {
    enterAs("rookie");
    showResult(1003, BattleOutcome::Lost);
    play("tap picture combat_again.png");
    play("expect screen SelectHelper");
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen TaskMainSection");

    showResult(1003, BattleOutcome::TimeOut);
    play("expect picture timeup_t.png");
    play("tap picture fighthero_btn.png");
    play("expect screen TrainSystem");
    EXPECT_EQ(section(1003)->star, 0);
    EXPECT_FALSE(section(1004));
    // The jump to training must not leave a section screen waiting in the cache.
    EXPECT_FALSE(LayerCacheManager::fun_Instance().fun_poll("TaskMainSection"));
}

// Wins 1003, 1004 and 1005 in turn and leaves each result by a different way; whichever is taken,
// the next section must be open.
TEST_F(TaskCombatResultLayerTest, AFirstWinOpensTheNextSectionOnEveryWayOut) {
    enterAs("rookie");
    int id = 1003;
    for (const char* way : {"tap 480 320", "tap picture combat_again.png", "tap picture top_ui/backtomain_n.png"}) {
        showResult(id, BattleOutcome::Won, 2);
        play(way);
        EXPECT_EQ(section(id)->star, 2) << way;
        // The increment moves the loop on to the section just opened, which the next round wins.
        ASSERT_TRUE(section(++id)) << way;
        if (id == 1004) // Back on the section screen, which shows the new section chosen.
            play("expect text 1-4");
    }
    // The rookie starts with 1001 to 1003 open, and three wins add 1004 to 1006.
    EXPECT_EQ(taskMainInfo().getSectionsBySysId(1).size(), 6);
}

// 1001 was won before this test, so the single star replaces the earlier result.
TEST_F(TaskCombatResultLayerTest, ARepeatedWinTakesItsStarsEvenWhenFewerAndMovesOn) {
    enterAs("rookie");
    showResult(1001, BattleOutcome::Won, 1);
    play("tap picture next_section.png");
    play("expect text 1-2");
    EXPECT_EQ(section(1001)->star, 1);
}

// One attempt is left and the win uses it up. The try for another battle is then refused, and the
// count must stay at 0 and not fall below it.
TEST_F(TaskCombatResultLayerTest, AgainAfterTheLastAttemptLeadsBackAndSpendsItOnce) {
    enterAs("veteran");
    game->waitForInput();
    section(2001)->num = 1;
    showResult(2001, BattleOutcome::Won, 3);
    play("tap picture combat_again.png");
    play("expect text 挑战次数不足");
    play("expect screen TaskSubSection");
    EXPECT_EQ(section(2001)->num, 0);
}

TEST_F(TaskCombatResultLayerTest, ALevelUpPastTheExchangesLevelOpensTheResourceSections) {
    // The win's 30 exp raise the player to level 15.
    enterAs("rookie", {{"level", 14}, {"exp", 180}, {"mainWins", 9}});
    showResult(1010, BattleOutcome::Won, 3);
    EXPECT_EQ(userInfo().level, 15);
    EXPECT_EQ(taskMainInfo().getSectionsBySysId(1).size(), 11);
    // Open before the win was booked, the chapter's resource section stood on the way to the next chapter.
    EXPECT_TRUE(section(1011));
    EXPECT_TRUE(section(1101));
}

TEST_F(TaskCombatResultLayerTest, ASystemThatDoesNotOpenLeavesThePlayerAtHome) {
    // The win's 16 exp raise the player to level 4, which opens the shop.
    enterAs("rookie", {{"exp", 20}});
    showResult(1003, BattleOutcome::Won, 3);
    ASSERT_EQ(userInfo().level, 4);
    // Two taps lead from the result to the picture of the newly opened system.
    play("tap 480 320");
    play("tap 480 320");
    // The level drops back to 3 while the offer is on show, so the system is closed when its
    // picture is tapped. The player lands on the home screen, and the section won stays open.
    userInfo().level = 3;
    play("tap picture sys_open/1.png");
    play("expect screen Main");
    EXPECT_TRUE(section(1004));
}

} // namespace
} // namespace qm
