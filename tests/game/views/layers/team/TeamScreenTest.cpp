/*
 * Plays the team screen through tap, drag and expect commands and checks the line-up behind it. A
 * test seeds the line-up with openTeams() before the screen opens, then works on the five places
 * of a team by position. Edits first live in the editor, which shown() reads as the pending
 * request. They reach lineup() and the marks read by teamOf() through the server's answer once the
 * screen is left, so the tests compare both sides around leave().
 */
#include "frame/managers/LogicSystemManager.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/TeamLogic.h"
#include "game/views/layers/team/TeamSetLayer.h"
#include "game/views/layers/team/TeamSortOptions.h"
#include "game/views/layers/team/TeamUILayer.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

namespace qm {
namespace {

/// The veteran's cards have the ids 1 to 12.
class TeamScreenTest : public GameTest {
protected:
    // Passing others replaces the whole default, so a test that does so describes team 2 itself,
    // while the keys of team 1 are added here in any case. The line-up has to be filled after
    // enterAs() and before the screen opens on it.
    void openTeams(std::string first, Value others = {{"istatus2", 0}, {"cardIds2", "4,-2,-2,-2,-2"}, {"leader2", 4}}) {
        enterAs("veteran");
        others.set("cardIds1", std::move(first));
        others.set("leader1", 1);
        others.set("combat1", 3456);
        lineup().init(others);
        play("open Team");
        play("expect screen Team");
        play("expect no picture common/loading.png");
    }

    // Odd positions stand in the upper row, even ones in the lower, and they run from right to
    // left: 1 gives "833 340", 2 gives "743 220".
    static std::string at(int position) { return fmt::format("{} {}", 923 - 90 * position, position % 2 ? 340 : 220); }
    void tap(int position) {
        play("tap " + at(position));
        play("wait 0.7");
    }
    void drag(int from, int to) {
        play("drag " + at(from) + " " + at(to));
        play("wait 0.5");
    }
    void command(std::string_view name) { play(fmt::format("tap picture team_ui/{}.png", name)); }
    void leave() {
        play("tap picture top_ui/backtomain_n.png");
        play("expect screen Main");
        play("wait 1");
    }

