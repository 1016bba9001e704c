#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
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
    /// Whether the server must refuse it. Some requests rightly pass over what is not the sender's, and then need
    /// only leave the owner's books alone.
    bool mustBeRefused = false;
};

/// The ids of what a player holds, by the kind that a request names: "card", "prop", "equip", "member" (the player
/// himself), "rival" (the ladder's rivals offered to him), "friend", "asker" (who asked to be his friend), "mail" (the
/// friends' gifts and the revenges in his mailbox), "gift box", "company" (his company's id, 0 for none), "colleague"
/// (the members of his company), "applicant" (those who applied to it) and "helper" (the lenders of the sea helpers on
/// offer to him, or of the one he hired).
using Holdings = std::map<std::string, std::set<std::int64_t>, std::less<>>;

/// Each field missing, of the wrong type and out of range, and the text cut short. Of a list of rows, only the first
/// row is damaged; in a text that lists numbers, each of the first few is.
std::vector<Mutant> mutantsOf(std::string_view action, const Value& data);

/// Each field of the request `action` that names something of the sender's, naming instead something that only
/// `owner` holds. In a text that lists numbers, the first of the sender's is replaced.
std::vector<Mutant> othersIdsIn(std::string_view action, const Value& data, const Holdings& sender,
                                const std::string& owner, const Holdings& owners);

} // namespace qm::drive
