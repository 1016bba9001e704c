#pragma once

#include "tools/assets/recipe/Recipe.h"

#include <string>
#include <string_view>

namespace qm::assets {

/// Reads the text of a content file; `fileName` is what errors call it. Throws a ContentError for bad TOML.
Recipe parseToml(std::string_view text, const std::string& fileName);

} // namespace qm::assets
