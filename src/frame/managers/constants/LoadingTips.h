#pragma once

#include <array>

namespace qm {

/// The text keys of the hints on the rules, shown at random while the game loads.
inline constexpr std::array LOADINGTIPS{
    "loading.tip.01", "loading.tip.02", "loading.tip.03", "loading.tip.04", "loading.tip.05", "loading.tip.06",
    "loading.tip.07", "loading.tip.08", "loading.tip.09", "loading.tip.10", "loading.tip.11", "loading.tip.12",
    "loading.tip.13", "loading.tip.14", "loading.tip.15", "loading.tip.16", "loading.tip.17", "loading.tip.18",
    "loading.tip.19", "loading.tip.20", "loading.tip.21", "loading.tip.22", "loading.tip.23", "loading.tip.24",
    "loading.tip.25", "loading.tip.26", "loading.tip.27", "loading.tip.28", "loading.tip.29", "loading.tip.30",
    "loading.tip.31", "loading.tip.32",
};

} // namespace qm
