#pragma once

#include "platform/core/Run.h"

#include <optional>

namespace qm {

/// The source of all time, in seconds. Game time is scaled and can be paused; real time and the wall clock run on.
/// The engine advances it once a frame. A test or a journey emplaces a simulated one.
class Clock : public Singleton<Clock> {
public:
    /// The wall clock is the system's.
    Clock() = default;
    /// The wall clock starts at `epochSeconds` and moves only with `advance`.
    explicit Clock(double epochSeconds) : simulatedStart_(epochSeconds) {}

    /// Seconds since 1970.
    double now() const;
    /// The sum of the frames' real durations.
    double realTime() const { return realTime_; }

    /// Lets a frame pass, and returns its duration in game time.
    double advance(double realSeconds);

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// While paused, timers, actions and animations stand still. Touches and replies still arrive.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

private:
    std::optional<double> simulatedStart_;
    double realTime_ = 0;
    double timeScale_ = 1;
    bool paused_ = false;
};

} // namespace qm
