#pragma once

#include "tools/drive/Journey.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace qm::drive {

struct MonkeyOptions {
    int steps = 0;
    std::uint64_t seed = 1;
    /// As in a journey's `player` line: a name, and what is laid over its seed. Empty for the login form.
    std::string player = "veteran";
};

struct MonkeyReport {
    std::set<std::string> screens;
    /// The player's moves made on each screen, "" while one screen gives way to another.
    std::map<std::string, long> moves;
    /// The screens of the game's routes that it never saw.
    std::set<std::string> missed() const;
    /// "missed:" and "reached:" with the screens, then "moves:" with each screen's share of them, the most first.
    std::string summary() const;
    /// What went wrong, and the journey that leads there.
    std::optional<std::string> failure;
};

/// Plays at random (see "docs/journeys.md"), in outings that each begin with a fresh account and end at home with the
/// books compared. Every move is a line of a journey, which is written before it is played: after a failure, or a
/// crash, that file repeats the outing.
MonkeyReport playAtRandom(const MonkeyOptions& monkey, const JourneyOptions& options);

} // namespace qm::drive
