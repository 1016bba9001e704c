#pragma once

#include "platform/core/Value.h"
#include "tools/drive/Caller.h"

#include <string>
#include <vector>

namespace qm::drive {

/// Compares the client's records with the reply of a fresh game login, and with what else that caller can ask for.
/// Returns one line for each difference.
std::vector<std::string> audit(const Value& login, Caller& server);

/// The account, the bag and the cards as the client holds them.
Value clientBooks();

} // namespace qm::drive
