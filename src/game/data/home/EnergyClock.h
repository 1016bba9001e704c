#pragma once

#include "rules/PlayerRules.h"

#include <cstdint>

namespace qm {

/// Counts down to the next point of energy between the server's replies. It keeps its beat while the energy is full, as
/// the server's does.
class EnergyClock {
public:
    /// `now` is in seconds since 1970.
    EnergyClock(std::int64_t now, int countdown) : reading_(now), countdown_(countdown) {}

    /// Moves on to `now`, and gives the points that have come due. A clock that was set back counts no time.
    int advanceTo(std::int64_t now);

    std::int64_t reading() const { return reading_; }
    /// The seconds until the next point.
    int countdown() const { return countdown_; }
    /// The seconds until this many points will have come.
    std::int64_t secondsFor(int points) const { return (std::int64_t{points} - 1) * kSecondsPerEnergy + countdown_; }

private:
    std::int64_t reading_;
    int countdown_;
};

} // namespace qm
