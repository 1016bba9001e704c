/*
 * Exercises what nodes do while the engine runs: entering and leaving scenes, converting
 * coordinates, receiving touches, and keeping time. Many cases build trees of probes that write to
 * one shared log, take out the entries made during the setup, and then compare the order of the
 * rest. Others let callbacks remove their own node, throw, or finish after their owner has gone.
 * Background work, the accelerometer and sound are checked for the same ties to an owner and for
 * failing inputs.
 */
#include "platform/core/Timers.h"
#include "platform/engine/Accelerometer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Background.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

#include <thread>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NodeTest : public EngineTest {
protected:
    /// Logs its comings, goings and touches.
    class Probe : public Node {
    public:
        Probe(std::vector<std::string>& events, std::string name) : events_(events) {
            setName(std::move(name));
            // The pointer lets a test change swallow, enabled or seesThroughChildren after the
            // probe has been built.
            listener = &listenTouches({.began = [this](const Touch&) { return note("began"); },
                                       .moved = [this](const Touch&) { note("moved"); },
                                       .ended = [this](const Touch&) { note("ended"); },
                                       .cancelled = [this](const Touch&) { note("cancelled"); }});
        }

        TouchListener* listener;

    private:
        // Returns true so that began can hand it on as its answer; the other callbacks drop the
        // result.
        bool note(const char* event) {
            events_.push_back(name() + ' ' + event);
            return true;
        }
        void entered() override { note("entered"); }
        void exiting() override { note("exiting"); }

        // Refers to the fixture's list, which all probes of a test share, so the log shows their
        // order among each other.
        std::vector<std::string>& events_;
    };

    // The parent takes ownership; the reference is valid only as long as the probe lives.
    Probe& probe(Node& parent, std::string name, int z = 0) {
        return parent.addChild(std::make_unique<Probe>(events, std::move(name)), z);
    }
    // Empties the log as well, so the next check sees only what came after.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(NodeTest, ACallbackMayRemoveItsNodeItsParentOrTheScene) {
    using Trigger = std::function<void(Node&, std::function<void()>)>;
    const std::map<std::string, Trigger> triggers{
        {"tap", [](Node& node, auto fn) { node.listenTouches({.ended = [fn](const Touch&) { fn(); }}); }},
        {"action",
         [](Node& node, auto fn) {
             // The second call in the sequence must not run once the first has removed the node.
             node.run(act::forever(act::sequence({act::call(fn), act::call(fn)})));
         }},
        {"timer", [](Node& node, auto fn) { Timers::fun_Instance().every(node, 0, [fn](double) { fn(); }); }}};
    const std::map<std::string, std::function<void(Node&)>> removals{
        {"itself", [](Node& node) { node.removeFromParent(); }},
        {"parent", [](Node& node) { node.parent()->removeFromParent(); }},
        {"scene", [this](Node&) { engine.runScene(); }}};

    for (const auto& [triggerName, trigger] : triggers) {
        for (const auto& [removalName, removal] : removals) {
            SCOPED_TRACE(fmt::format("{} removes {}", triggerName, removalName));
            Node& node = scene().add().add();
            const Handle handle(node);
            int calls = 0;
            trigger(node, [&, remove = removal] {
                remove(node);
                // The handle is empty at once, but the node's memory has to last until the
                // callback returns. Writing a name too long to be stored inside the string itself
                // makes a premature release show up.
                EXPECT_FALSE(handle);
                node.setName("still in memory, and long enough for the heap");
                ++calls;
            });
            tap({5, 5});
            // The second tap, and the frames that come with it, must find nothing left to call.
            tap({5, 5});
            engine.draw();
            EXPECT_EQ(calls, 1);
            EXPECT_THROW(handle->setTag(1), std::logic_error);
        }
    }
}

TEST_F(NodeTest, EntersAndExitsOnceParentsOutermost) {
    auto branch = std::make_unique<Node>();
    Probe& outer = probe(*branch, "outer");
    Probe& inner = probe(outer, "inner");
    // The branch belongs to no scene yet, so nothing has entered.
    EXPECT_THAT(takeEvents(), IsEmpty());
    scene().addChild(std::move(branch));
    EXPECT_THAT(takeEvents(), ElementsAre("outer entered", "inner entered"));

    // Moving within the running scene is neither an exit nor an entry.
    inner.moveToParent(outer.add());
    EXPECT_THROW(outer.moveToParent(inner), std::logic_error);
    engine.runScene();
    outer.removeFromParent();
    // Children leave before their parents, the reverse of entering, and the later removal of outer
    // adds no second exit.
    EXPECT_THAT(takeEvents(), ElementsAre("inner exiting", "outer exiting"));
}

