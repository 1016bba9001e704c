/*
 * Turns clock readings into energy points that have come due: a backward jump counts as no time,
 * and the countdown carries over.
 */
#include "game/data/home/EnergyClock.h"

#include <algorithm>
#include <utility>

namespace qm {

int EnergyClock::advanceTo(std::int64_t now) {
    const std::int64_t step = std::max<std::int64_t>(0, now - std::exchange(reading_, now));
    auto due = static_cast<int>(step / kSecondsPerEnergy);
    countdown_ -= static_cast<int>(step % kSecondsPerEnergy);
    // With 5 seconds left and a step of kSecondsPerEnergy + 7, the division gives one point, the
    // countdown falls to -2, and this branch adds a second point and leaves kSecondsPerEnergy - 2.
    if (step > 0 && countdown_ <= 0) {
        ++due;
        countdown_ += kSecondsPerEnergy;
    }
    return due;
}

} // namespace qm
