#include "util/Random.h"

#include "platform/core/Clock.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace qm {
namespace {

/// The last six digits of the time, read backwards.
std::uint32_t seedOf(std::int64_t seconds) {
    std::uint32_t seed = 0;
    for (int digit = 0; digit < 6; ++digit, seconds /= 10) {
        seed = seed * 10 + static_cast<std::uint32_t>(seconds % 10);
    }
    return seed;
}

} // namespace

int random(const Clock& clock, int most) {
    std::mt19937 generator(seedOf(static_cast<std::int64_t>(clock.now())));
    // Scaled by hand, because the standard distributions differ from one library to the next.
    const auto choices = static_cast<std::uint64_t>(std::max(most, 0)) + 1;
    return static_cast<int>(generator() * choices >> 32);
}

int random(int most) {
    return random(Clock::fun_Instance(), most);
}

} // namespace qm