TEST_F(NodeTest, ConvertsThroughAnchorsTurnsAndMirrors) {
    Node& parent = scene().addAt({100, 100}, Size(40, 20));
    parent.setAnchor({1.5, -1});
    parent.setRotation(90);
    parent.setScale(-2, 1);
    const Node& child = parent.addAt({70, -15});
    const Vec2 world = child.toWorld({});
    // The anchor lies at (60, -20) in the parent, so the child is (10, 5) from it. Scaling gives
    // (-20, 5), the clockwise quarter turn (5, 20), and the parent's position (105, 120).
    EXPECT_NEAR((world - Vec2(105, 120)).length(), 0, 1e-9);
    EXPECT_NEAR(child.toLocal(world).length(), 0, 1e-9);

    // A scale of zero cannot be undone, so no point counts as inside, not even the node's own
    // position.
    parent.setScale(0);
    EXPECT_FALSE(parent.containsWorldPoint({100, 100}));

    Layer& layer = scene().addAt<Layer>({10, 0});
    layer.setScale(0.5);
    // A layer shrinks towards its middle although its position is its lower left corner: half of
    // 960 by 640 leaves 240 and 160 at the sides, and the position adds 10.
    EXPECT_EQ(layer.boundingBox(), Rect(250, 160, 480, 320));
}

TEST_F(NodeTest, TouchesGoFromTheLastDrawnToTheFirstUntilSwallowed) {
    probe(scene(), "unreached", -5);
    Probe& parent = probe(scene(), "parent");
    // With its negative order this child is drawn before its parent and so hears the touch after
    // it. It swallows the touch, and "unreached" gets nothing.
    probe(parent, "behind", -1).listener->swallow = true;
    probe(parent, "high", 2);
    probe(parent, "low", 1);
    probe(parent, "disabled", 3).listener->enabled = false;
    Node& hidden = scene().add();
    hidden.setVisible(false);
    probe(hidden, "hidden");
    takeEvents();

    engine.touches().begin(0, {});
    EXPECT_THAT(takeEvents(), ElementsAre("high began", "low began", "parent began", "behind began"));
}

