#pragma once

#include <array>
#include <cstddef>

namespace qm {

/// N things that the game counts from 1: slots, skills, teams. A number out of range throws std::out_of_range.
template <class T, int N>
struct Numbered {
    std::array<T, N> items{};

    static constexpr int size() { return N; }
    static constexpr bool has(int number) { return number >= 1 && number <= N; }

    constexpr T& operator[](int number) { return items.at(static_cast<std::size_t>(number) - 1); }
    constexpr const T& operator[](int number) const { return items.at(static_cast<std::size_t>(number) - 1); }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    bool operator==(const Numbered&) const = default;
};

} // namespace qm
