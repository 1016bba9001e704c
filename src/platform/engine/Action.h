#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qm {

class ActionStep;
class Node;
struct SpriteFrame;

/// Names a running action of one node. Stopping one that has ended, or `ActionId::None`, does nothing.
enum class ActionId : std::uint64_t { None };

/// A change of a node over time. It is a value: the functions of `act` make it, and `Node::run` plays a copy.
class Action {
public:
    explicit Action(std::unique_ptr<ActionStep> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// In seconds; infinite for one that repeats for ever.
    double duration() const;
    /// The way back. Throws for an action that goes *to* a value, since it does not know where it came from.
    Action reversed() const;

    ActionStep& step() { return *step_; }

private:
    std::unique_ptr<ActionStep> step_;
};

/// Times are seconds of game time, angles degrees clockwise, opacities 0 to 255. Moves that run at once add up.
namespace act {

Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 position, double height, int jumps = 1);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps = 1);
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The three points are offsets from the start.
Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action scaleBy(double seconds, double factor);
Action scaleBy(double seconds, double factorX, double factorY);
/// Turns the shorter way.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
Action fadeBy(double seconds, int change);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
Action tintBy(double seconds, int red, int green, int blue);
/// Leaves the node as visible as it was.
Action blink(double seconds, int times);
/// For a `Progress` node.
Action progressTo(double seconds, double percent);
Action progressFromTo(double seconds, double from, double to);
/// For a `Sprite`: shows each frame in turn, and leaves the last.
Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame);
/// Calls `fn` in every frame with the share of the time that has passed, at the end with exactly 1.
Action tween(double seconds, std::function<void(double)> fn);
Action delay(double seconds);

Action place(Vec2 position);
Action show();
Action hide();
Action call(std::function<void()> fn);
/// Removes the node from its parent.
Action remove();

Action sequence(std::vector<Action> actions);
Action parallel(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
Action easeIn(Action action, double rate = 2);
Action easeOut(Action action, double rate = 2);
Action easeElasticOut(Action action, double period = 0.3);

} // namespace act
} // namespace qm
