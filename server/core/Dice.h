#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>

namespace qm::server {

/// The server's luck. The same seed gives the same rolls.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    /// Both ends included.
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(generator_); }
    /// True with a probability from 0 to 1.
    bool chance(double probability) { return fraction() < probability; }

    /// Any one item. Throws for an empty list.
    const auto& pick(const std::ranges::range auto& items) {
        return pick(items, [](const auto&) { return 1.0; });
    }

    /// One item, each as likely as `weightOf` says. Throws when no weight is above 0.
    const auto& pick(const std::ranges::range auto& items, auto weightOf) {
        auto chosen = std::end(items);
        double total = 0;
        for (auto item = std::begin(items); item != std::end(items); ++item) {
            const double weight = weightOf(*item);
            total += weight;
            if (fraction() * total < weight)
                chosen = item;
        }
        return chosen != std::end(items) ? *chosen : throw std::out_of_range("there is nothing to pick from");
    }

private:
    double fraction() { return std::uniform_real_distribution()(generator_); }

    std::mt19937_64 generator_;
};

} // namespace qm::server
