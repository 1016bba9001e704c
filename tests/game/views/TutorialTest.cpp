/*
 * Plays the tutorial from many starting points and checks that it can be followed, left and taken
 * up again. A table of stretches tells which player to enter as, how to reach the first step and
 * which steps then come; the tests with parameters look up the stretch of their step in it. All of
 * them rest on followUntil, which taps the highlighted widget once a second until the wanted step
 * shows. Two further tests look at how often a group saves and at energy carried from one wave
 * into the next.
 */
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "game/data/NewerInfo.h"
#include "game/data/UserInfo.h"
#include "platform/engine/Node.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Sight.h"

#include <fmt/format.h>

#include <algorithm>

namespace qm {
namespace {

using drive::Target;

bool inSight(const std::string& widget) {
    // A widget counts as in sight when the drive tool can locate it, so this asks what the player
    // sees and not what the data says.
    return drive::locate(Target::widget(widget)).has_value();
}

/// The content's steps are numbers here, as in the names of their highlights.
bool isPending(int group) {
    return userInfo().NewerInfo->check_Index(TutorialStep{group});
}

// Read anew at each use, since a tap may move the tutorial on.
int currentStep() {
    return static_cast<int>(tutorial().indexId);
}

/// A player who stands just before a group, and the steps that the tutorial then shows.
struct Stretch {
    std::string player;
    Value changes;
    /// The lines of a journey that bring the first step up.
    std::vector<std::string> wayIn;
    std::vector<int> steps;
    /// The group that follows without a break.
    std::optional<int> leadsTo;
};

// The step numbers must stay unique over all stretches: tests find their stretch by the step, and
// the step also serves as the name of the test.
std::vector<Stretch> stretches() {
    const std::vector<std::string> role{"tap picture playerinfo_ui/dice_n.png", "tap text 确定"};
    // The way from the main screen into a fight: to the stage, then the taps on its screen at
    // fixed points, which depend on the layout.
    const std::vector<std::string> battle{"tap picture main_ui/adventure_n.png",
                                          "tap picture task_ui/res/click_n.png",
                                          "expect screen TaskMainSection",
                                          "tap picture task_ui/res/click_n.png",
                                          "tap 230 437",
                                          "tap 378 437",
                                          "tap 230 267",
                                          "tap 378 267",
                                          "tap 582 437",
                                          "tap 872 66"};
    const std::vector<std::string> claims{"tap picture top_ui/team_n.png", "drag text 成就任务 by 0 50",
                                          "tap picture combat_ui/box_0.png near 初露锋芒", "tap text 确定",
                                          "tap picture combat_ui/box_0.png near 老街太平"};
    // A veteran has a single group pending. The wins are set with it, so that the stretch can
    // begin where that group is due.
    const auto veteran = [](int group, int wins) {
        return Value{{"newer", std::to_string(group)}, {"mainWins", wins}};
    };
    // The first two stretches name the group that follows at once, and the next stretch starts
    // with it pending. The steps stand in the order of play, not of their numbers: 2001 comes
    // between 108 and 109.
    return {
        {"newcomer", {{"newer", "1,101"}}, role, {1, 2, 3, 6, 9, 16}, 101},
        {"newcomer", {{"newer", "101,201"}}, role, {101, 102, 104, 105, 106, 107, 108, 2001, 109}, 201},
        {"newcomer", {{"newer", "201,205"}}, role, {201, 202, 203, 205, 208, 250, 251, 252}},
        {"veteran", veteran(301, 2), battle, {301, 302, 303}},
        {"veteran", veteran(501, 5), battle, {501, 502, 503}},
        {"veteran", veteran(1501, 20), battle, {1501, 1502, 1503, 1504}},
        {"veteran", veteran(1601, 0), {}, {1601, 1602, 1603}},
        {"veteran",
         veteran(1701, 0),
         {"tap picture top_ui/test_n.png", "tap picture train_ui/equip_status2.png", "tap 480 102"},
         {1701}},
        {"veteran", veteran(1801, 10), claims, {1801}},
    };
}

std::vector<int> allSteps() {
    std::vector<int> steps;
    for (const Stretch& stretch : stretches())
        steps.insert(steps.end(), stretch.steps.begin(), stretch.steps.end());
    return steps;
}

class Tutorial : public GameTest {
protected:
    /// Does as the guide says until the step shows, or until she has been silent for a while. Says whether it showed.
    bool followUntil(std::optional<int> wanted) {
        // Seconds, as each round waits for one. Eight without a highlight end the walk, and 300
        // end it in any case, so a tutorial that goes round in circles cannot hang the test.
        constexpr int kLongestSilence = 8;
        constexpr int kLongestTutorial = 300;
        for (int second = 0, silence = 0; second < kLongestTutorial && silence < kLongestSilence; ++second) {
            game->wait(1);
            const std::string highlight = fmt::format("step{}", currentStep());
            // Overlays come first: a tap on the highlight is tried only when nothing is left that
            // waits for a tap of its own.
            if (dismissOverlay()) {
                silence = 0;
            } else if (!inSight(highlight)) {
                // A fight may run long without a highlight, so its seconds do not count as
                // silence. The limit of 300 still holds there.
                silence += game->screen() == "CombatFight" ? 0 : 1;
            } else if (currentStep() == wanted) {
                return true;
            } else {
                game->tap(Target::widget(highlight));
                silence = 0;
            }
        }
        return false;
    }

