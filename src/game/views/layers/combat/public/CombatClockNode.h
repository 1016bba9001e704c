#pragma once

#include "platform/core/Timers.h"
#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Label;

/// The time that a fight has left, as minutes and seconds on a plate. Its screen either tells it the time, or lets it
/// count down by the wall clock.
class CombatClockNode : public Node {
public:
    explicit CombatClockNode(int seconds);

    void updateTime(int seconds);
    /// Does nothing while it runs. `timeEnded` is called when it reaches 0.
    void startTimer(std::function<void()> timeEnded);
    void stopScheduler();

private:
    int currentTime_ = -1;
    Handle<Label> label_;
    TimerId countdown_ = TimerId::None;
};

} // namespace qm
