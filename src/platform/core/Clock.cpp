/*
 * Frame durations add up unscaled, which moves a simulated wall clock even during a pause; only
 * the returned game time is scaled.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace qm {

double Clock::now() const {
    if (simulatedStart_)
        return *simulatedStart_ + realTime_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Clock::advance(double realSeconds) {
    const double gameSeconds = paused_ ? 0 : realSeconds * timeScale_;
    realTime_ += realSeconds;
    return gameSeconds;
}

} // namespace qm