    void goHomeByWayOfTheBag() {
        // At most four taps back, since the way home may lead through several screens. If home is
        // still not reached, the next lines fail.
        for (int taps = 0; taps < 4 && !inSight("MainUILayer"); ++taps) {
            play("tap picture top_ui/backtomain_n.png");
            game->wait(2);
        }
        // Home is left and entered again even if the player already stood there, which gives the
        // groups that open at home their occasion.
        play("tap picture top_ui/bag_n.png");
        play("expect screen Bag");
        play("tap picture top_ui/backtomain_n.png");
    }

    /// Taps on whatever only waits for a tap.
    bool dismissOverlay() {
        // CardFragmentGet also stands in the list below. Its button has to be tried first, and the
        // tap on the middle of the screen is for when no button shows.
        if (inSight("CardFragmentGet") && drive::locate(Target::text("确定")))
            play("tap text 确定");
        else if (drive::locate(Target::picture("combat_ui/go_n.png")))
            play("tap picture combat_ui/go_n.png");
        else if (std::ranges::any_of(
                     std::array{"OpenTalkLayer", "CardFragmentGet", "CardUpTypeLayer", "CardUpStarLayer"}, inSight))
            play("tap 480 320");
        else
            return false;
        return true;
    }
};

TEST_F(Tutorial, EachGroupOfANewPlayerSavesExactlyOnce) {
    enterAs("newcomer");
    // Without a pending group the loop would check nothing and still pass.
    ASSERT_FALSE(userInfo().NewerInfo->newerIndex.empty());
    for (const int group : userInfo().NewerInfo->newerIndex) {
        int saves = 0;
        // Follows nextId from the group's first step until the chain ends with 0 or runs into
        // another pending group, whose save is its own. The first step is itself pending, hence
        // the separate test that lets it in.
        for (int id = group; id == group || (id != 0 && !isPending(id));) {
            const NewerRow& step = staticData().NewerData.at(id);
            saves += step.usedNet != 0;
            id = step.nextId;
        }
        EXPECT_EQ(saves, 1) << group;
    }
}

TEST_F(Tutorial, EnergyThatFillsWithAWavesLastKillIsSpentInTheNextWave) {
    // Puts the same three waves into all stages, with two rivals in the first. The stages are
    // changed as copies and collected in a new array, which then replaces the old one in the
    // settings.
    const auto twoRivalsFirst = [](server::Content& content) {
        Value stages = Value::array();
        for (Value stage : content.settings["stages"].items())
            stages.push(stage.set("waves", Value::parse("[[20001, 20001], [20001, 20003], [20002]]")));
        content.settings.set("stages", stages);
    };
    start({.player = "newcomer", .changes = {{"newer", "101"}}, .changeContent = twoRivalsFirst});
    game->enter();
    play("tap picture playerinfo_ui/dice_n.png");
    play("tap text 确定");
    ASSERT_TRUE(followUntil(108));
    // followUntil has stopped before tapping step 108, and from here the test taps by itself, as
    // the order of kill, wave change and skill is the point.
    play("tap widget step108");
    play("within 60 tap picture combat_ui/go_n.png");
    play("tap widget step2001");
    play("expect picture skill_effect.png");
}

class TutorialRestart : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialRestart, LeavesAGameThatCanBePlayedOn) {
    const int step = GetParam();
    const std::vector<Stretch> all = stretches();
    // The parameters come from the same table, so a stretch is always found. It refers into the
    // local list, which therefore has to outlive it.
    const Stretch& stretch = *std::ranges::find_if(all, [&](auto& it) { return std::ranges::count(it.steps, step); });
    enterAs(stretch.player, stretch.changes);
    for (const std::string& line : stretch.wayIn)
        play(line);
    ASSERT_TRUE(followUntil(step));

