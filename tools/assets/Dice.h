#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace qm::assets {

/// Random numbers that are the same on every machine for a given seed, which the standard distributions are not.
class Dice {
public:
    explicit Dice(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}

    double between(double low, double high) { return low + (high - low) * static_cast<double>(engine_()) / 0x1p32; }
    /// From 0 up to, but without, 1.
    double unit() { return between(0, 1); }
    bool chance(double share) { return unit() < share; }
    const auto& pick(const auto& choices) { return *(std::begin(choices) + engine_() % std::size(choices)); }

private:
    std::mt19937 engine_;
};

} // namespace qm::assets
