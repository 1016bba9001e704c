#pragma once

#include "platform/core/Value.h"

#include <string>
#include <vector>

namespace qm::drive {

/// A message's data, damaged in one place.
struct Mutant {
    /// Such as "cards/1/2 = -1".
    std::string change;
    std::string data;
    /// A number has become one that no count or id can be.
    bool absurd = false;
};

/// Each field missing, of the wrong type and out of range, and the text cut short. Of a list of rows, only the first
/// row is damaged; in a text that lists numbers, each of the first few is.
std::vector<Mutant> mutantsOf(const Value& data);

} // namespace qm::drive