    play("restart");
    play("enter");
    // Where one group leads into the next, the restart must bring up the next one, and the
    // interrupted group must no longer be pending. Its number is that of its first step: for step
    // 104 that is 101.
    if (stretch.leadsTo) {
        EXPECT_TRUE(followUntil(stretch.leadsTo));
        EXPECT_FALSE(isPending(stretch.steps.front()));
    } else {
        // The first walk finishes whatever the restart brings up, and the second what the visit to
        // the home screen starts. Neither wants a certain step, so the results are not looked at.
        followUntil(std::nullopt);
        goHomeByWayOfTheBag();
        followUntil(std::nullopt);
        // These two open at home. The others wait for their next occasion.
        EXPECT_FALSE(isPending(201) || isPending(1601));
    }
    game->compareBooks();
}

INSTANTIATE_TEST_SUITE_P(AtStep, TutorialRestart, testing::ValuesIn(allSteps()), testing::PrintToStringParamName());

class TutorialHand : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialHand, PointsFromInsideTheWindow) {
    const int step = GetParam();
    const std::vector<Stretch> all = stretches();
    const Stretch& stretch = *std::ranges::find_if(all, [&](auto& it) { return std::ranges::count(it.steps, step); });
    enterAs(stretch.player, stretch.changes);
    for (const std::string& line : stretch.wayIn)
        play(line);
    ASSERT_TRUE(followUntil(step));

    // Counted because the checks on the edges run only for a hand that is found. With no hand on
    // the screen they would all pass unnoticed.
    int hands = 0;
    drive::forEachShown([&](const Node& node, const Rect& window) {
        if (!node.shownPicture().ends_with("newer_ui/hand.png"))
            return;
        ++hands;
        const Rect bounds = node.worldBounds();
        // All four edges are compared with the window's, so even a hand that is partly cut off
        // fails.
        EXPECT_TRUE(bounds.x >= window.x && bounds.right() <= window.right() && bounds.y >= window.y &&
                    bounds.top() <= window.top())
            << "the hand spans " << bounds.x << " to " << bounds.right() << " across and " << bounds.y << " to "
            << bounds.top() << " up";
    });
    EXPECT_EQ(hands, 1);
}

// The controls of these steps stand at the window's right edge, that of 1501 in its lower corner.
INSTANTIATE_TEST_SUITE_P(AtTheEdge, TutorialHand, testing::Values(16, 1501, 1502), testing::PrintToStringParamName());

} // namespace
} // namespace qm
