#pragma once

#include "tools/assets/recipe/Recipe.h"

#include <vector>

namespace qm::assets {

constexpr int kSampleRate = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// Plays the tracks of a sound recipe (docs/content.md).
Samples synthesize(const Recipe& sound);

} // namespace qm::assets
