#pragma once

#include "platform/core/Value.h"
#include "tools/drive/Caller.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::drive {

/// Tells whether a day has begun on the server since the client last heard that reply.
using DayBegunSince = std::function<bool(std::string_view reply)>;

/// Compares the client's records with the reply of a fresh game login, and with what else that caller can ask for.
/// Returns one line for each difference.
std::vector<std::string> audit(const Value& login, Caller& server, const DayBegunSince& dayBegunSince);

/// All that the player-data root holds of what the server keeps: the account, the tutorial's progress, the cards and
/// teams, the bag, the tasks and sections, the store, the lottery, the gold hand and the rest, each record whole.
Value clientBooks();

} // namespace qm::drive
