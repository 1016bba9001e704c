/*
 * Builds animations out of small steps and plays them on a node. The functions in `act` wrap a
 * capture and an apply function in a `Change`, or wrap other actions in a `Sequence`, `Parallel`,
 * `Repeat` or `Ease`. A playing starts with `begin`, which resets progress or notes where the node
 * stands; `seek` then puts the node where it belongs at a given time since that start. Steps that
 * hold others pass both calls down, with the time shifted or bent. Progress lives inside the
 * steps, so copying an action clones its whole tree.
 */
#include "platform/engine/Action.h"

#include "platform/engine/ActionStep.h"
#include "platform/engine/nodes/Progress.h"
#include "platform/engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace qm {

Action::Action(std::unique_ptr<ActionStep> step) : step_(std::move(step)) {}
// The clone takes the progress along as it stands, and `begin` resets it. A moved-from action has
// no step, so it may be assigned to or destroyed but not copied, timed or reversed.
Action::Action(const Action& other) : step_(other.step_->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// The argument is already a finished copy, so a clone that throws leaves this action as it was.
// The old step goes away with `other`.
Action& Action::operator=(Action other) noexcept {
    step_.swap(other.step_);
    return *this;
}

double Action::duration() const {
    return step_->duration();
}

// Builds a new action and leaves this one alone. Throws `std::logic_error` if a step in it has no
// way back.
Action Action::reversed() const {
    return step_->reversed();
}

namespace act {
namespace {

using Reverse = std::function<Action()>;
using Curve = std::function<double(double)>;

// Gives each kind of step its `clone` through that kind's copy constructor, so `Derived` must be
// the class that inherits from this.
template <class Derived>
class Step : public ActionStep {
public:
    using ActionStep::ActionStep;

    std::unique_ptr<ActionStep> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    // A step without duration is at its end at once, which also avoids dividing zero by zero. Half
    // a second of two gives 0.25.
    double shareAt(double seconds) const { return duration() > 0 ? seconds / duration() : 1; }
};

/// `capture(node)` notes where a playing starts; `apply(node, start, share)` sets the node from that.
template <class Capture, class Apply>
class Change : public Step<Change<Capture, Apply>> {
public:
    Change(double seconds, Capture capture, Apply apply, Reverse reverse)
        : Step<Change>(seconds), capture_(std::move(capture)), apply_(std::move(apply)), reverse_(std::move(reverse)) {}

    // The start is read when playing begins, not when the action is made, so a repeated action
    // sets off from where the last round left the node.
    void begin(Node& node) override { start_ = capture_(node); }
    // `start_` goes in as a variable that `apply_` may change; `travel` and `animate` keep their
    // running state in it.
    void seek(const ActionTarget& target, double seconds) override {
        apply_(target.node, start_, this->shareAt(seconds));
    }
    // The way back is made when asked for. Built up front, `moveBy` would make its reverse, which
    // would make its own, without end.
    Action reversed() const override {
        if (!reverse_)
            throw std::logic_error("this action has no way back");
        return reverse_();
    }

private:
    Capture capture_;
    Apply apply_;
    Reverse reverse_;
    std::invoke_result_t<Capture, Node&> start_{};
};

template <class Capture, class Apply>
Action change(double seconds, Capture capture, Apply apply, Reverse reverse = {}) {
    return Action(
        std::make_unique<Change<Capture, Apply>>(seconds, std::move(capture), std::move(apply), std::move(reverse)));
}

// For changes that don't depend on where the node was: the captured 0 is a dummy that `fn` never
// sees.
template <class Fn>
Action stateless(double seconds, Fn fn, Reverse reverse = {}) {
    return change(
        seconds, [](Node&) { return 0; }, [fn = std::move(fn)](Node& node, int, double share) { fn(node, share); },
        std::move(reverse));
}

// `std::lerp` gives exactly `to` at share 1, so no rounding error is left at the end.
Vec2 lerp(Vec2 from, Vec2 to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// Rounds to the nearest whole: from 0 to 255, a share of 0.5 gives 128. Nothing is clamped, so a
// share above 1 goes past `to`.
int lerpChannel(int from, int to, double share) {
    return static_cast<int>(std::lround(from + (to - from) * share));
}

/// Moves along `path(start, share)`, on top of whatever else moves the node meanwhile.
template <class Path>
Action travel(double seconds, Path path, Reverse reverse = {}) {
    // `last` is where this action last put the node, and `drift` sums up what others have moved it
    // since the start.
    struct Track {
        Vec2 start, last, drift;
    };
    const auto capture = [](Node& node) { return Track{node.position(), node.position(), {}}; };
    const auto apply = [path](Node& node, Track& track, double share) {
        // Must come before `last` is overwritten. If this action left the node at x = 10 and it is
        // now at 13, the drift is 3; a path that reaches 20 then puts it at 23. Two travels at
        // once therefore add up.
        track.drift += node.position() - track.last;
        track.last = path(track.start, share) + track.drift;
        node.setPosition(track.last);
    };
    return change(seconds, capture, apply, std::move(reverse));
}

// One parabola per jump, with its peak of `height` halfway. With two jumps, share 0.25 is the
// first peak and 0.5 the ground again. At share 1 the remainder is 0, so the node lands.
Vec2 hop(double height, int jumps, double share) {
    const double within = std::fmod(share * jumps, 1.0);
    return {0, 4 * height * within * (1 - within)};
}

// A cubic Bézier curve. The four weights add up to 1: at `t` = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, double t) {
    const double u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

// `goal` works out the end from the captured start, which serves both the absolute and the
// relative forms. As the start stays fixed, calling it in each frame doesn't compound the factor.
template <class Goal>
Action scale(double seconds, Goal goal, Reverse reverse = {}) {
    const auto capture = [](Node& node) { return Vec2(node.scaleX(), node.scaleY()); };
    const auto apply = [goal](Node& node, Vec2 start, double share) {
        const Vec2 now = lerp(start, goal(start), share);
        node.setScale(now.x, now.y);
    };
    return change(seconds, capture, apply, std::move(reverse));
}

template <class Goal>
Action tint(double seconds, Goal goal, Reverse reverse = {}) {
    const auto apply = [goal](Node& node, Color start, double share) {
        const Color end = goal(start);
        node.setColor({lerpChannel(start.r, end.r, share), lerpChannel(start.g, end.g, share),
                       lerpChannel(start.b, end.b, share)});
    };
    return change(seconds, std::mem_fn(&Node::color), apply, std::move(reverse));
}

Action fade(double seconds, int opacity, Reverse reverse) {
    const auto apply = [opacity](Node& node, int start, double share) {
        node.setOpacity(lerpChannel(start, opacity, share));
    };
    return change(seconds, std::mem_fn(&Node::opacity), apply, std::move(reverse));
}

// Keeps the order; `Sequence` turns it round itself. One action without a way back makes the whole
// call throw.
std::vector<Action> eachReversed(const std::vector<Action>& actions) {
    std::vector<Action> result;
    result.reserve(actions.size());
    for (const Action& action : actions)
        result.push_back(action.reversed());
    return result;
}

// Plays its actions one after another. `currentStart_` is the time at which the current one
// started, and `begun_` tells whether its `begin` has run.
class Sequence : public Step<Sequence> {
public:
    Sequence(double seconds, std::vector<Action> actions) : Step(seconds), actions_(std::move(actions)) {}

    // The actions are not begun here: each must note its start only after the ones before it have
    // moved the node.
    void begin(Node&) override {
        current_ = 0;
        currentStart_ = 0;
        begun_ = false;
    }
    void seek(const ActionTarget& target, double seconds) override {
        // One long frame may finish several actions, and the time left over passes on. With
        // durations 1, 0 and 2, a first seek to 1.5 ends the first two and plays the third to 0.5.
        // The target is asked before each action, as the one before may have run a callback or
        // removed the node.
        while (current_ < actions_.size() && target.goesOn()) {
            ActionStep& step = actions_[current_].step();
            if (!std::exchange(begun_, true))
                step.begin(target.node);
            if (!step.playTo(target, std::max(0.0, seconds - currentStart_)))
                return;
            currentStart_ += step.duration();
            begun_ = false;
            ++current_;
        }
    }
    // A then B becomes B reversed, then A reversed.
    Action reversed() const override {
        std::vector<Action> back = eachReversed(actions_);
        std::ranges::reverse(back);
        return sequence(std::move(back));
    }

private:
    std::vector<Action> actions_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
    bool begun_ = false;
};

class Parallel : public Step<Parallel> {
public:
    Parallel(double seconds, std::vector<Action> actions) : Step(seconds), actions_(std::move(actions)) {}

    // All begin together, so all note the same starting state. This also sizes `ended_`, which
    // `seek` indexes, so it must run first.
    void begin(Node& node) override {
        ended_.assign(actions_.size(), false);
        for (Action& action : actions_)
            action.step().begin(node);
    }
    void seek(const ActionTarget& target, double seconds) override {
        // An action that has ended is not played again; otherwise a `call` would fire in each
        // frame until the longest action is over.
        for (std::size_t i = 0; i < actions_.size() && target.goesOn(); ++i)
            ended_[i] = ended_[i] || actions_[i].step().playTo(target, seconds);
    }
    // The reversed actions also start together, so one that ended early runs at the beginning of
    // the way back, not at its end.
    Action reversed() const override { return parallel(eachReversed(actions_)); }

private:
    std::vector<Action> actions_;
    std::vector<bool> ended_;
};

// Plays one action `times` times, beginning it afresh for each round. The endless case sets the
// duration directly, because infinity times an instant action's 0 would be NaN. The counts are
// doubles so that they can be compared with infinity.
class Repeat : public Step<Repeat> {
public:
    /// `times` may be infinite.
    Repeat(Action action, double times)
        : Step(std::isinf(times) ? times : action.duration() * times), action_(std::move(action)), times_(times) {}

    void begin(Node&) override {
        done_ = 0;
        begun_ = false;
    }
    void seek(const ActionTarget& target, double seconds) override {
        ActionStep& step = action_.step();
        while (done_ < times_ && target.goesOn()) {
            if (!std::exchange(begun_, true))
                step.begin(target.node);
            // Multiplying, not adding up, keeps rounding errors from growing over many rounds. The
            // first round is set apart because 0 times an endless action's duration would be NaN.
            // For rounds of 0.5, a seek to 1.2 finishes two and plays the third to 0.2.
            const double roundStart = done_ > 0 ? done_ * step.duration() : 0;
            if (!step.playTo(target, std::max(0.0, seconds - roundStart)))
                return;
            begun_ = false;
            ++done_;
            if (std::isinf(times_) && step.duration() == 0)
                return; // once a frame, or the frame would never end
        }
    }
    Action reversed() const override { return Action(std::make_unique<Repeat>(action_.reversed(), times_)); }

private:
    Action action_;
    double times_;
    double done_ = 0;
    bool begun_ = false;
};

// Bends the time that the inner action sees; its duration stays the same.
class Ease : public Step<Ease> {
public:
    Ease(Action action, Curve curve) : Step(action.duration()), action_(std::move(action)), curve_(std::move(curve)) {}

    void begin(Node& node) override { action_.step().begin(node); }
    void seek(const ActionTarget& target, double seconds) override {
        const double share = shareAt(seconds);
        // The end is set exactly, because a curve need not reach 1 there. The lower bound keeps
        // `pow` from a negative base, which gives NaN for a fractional rate.
        action_.step().seek(target, share >= 1 ? duration() : curve_(std::max(0.0, share)) * duration());
    }
    // Mirrors the curve, so the way back passes the same states in the opposite order. If the
    // curve gives 0.25 at its middle, the mirrored one gives 0.75, which is the same point seen
    // from the other end.
    Action reversed() const override {
        return Action(
            std::make_unique<Ease>(action_.reversed(), [curve = curve_](double t) { return 1 - curve(1 - t); }));
    }

private:
    Action action_;
    Curve curve_;
};

} // namespace

// The start is unknown until it plays, so there is no way back and `reversed` throws.
Action moveTo(double seconds, Vec2 position) {
    return travel(seconds, [=](Vec2 start, double share) { return lerp(start, position, share); });
}

Action moveBy(double seconds, Vec2 offset) {
    const auto path = [=](Vec2 start, double share) { return start + offset * share; };
    return travel(seconds, path, [=] { return moveBy(seconds, -offset); });
}

// The hop is added to the straight line and is 0 at the end, so the node lands on `position`.
Action jumpTo(double seconds, Vec2 position, double height, int jumps) {
    return travel(seconds,
                  [=](Vec2 start, double share) { return lerp(start, position, share) + hop(height, jumps, share); });
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    const auto path = [=](Vec2 start, double share) { return start + offset * share + hop(height, jumps, share); };
    return travel(seconds, path, [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 start, double share) { return bezier(start, control1, control2, end, share); });
}

// The control points and the end are offsets from the start. The way back measures them from the
// old end and swaps the controls: (0, 10), (20, 10), (20, 0) becomes (0, 10), (-20, 10), (-20, 0).
Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    const auto path = [=](Vec2 start, double share) { return start + bezier({}, control1, control2, end, share); };
    return travel(seconds, path, [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return scale(seconds, [=](Vec2) { return Vec2(scaleX, scaleY); });
}

Action scaleBy(double seconds, double factor) {
    return scaleBy(seconds, factor, factor);
}

// The way back divides, so an action that is to be reversed needs factors other than 0.
Action scaleBy(double seconds, double factorX, double factorY) {
    const auto goal = [=](Vec2 start) { return Vec2(start.x * factorX, start.y * factorY); };
    return scale(seconds, goal, [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

Action rotateTo(double seconds, double degrees) {
    return change(seconds, std::mem_fn(&Node::rotation), [=](Node& node, double start, double share) {
        // `std::remainder` gives at most half a turn either way, so the node takes the short way.
        // From 350 to 10 the difference is 20: it goes from -10, the same angle as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - start, 360.0) * (1 - share));
    });
}

// The angle is not reduced, so 720 makes two full turns.
Action rotateBy(double seconds, double degrees) {
    const auto apply = [=](Node& node, double start, double share) { node.setRotation(start + degrees * share); };
    return change(seconds, std::mem_fn(&Node::rotation), apply, [=] { return rotateBy(seconds, -degrees); });
}

Action fadeTo(double seconds, int opacity) {
    return fade(seconds, opacity, {});
}

Action fadeBy(double seconds, int difference) {
    const auto apply = [=](Node& node, int start, double share) {
        node.setOpacity(lerpChannel(start, start + difference, share));
    };
    return change(seconds, std::mem_fn(&Node::opacity), apply, [=] { return fadeBy(seconds, -difference); });
}

// Starts from the opacity the node has, which need not be 0. The way back still goes all the way
// to 0.
Action fadeIn(double seconds) {
    return fade(seconds, 255, [=] { return fadeOut(seconds); });
}

Action fadeOut(double seconds) {
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

Action tintTo(double seconds, Color color) {
    return tint(seconds, [=](Color) { return color; });
}

Action tintBy(double seconds, int red, int green, int blue) {
    const auto goal = [=](Color start) { return Color(start.r + red, start.g + green, start.b + blue); };
    return tint(seconds, goal, [=] { return tintBy(seconds, -red, -green, -blue); });
}

Action blink(double seconds, int times) {
    const auto apply = [=](Node& node, bool wasVisible, double share) {
        // Each blink is hidden in its first half and visible in its second. The tolerance lifts a
        // share that rounding left just short of a change. At the end the node gets back the
        // visibility it began with.
        node.setVisible(share >= 1 ? wasVisible : std::fmod(share * times + ActionStep::kTolerance, 1.0) >= 0.5);
    };
    return change(seconds, std::mem_fn(&Node::isVisible), apply, [=] { return blink(seconds, times); });
}

Action progressTo(double seconds, double percent) {
    // Casting to a reference throws `std::bad_cast` if the node is not a `Progress`, here as soon
    // as the action begins.
    const auto capture = [](Node& node) { return dynamic_cast<Progress&>(node).percent(); };
    return change(seconds, capture, [=](Node& node, double start, double share) {
        dynamic_cast<Progress&>(node).setPercent(std::lerp(start, percent, share));
    });
}

Action progressFromTo(double seconds, double from, double to) {
    const auto apply = [=](Node& node, double share) {
        dynamic_cast<Progress&>(node).setPercent(std::lerp(from, to, share));
    };
    return stateless(seconds, apply, [=] { return progressFromTo(seconds, to, from); });
}

Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame) {
    // Copies of the action and its way back share one list of frames.
    const auto shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    const auto count = static_cast<double>(shared->size());
    const auto apply = [=](Node& node, int& shown, double share) {
        // With four frames, share 0.5 shows index 2, and share 1 would give 4 but is held at 3.
        // Without frames the index is -1 and nothing is set.
        const int index = static_cast<int>(std::min(share * count + ActionStep::kTolerance, count - 1));
        // `shown` starts at -1, so the first frame is set in any case; after that the sprite is
        // touched only when the index changes.
        if (index >= 0 && std::exchange(shown, index) != index)
            dynamic_cast<Sprite&>(node).setFrame((*shared)[index]);
    };
    const auto back = [=] { return animate({shared->rbegin(), shared->rend()}, secondsPerFrame); };
    return change(
        count * secondsPerFrame, [](Node&) { return -1; }, apply, back);
}

Action tween(double seconds, std::function<void(double)> fn) {
    return stateless(seconds, [fn = std::move(fn)](Node&, double share) { fn(share); });
}

// Has a way back so that a sequence with pauses can be reversed.
Action delay(double seconds) {
    return stateless(
        seconds, [](Node&, double) {}, [=] { return delay(seconds); });
}

// Has no duration, so it is done in one step. A `travel` running at the same time takes the shift
// as drift and keeps it.
Action place(Vec2 position) {
    return stateless(0, [=](Node& node, double) { node.setPosition(position); });
}

Action show() {
    return stateless(
        0, [](Node& node, double) { node.setVisible(true); }, hide);
}

Action hide() {
    return stateless(
        0, [](Node& node, double) { node.setVisible(false); }, show);
}

Action call(std::function<void()> fn) {
    // Copies `fn`, since the last line moves it into the way back. Reversed, the same function is
    // called, so a sequence keeps its callbacks. An empty function is skipped, as calling it would
    // throw.
    const auto apply = [fn](Node&, double) {
        if (fn)
            fn();
    };
    return stateless(0, apply, [fn = std::move(fn)] { return call(fn); });
}

// Has no way back, so a sequence that contains it can't be reversed.
Action remove() {
    return stateless(0, [](Node& node, double) { node.removeFromParent(); });
}

// The durations are summed before the list is moved away. An endless action makes the whole
// endless, and those after it are never reached.
Action sequence(std::vector<Action> actions) {
    double seconds = 0;
    for (const Action& action : actions)
        seconds += action.duration();
    return Action(std::make_unique<Sequence>(seconds, std::move(actions)));
}

// Lasts as long as its longest action; an empty list lasts 0.
Action parallel(std::vector<Action> actions) {
    double seconds = 0;
    for (const Action& action : actions)
        seconds = std::max(seconds, action.duration());
    return Action(std::make_unique<Parallel>(seconds, std::move(actions)));
}

Action repeat(Action action, int times) {
    return Action(std::make_unique<Repeat>(std::move(action), times));
}

Action forever(Action action) {
    return Action(std::make_unique<Repeat>(std::move(action), std::numeric_limits<double>::infinity()));
}

// With a rate of 2, half the time gives a quarter of the way, so the action starts slowly. Rates
// below 1 do the opposite.
Action easeIn(Action action, double rate) {
    return Action(std::make_unique<Ease>(std::move(action), [=](double t) { return std::pow(t, rate); }));
}

Action easeOut(Action action, double rate) {
    return Action(std::make_unique<Ease>(std::move(action), [=](double t) { return 1 - std::pow(1 - t, rate); }));
}

Action easeElasticOut(Action action, double period) {
    // Starts at 0 and swings around 1 while the swing dies away. `period` is the share of the
    // duration that one swing takes and must not be 0. With 0.3, the curve reaches about 1.35 at
    // `t` = 0.15, so the inner action is sought past its own duration and overshoots its goal.
    const auto dampedSwing = [=](double t) { return 1 - std::exp2(-10 * t) * std::cos(toRadians(360 * t / period)); };
    return Action(std::make_unique<Ease>(std::move(action), dampedSwing));
}

} // namespace act
} // namespace qm
