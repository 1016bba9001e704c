#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <map>
#include <set>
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
    /// An id has become that of something of this other player's.
    std::string owner;
    /// "missing", "wrong type", "out of range", "cut short" or "another player's".
    std::string kind;
};

/// The ids of what a player holds, by the kind that a request names: "card", "prop", "equip", "member" and "rival" (the
/// player himself and the rivals that the ladder offers him).
using Holdings = std::map<std::string, std::set<std::int64_t>, std::less<>>;

/// Each field missing, of the wrong type and out of range, and the text cut short. Of a list of rows, only the first
/// row is damaged; in a text that lists numbers, each of the first few is.
std::vector<Mutant> mutantsOf(const Value& data);

/// Each field of a request that names something of the sender's, naming instead something that only `owner` holds.
/// In a text that lists numbers, the first of the sender's is replaced.
std::vector<Mutant> othersIdsIn(const Value& data, const Holdings& sender, const std::string& owner,
                                const Holdings& owners);

} // namespace qm::drive
