#pragma once

#include "tools/assets/recipe/Recipe.h"

#include <string>

namespace qm::assets {

/// A table as an XML document. A plain member is an attribute, a table is a child element, and a list gives one child
/// for each item, named in the singular ("bones" gives <bone>).
std::string toXml(const char* rootName, const Recipe& table);

} // namespace qm::assets
