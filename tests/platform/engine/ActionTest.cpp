/*
 * Runs actions on nodes of a test scene and checks the nodes after known stretches of game time.
 * The cases cover the values in the middle and at the end of an action, calls that fall within one
 * long frame, and endless repeats whose length is no whole number of frames.
 */
#include "platform/engine/nodes/Progress.h"
#include "tests/support/EngineTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using ActionTest = EngineTest;

TEST_F(ActionTest, EachKindPassesItsMiddleAndEndsExactly) {
    struct Case {
        const char* name;
        Action action;
        std::function<double(Progress&)> read;
        double middle, end;
    };
    const auto x = [](Node& node) { return node.position().x; };
    const auto y = [](Node& node) { return node.position().y; };
    const auto red = [](Node& node) { return node.color().r; };
    // Each node starts at (10, 0), hence 10 + 10 + 100 = 120 for the two moves at half time.
    // Turning from 0 to 270 goes back by 90, through -45, read as 315. The reversed sequence moves
    // first and waits afterwards, so it is at -8 by the middle.
    const std::vector<Case> cases{
        {"moveTo", act::moveTo(1, {110, 0}), x, 60, 110},
        {"two moves add up", act::parallel({act::moveBy(1, {20, 0}), act::moveBy(0.5, {100, 0})}), x, 120, 130},
        {"jumpTo", act::jumpTo(1, {0, 20}, 50), y, 60, 20},
        {"bezierBy", act::bezierBy(1, {0, 80}, {0, 80}, {10, 0}), y, 60, 0},
        {"scaleBy", act::scaleBy(1, -3), &Node::scaleX, -1, -3},
        {"rotateTo, the short way", act::rotateTo(1, 270), &Node::rotation, 315, 270},
        {"fadeTo", act::fadeTo(1, 55), &Node::opacity, 155, 55},
        {"tintBy", act::tintBy(1, -100, 0, 0), red, 205, 155},
        {"blink", act::blink(1, 2), &Node::isVisible, 0, 1},
        {"progressTo", act::progressTo(1, 80), &Progress::percent, 40, 80},
        {"easeIn", act::easeIn(act::moveBy(1, {0, 100})), y, 25, 100},
        {"elastic overshoots", act::easeElasticOut(act::moveBy(1, {0, 32}), 1), y, 33, 32},
        {"repeat", act::repeat(act::moveBy(0.01, {0, 1}), 100), y, 50, 100},
        {"reversed", act::sequence({act::delay(0.5), act::moveBy(0.5, {0, 8})}).reversed(), y, -8, -8},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Progress& node = scene().addAt<Progress>({10, 0}, "");
        node.run(each.action);
        wait(0.5);
        EXPECT_NEAR(each.read(node), each.middle, 1e-6);
        wait(0.5);
        EXPECT_NEAR(each.read(node), each.end, 1e-9);
        EXPECT_FALSE(node.hasActions());
    }
    // An absolute move does not know where it began, so it has no reverse.
    EXPECT_THROW(act::moveTo(1, {}).reversed(), std::logic_error);
}

TEST_F(ActionTest, ALongFrameSkipsNoCallAndAStopSkipsTheRest) {
    std::vector<int> calls;
    const auto note = [&](int number) { return act::call([&calls, number] { calls.push_back(number); }); };
    Node& node = scene().add();
    node.run(act::sequence({note(1), act::repeat(act::sequence({act::delay(0.1), note(2)}), 2),
                            act::parallel({note(3), act::delay(0.1)}), act::call([&] {
                                node.stopAllActions();
                                node.run(note(4));
                            }),
                            note(5)}));
    // One frame covers the whole sequence. The stop inside the call keeps note(5) from running,
    // and the action started there waits for a later frame.
    engine.step(10);
    EXPECT_THAT(calls, ElementsAre(1, 2, 2, 3));
    step(3);
    EXPECT_THAT(calls, ElementsAre(1, 2, 2, 3, 4));
}

TEST_F(ActionTest, ForeverKeepsItsRateAlsoInsideASequence) {
    Node& node = scene().add();
    int frames = 0;
    node.run(act::sequence({act::delay(1), act::forever(act::rotateBy(0.07, 7))}));
    const ActionId everyFrame = node.run(act::forever(act::call([&] { ++frames; })));
    wait(8);
    node.stopAction(everyFrame);
    step();
    // Seven degrees in 0.07 seconds are 100 a second, and 7 seconds remain after the delay. The
    // time left over at the end of a round must pass into the next, or the angle would fall short.
    EXPECT_NEAR(node.rotation(), 700 + 100 * kFrame, 1e-6);
    EXPECT_EQ(frames, 480);
}

} // namespace
} // namespace qm
