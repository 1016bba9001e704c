#pragma once

#include <algorithm>
#include <cstdint>

namespace qm::server {

/// How often one player has done a thing lately, in windows of time: no more than a number of times fit in one. Kept
/// in the player's books beside what it counts.
struct Pace {
    /// When the window began, in seconds since 1970.
    std::int64_t since = 0;
    int count = 0;

    void fields(auto& field) { field("since", since)("count", count); }

    /// Counts one more at `now`, when fewer than `most` have come in the window of `seconds` that holds it.
    bool take(std::int64_t now, int most, std::int64_t seconds) {
        if (now - since >= seconds)
            *this = {now, 0};
        if (count >= most)
            return false;
        ++count;
        return true;
    }
    /// The seconds until the window ends.
    std::int64_t wait(std::int64_t now, std::int64_t seconds) const {
        return std::max<std::int64_t>(since + seconds - now, 1);
    }
};

} // namespace qm::server