    static LineupInfo& lineup() { return *cardMainInfo().LineupInfo; }
    // Reached through the open screen's layer, so the tests read it before leave() and turn to
    // lineup() afterwards.
    static TeamSetLayer& editor() { return *logic<TeamLogic>().mLayer->m_teamSetlayer; }
    static std::string shown() { return editor().getRequestData()["cardIds"].toString(); }
    static int teamOf(int id) { return cardMainInfo().getCardById(id)->teamIndex; }
};

TEST_F(TeamScreenTest, TheEditedTeamIsStoredWhenTheScreenIsLeft) {
    openTeams("1,2,-2,-1,-2");
    drag(2, 3);
    // Position 4 holds -1, which takes no hero, unlike the -2 of position 3. The second drag
    // therefore changes nothing.
    drag(3, 4);
    EXPECT_EQ(shown(), "1,-2,2,-1,-2");

    tap(2);
    play("shot team-panel");
    play("tap text 江澜");
    EXPECT_EQ(shown(), "1,-2,2,-1,-2") << "a hero of another team";
    play("wait 1");
    play("tap text 白芷");
    play("wait 1");
    tap(1);
    command("return_n");
    command("memberclear_n");
    leave();

    EXPECT_EQ(lineup().teams[1].cardIds, "-2,3,2,-1,-2");
    // The stored leader was hero 1, who has been taken out, so the lead passes to the first hero
    // left.
    EXPECT_EQ(lineup().teams[1].leader, 3);
    EXPECT_EQ((std::vector{teamOf(1), teamOf(2), teamOf(3), teamOf(4)}), (std::vector{0, 1, 1, 2}));
}

TEST_F(TeamScreenTest, ChangesThatAreDroppedOrRefusedLeaveTheMarksAsStored) {
    openTeams("1,2,-2,-2,-2");
    tap(2);
    command("return_n");
    play("tap picture team_ui/team3_n.png");
    play("expect text 级时开启队伍3");
    play("tap picture team_ui/team2_n.png");
    play("wait 0.5");
    // Going over to team 2 drops the unsent removal of hero 2, whose mark is back at team 1.
    EXPECT_EQ(teamOf(2), 1);

    play("tap text 白芷");
    command("teamleader_n");
    command("memberclear_n");
    EXPECT_EQ(editor().getRequestData(), (Value{{"index", 2}, {"leader", 3}, {"cardIds", "4,3,-2,-2,-2"}}));
    // Leaving is what sends the request, so the refusal has to be set up first.
    play("refuse lineup.set");
    leave();
    EXPECT_EQ(lineup().teams[2].cardIds, "4,-2,-2,-2,-2");
    EXPECT_EQ(teamOf(3), 0);
}

TEST_F(TeamScreenTest, ATeamKeepsOneHeroAndItsLimitAndABusyOneIsNotTouched) {
    openTeams("1,-2,-2,-2,-2", {{"istatus2", 2}, {"cardIds2", "4,5,-2,-2,-2"}, {"remainTime2", 4000}});
    lineup().combatPlayerNum = 1;
    tap(2);
    play("expect text 级时可上阵");
    tap(1);
    // The last hero of a team has only the return_d picture, and tapping it leaves him in place.
    command("return_d");
    command("memberpro_n");
    play("expect widget CardDialogLayer");
    play("tap 40 300");
    command("memberclear_n");
    EXPECT_EQ(shown(), "1,-2,-2,-2,-2");

    play("tap picture team_ui/team2_n.png");
    play("wait 0.5");
    drag(1, 2);
    EXPECT_EQ(shown(), "4,5,-2,-2,-2");
    editor().cardReplace();
    play("expect text 扫荡中");
    play("shot team-busy");
    play("expect widget TeamCardSprite #5");
}

TEST_F(TeamScreenTest, AnOpenPanelMovesOnAtOnceAndShowsTheNewButtonsOnceFadedOut) {
    openTeams("1,2,3,-2,-2");
    tap(1);
    // Sent without tap(), whose wait of 0.7 seconds would let the fade end before the check.
    play("tap " + at(2));
    play("wait 0.1");
    // Still the leader's buttons, while it fades out over the leader.
    play("expect picture team_ui/teamleader_d.png");
    play("tap " + at(3));
    play("wait 0.7");
    play("expect picture team_ui/teamleader_n.png");
    command("return_n");
    EXPECT_EQ(shown(), "1,2,-2,-2,-2") << "the second tap was not locked out";
}

TEST_F(TeamScreenTest, ATeamWithoutAnOwnedHeroIsBuiltEmpty) {
    // Id 999 is beyond the veteran's cards and the text names only two places; the editor still
    // comes out with five empty ones.
    openTeams("999,-2");
    play("expect picture team_ui/membernone.png #5");
    EXPECT_EQ(shown(), "-2,-2,-2,-2,-2");
}

TEST_F(TeamScreenTest, TheFirstTeamOfAPlayerWhoNeverSetOneStandsEmptyAndIsFilledByTaps) {
    enterAs("veteran");
    play("open Team");
    play("expect picture team_ui/membernone.png #5");
    play("tap picture team_ui/team3_n.png");
    play("expect text 级时开启队伍3");
    leave();
    EXPECT_EQ(lineup().teams[1].cardIds, "-2,-2,-2,-2,-2") << "nothing changed, so nothing was sent";

    play("open Team");
    tap(2);
    play("tap text 白芷");
    play("wait 1");
    command("memberclear_n");
    leave();
    EXPECT_EQ(lineup().teams[1].cardIds, "-2,3,-2,-2,-2") << "only the server's answer stores the team";
    EXPECT_EQ(teamOf(3), 1);
}

TEST_F(TeamScreenTest, TheSortPickerChoosesOnlyTheOptionInItsFrame) {
    openTeams("1");
    std::vector<int> chosen;
    logic<TeamLogic>().mLayer->add<SortPicker>(
        teamSortOptions([](bool enabled) { logic<TeamLogic>().fun_SetListTouch(enabled); }),
        [&](int option) { chosen.push_back(option); });
    // This tap chooses nothing, and neither does the one right after it on 等级降序. After a second of
    // rest the same tap reports option 3 and the picker is gone.
    play("tap text 品质升序");
    play("tap text 等级降序");
    EXPECT_TRUE(chosen.empty());
    play("wait 1");
    play("tap text 等级降序");
    EXPECT_EQ(chosen, std::vector{3});
    play("expect no text 品质升序");
}

} // namespace
} // namespace qm
