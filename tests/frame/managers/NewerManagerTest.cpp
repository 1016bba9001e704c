/*
 * Drives the tutorial overlay through taps, server replies and progress strings. A test puts rows
 * into NewerData, logs in with the pending groups as a comma-separated string, and calls
 * show_newer with the steps a screen offers; a step appears only if it is pending. Taps then
 * either stay with the overlay or reach the game beneath, which `gameTaps` counts, while `indexId`
 * tells which step is current.
 */
#include "frame/managers/NewerManager.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/data/NewerInfo.h"
#include "game/data/UserInfo.h"
#include "game/logic/BackstageLogic.h"
#include "game/views/layers/newer/NewerUILayer.h"
#include "tests/support/FrameTest.h"

#include <initializer_list>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lies on the highlight of every row made by addStep: the layer starts at x 88, so the 150 in
// areaRect is 238 on the scene.
constexpr Vec2 kOnHighlight{250, 250};
constexpr Vec2 kElsewhere{700, 500};

/// The rows here are made up, so their steps go by number.
NewerManager::Steps steps(std::initializer_list<int> ids) {
    NewerManager::Steps named;
    for (const int id : ids)
        named.push_back(TutorialStep{id});
    return named;
}

/// The overlay over a game that counts its taps. Each step says its own id.
class TutorialTest : public FrameTest {
protected:
    TutorialTest() : FrameTest(1136, 640) {
        NetHandleManager::fun_Instance().fun_initMods();
        LogicSystemManager::fun_Instance().add<BackstageLogic>();
        // Added before the overlay so that it lies beneath it and counts only the taps that are
        // let through.
        scene().add().listenTouches({.ended = [this](const Touch&) { ++gameTaps; }});
        tutorial().fun_initUi(scene().addAt<NewerUILayer>({88, 0}));
    }

    static void addStep(NewerRow step) {
        if (step.chatVal.empty())
            step.chatVal = std::to_string(step.sysId);
        // Set for every row, so whatever a caller gives for these two is overwritten.
        step.chatPos = "300,16";
        step.areaRect = "150,200,50,100";
        NativeDbManager::fun_Instance().data.NewerData.put(step);
    }
    static void logIn(std::string_view progress) {
        userInfo().NewerInfo->init(progress);
        tutorial().fun_init();
    }

    int gameTaps = 0;
};

TEST_F(TutorialTest, WithoutAPendingGroupNothingHappens) {
    // The row exists, so when it does not show, the progress is the reason: empty, finished or
    // unreadable.
    addStep({.sysId = 101, .isOnly = 1});
    for (const char* progress : {"", "0,0", "x,0"}) {
        logIn(progress);
        tutorial().show_newer(steps({101}));
        EXPECT_TRUE(tutorial().finished && !shows("101")) << progress;
    }
}

TEST_F(TutorialTest, TheEighthTapEndsTheOpeningDialogue) {
    for (int line = 1001; line <= 1008; ++line)
        addStep({.sysId = line});
    addStep({.sysId = 1, .isOnly = 1});
    logIn("1,101");
    tutorial().show_newer(steps({406}));
    // Step 1 is asked for while the dialogue is still to be read. It has to wait and appear only
    // after the eighth tap, and none of these taps may reach the game.
    tutorial().show_newer(steps({1}));
    for (int line = 1001; line <= 1008; ++line) {
        EXPECT_TRUE(shows(std::to_string(line)));
        tap(kElsewhere);
    }
    EXPECT_TRUE(shows("1") && !shows("1001") && !shows("1008"));
    EXPECT_EQ(gameTaps, 0);
}

TEST_F(TutorialTest, OnlyTheHighlightLetsATapThroughAndMovesOn) {
    addStep({.sysId = 101, .isOnly = 2, .nextId = 102, .clickHandle = "102"});
    addStep({.sysId = 102, .isOnly = 1, .usedNet = 2, .usedEnd = 1});
    logIn("0,101,201");
    tutorial().show_newer(steps({1, 101, 201}));

    tap(kElsewhere);
    // The one tap counted comes from this drag: it starts on the highlight, so the game receives
    // it, but it ends outside and does not move the step on.
    drag(kOnHighlight, kElsewhere);
    tap(kElsewhere);
    EXPECT_EQ(std::pair(gameTaps, tutorial().indexId), std::pair(1, TutorialStep{101}));

    tap(kOnHighlight);
    // Lands on the highlight of step 102 and reaches the game too, which makes three, but 102
    // stays until show_newerEnd is called for it.
    tap(kOnHighlight);
    EXPECT_EQ(gameTaps, 3);
    EXPECT_TRUE(shows("102")) << "its feature ends it";
    EXPECT_THAT(sent, IsEmpty());

    tutorial().show_newerEnd(steps({102}));
    // The finished group is reported as 0 in its own place, so 201 keeps its position.
    EXPECT_EQ(lastFields()["newer"], "0,0,201");
    tutorial().show_newer(steps({103}));
    EXPECT_FALSE(shows("102"));
}

