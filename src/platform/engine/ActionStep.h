#pragma once

#include "platform/engine/Action.h"
#include "platform/engine/Node.h"

#include <memory>

namespace qm {

/// The node that an action plays on, for the length of one frame's step.
struct ActionTarget {
    Node& node;
    const bool& stopped;

    /// False once a callback has stopped the action or removed the node: the rest must not run.
    bool goesOn() const { return !stopped && node.alive(); }
};

/// The working of one kind of action, with the state of one playing of it. Only the engine uses it.
class ActionStep {
public:
    /// A sum of frames may fall short of a duration by this much and still end it.
    static constexpr double kTolerance = 1e-9;

    explicit ActionStep(double duration) : duration_(duration > 0 ? duration : 0) {}
    virtual ~ActionStep() = default;

    double duration() const { return duration_; }

    virtual std::unique_ptr<ActionStep> clone() const = 0;
    virtual Action reversed() const = 0;

    /// Starts a playing, also after an earlier one.
    virtual void begin(Node& node) = 0;
    /// Brings the node to its state at `seconds` after the start. An easing may overshoot the duration.
    virtual void seek(const ActionTarget& target, double seconds) = 0;

    /// Seeks, but no further than the end. Returns whether that is reached.
    bool playTo(const ActionTarget& target, double seconds) {
        const bool ends = seconds + kTolerance >= duration_;
        seek(target, ends ? duration_ : seconds);
        return ends;
    }

private:
    double duration_;
};

} // namespace qm