TEST_F(NodeTest, SwallowingMayChangeWhileATouchIsDown) {
    probe(scene(), "under");
    Probe& over = probe(scene(), "over");
    engine.touches().begin(0, {});
    takeEvents();
    // Both probes hold the touch by now. From here the lower one no longer hears of moves, and the
    // end reaches it as a cancel.
    over.listener->swallow = true;
    engine.touches().move(0, {1, 1});
    engine.touches().end(0, {1, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("over moved", "over ended", "under cancelled"));
}

TEST_F(NodeTest, AnAncestorMayTakeOneFingerFromItsChild) {
    Probe& list = probe(scene(), "list");
    // Lets the list follow touches that the button above it swallows.
    list.listener->seesThroughChildren = true;
    probe(list, "button").listener->swallow = true;
    engine.touches().begin(1, {});
    engine.touches().begin(2, {});
    takeEvents();

    // Takes only finger 1 from the button; finger 2 still ends there as usual.
    engine.touches().cancelInside(list, {.id = 1});
    engine.touches().end(1, {});
    engine.touches().end(2, {});
    // This finger never went down, so its end must not reach the log.
    engine.touches().end(3, {});
    EXPECT_THAT(takeEvents(), ElementsAre("button cancelled", "list ended", "button ended", "list ended"));
}

TEST_F(NodeTest, TimeScaleAndPauseHoldGameTimeButNotTouches) {
    Probe& node = probe(scene(), "node");
    node.run(act::moveBy(10, {1000, 0}));
    int gameTicks = 0;
    int realTicks = 0;
    Timers::fun_Instance().every(node, 0.5, [&](double) { ++gameTicks; });
    Timers::fun_Instance().every(
        node, 0.5, [&](double) { ++realTicks; }, Pace::Real);

    clock.setTimeScale(2);
    wait(1);
    clock.setPaused(true);
    wait(1);
    takeEvents();
    tap({});
    // One second at double speed is two of game time, and the paused second adds none: 2 * 100 =
    // 200.
    EXPECT_NEAR(node.position().x, 200, 1e-6);
    EXPECT_EQ(gameTicks, 4);
    // Real time ran on through the pause and ignored the scale: two seconds, a tick every half.
    EXPECT_EQ(realTicks, 4);
    EXPECT_THAT(takeEvents(), ElementsAre("node began", "node ended"));
}

TEST_F(NodeTest, PauseAllHoldsWhatRunsAndSingleNodesResume) {
    Node& held = scene().add();
    Node& resumed = scene().add();
    Node& removed = scene().add();
    for (Node* node : {&held, &resumed, &removed})
        node->run(act::moveTo(1, {60, 0}));
    const auto paused = engine.pauseAllActions();
    resumed.resumeActions();
    // The list returned by the pause still refers to this node when it is used below, and has to
    // cope with its absence.
    removed.removeFromParent();
    wait(1);
    EXPECT_EQ(held.position(), Vec2());
    EXPECT_EQ(resumed.position(), Vec2(60, 0));

    engine.resumeActions(paused);
    wait(1);
    // The action goes on from where it was held and needs its full second.
    EXPECT_EQ(held.position(), Vec2(60, 0));
}

TEST_F(NodeTest, AnExceptionEndsOnlyItsOwnEvent) {
    Node& node = scene().add();
    node.run(act::forever(act::call([] { throw std::runtime_error("in an action"); })));
    node.run(act::moveTo(0.1, {6, 0}));
    node.listenTouches({.ended = [](const Touch&) { throw std::runtime_error("in a tap"); }});
    tap({});
    wait(0.1);
    // The endless action throws once and is ended, so it is reported once and not in every frame.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("in an action"), HasSubstr("in a tap")));
    EXPECT_EQ(node.position(), Vec2(6, 0));
    EXPECT_FALSE(node.hasActions());
    // The touch is let go although its callback failed.
    EXPECT_FALSE(engine.touches().isAnyDown());
}

TEST_F(NodeTest, BackgroundWorkFinishesOnTheGameThreadForTheLiving) {
    Background background(Background::Mode::Thread);
    Node& gone = scene().add();
    std::thread::id worker;
    bool finished = false;
    background.start(
        gone, [] {}, [] { FAIL() << "outlived its owner"; });
    background.start(
        scene(), [&] { worker = std::this_thread::get_id(); }, [&] { finished = true; });
    gone.removeFromParent();
    // The finishing callback runs on this thread while the engine steps, so finished needs no
    // lock; waiting without steps would never end.
    while (!finished)
        step();
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(NodeTest, TheAccelerometerReportsOnlyWhileEnabled) {
    Accelerometer& sensor = Accelerometer::fun_Instance();
    double sum = 0;
    sensor.readings.connect(scene(), [&](Acceleration reading) { sum += reading.x; });
    sensor.report({1});
    sensor.setEnabled(true);
    sensor.report({2});
    engine.runScene();
    sensor.report({4});
    // Only the second reading counts: the first came before the sensor was enabled, the third
    // after the scene that owns the connection had been replaced.
    EXPECT_EQ(sum, 2);
}

TEST_F(NodeTest, SoundWorksWithAndWithoutADevice) {
    assets.write("res/sound/damaged.mp3", "no sound");
    for (const std::string driver : {"no-such-driver", "dummy"}) {
        // SDL reads the variable when the audio opens, so it has to be set before the Audio is
        // constructed.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        Audio audio(Audio::Output::Device);
        // The damaged effect does not play, and stopping whatever playEffect returned must still
        // be harmless.
        audio.stopEffect(audio.playEffect("sound/damaged.mp3", true));
        // The driver's name doubles as the path of an effect that does not exist.
        EXPECT_EQ(audio.playEffect(driver), EffectId::None);
    }
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no-such-driver"), HasSubstr("damaged.mp3"), HasSubstr("dummy")));
}

} // namespace
} // namespace qm