TEST_F(TutorialTest, APanelStepKeepsItsTapAndAStepWithoutAMaskTakesNone) {
    addStep({.sysId = 101, .isOnly = 3, .nextId = 102, .clickHandle = "102"});
    addStep({.sysId = 102, .isOnly = 0, .nextId = 103});
    logIn("101");
    tutorial().show_newer(steps({101}));
    // With isOnly 3 the tap moves the tutorial on without reaching the game. With isOnly 0, as in
    // step 102, taps go through anywhere and do not move it on, even though a next step is named.
    tap(kOnHighlight);
    EXPECT_EQ(std::pair(gameTaps, tutorial().indexId), std::pair(0, TutorialStep{102}));

    tap(kOnHighlight);
    tap(kElsewhere);
    EXPECT_EQ(std::pair(gameTaps, tutorial().indexId), std::pair(2, TutorialStep{102}));
}

TEST_F(TutorialTest, AStepThatWaitsForTheServerMovesOnWithTheNextGoodReply) {
    addStep({.sysId = 101, .isOnly = 1, .usedNet = 1, .usedEnd = 1, .nextId = 105, .clickHandle = "105"});
    addStep({.sysId = 105, .isOnly = 1});
    logIn("101");
    tutorial().show_newer(steps({101}));
    // A reply that comes before the tap does not count, and neither does the refusal after it.
    // Only the good reply that follows the tap moves the step on, and the progress is sent once.
    receive(NetModule::msghome::nickname_back);
    tap(kOnHighlight);
    refuse(NetModule::msghome::nickname_back, 101);
    EXPECT_TRUE(shows("101"));

    receive(NetModule::msghome::nickname_back);
    EXPECT_TRUE(shows("105"));
    EXPECT_THAT(sentActions(), ElementsAre("home.newer"));
}

TEST_F(TutorialTest, AGroupWaitsForItsCondition) {
    addStep({.sysId = 205, .isOnly = 1});
    addStep({.sysId = 1801, .isOnly = 1});
    logIn("205,1801");
    tutorial().show_newer(steps({205}));
    EXPECT_FALSE(shows("205"));

    tutorial().show_newer(steps({1801}));
    EXPECT_TRUE(shows("1801"));
    // Group 205 stays pending although a later one was shown, and 1801 is already marked with 0.
    EXPECT_EQ(userInfo().NewerInfo->nextNewerStep(), "205,0");
}

TEST_F(TutorialTest, AHerosNameFillsItsLineWhateverTheLineHolds) {
    NativeDbManager::fun_Instance().data.CardData.put({.sysId = 10106, .name = "苏晴"});
    // Only the first %s takes the name; the rest must appear as written. The line therefore cannot
    // be handed to a printf-style formatter, for which %n and a second %s would need arguments of
    // their own.
    addStep({.sysId = 9, .chatVal = "%s来了%n%s"});
    logIn("101");
    userInfo().picTag = 29;
    tutorial().indexId = TutorialStep::ScriptedSpin;
    tutorial().show_newer({TutorialStep::ScriptedSpin});
    EXPECT_TRUE(shows("苏晴来了%n%s"));
}

TEST_F(TutorialTest, TheBubbleStandsClearOfWhatAScreenBeneathGivesToRead) {
    addStep({.sysId = 101, .isOnly = 1, .nextId = 102, .clickHandle = "102", .chatVal = "看这里"});
    addStep({.sysId = 102, .isOnly = 1, .chatVal = "再看这里"});
    // The line has to be on the screen, as the node is used without a check.
    const auto heightOf = [this](std::string_view line) { return nodeShowing(line)->worldBounds().center().y; };
    // The bubble's lower left stands at y 16, and its line 60 above; at the top, the bubble of 120 is at 0.8 of that.
    constexpr double kHome = 16 + 60;
    // Comes to 640 - 96 + 48 = 592, far enough from the 76 of kHome that a tolerance of 1 cannot
    // confuse the two.
    constexpr double kTop = 640 - 0.8 * 120 + 0.8 * 60;
    logIn("101");
    Node& box = scene().addAt(Vec2{450, 50}, Size{200, 100});
    tutorial().keepClearOf(box);
    tutorial().show_newer(steps({101}));
    EXPECT_NEAR(heightOf("看这里"), kTop, 1) << "a panel named before the step counts too";

    Node& banner = scene().addAt(Vec2{450, 560}, Size{200, 60});
    tutorial().keepClearOf(banner);
    tutorial().keepClearOf(scene().addAt(Vec2{0, 300}, Size{60, 60}));
    // A panel named while a step is already showing is taken into account in the next frame.
    step();
    EXPECT_NEAR(heightOf("看这里"), kHome, 1) << "where every place meets a panel, it keeps its own";

    // The tutorial is not told that the banner is gone; it has to notice by itself that the top is
    // free again.
    banner.removeFromParent();
    tap(kOnHighlight);
    EXPECT_NEAR(heightOf("再看这里"), kTop, 1);
    box.removeFromParent();
    tutorial().indexId = TutorialStep{101};
    tutorial().show_newer(steps({101}));
    EXPECT_NEAR(heightOf("看这里"), kHome, 1);
}

} // namespace
} // namespace qm
