#pragma once

#include "rules/Attribute.h"

#include <string>

namespace qm {

/// The name under which an attribute is shown. `parseBonuses` reads the lists that pair attributes with values.
const std::string& AttributeString(Attribute attribute);

} // namespace qm
