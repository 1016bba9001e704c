#pragma once

#include "tools/assets/recipe/Recipe.h"

namespace qm::assets {

/// The value of the formula in the text `formula`, whose names are the members of `variables`.
/// docs/content.md lists the operators and functions.
Recipe evaluate(const Recipe& formula, const Recipe& variables);

/// Puts the value of each "{formula}" into a text. A text that is one formula alone becomes that value, whatever its
/// kind; anything but a text is left as it is.
Recipe interpolate(const Recipe& pattern, const Recipe& variables);

} // namespace qm::assets
