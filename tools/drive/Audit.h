#pragma once

#include "platform/core/Value.h"
#include "tools/drive/Caller.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::drive {

/// What the server saw, and the client could not have heard of, since the client last heard a reply.
struct SinceHeard {
    /// A day has begun.
    std::function<bool(std::string_view reply)> dayBegun;
    /// Another player has beaten the player's ladder defence and taken his rank: he is told that he was beaten, and not
    /// where he stands now. Also where the reply never came, and he has been beaten.
    std::function<bool(std::string_view reply)> defenceBeaten;
    /// A company to which the player applied has taken him in since the client last heard which is his, by a reply or
    /// by the message server's word, which a broken message connection loses: he hears it when he next opens the
    /// company.
    std::function<bool()> takenIn;
};

/// Compares the client's records with the reply of a fresh game login, and with what else that caller can ask for.
/// Returns one line for each difference.
std::vector<std::string> audit(const Value& login, Caller& server, const SinceHeard& since);

/// All that the player-data root holds of what the server keeps: the account, the tutorial's progress, the cards and
/// teams, the bag, the tasks and sections, the store, the lottery, the gold hand and the rest, each record whole.
Value clientBooks();

} // namespace qm::drive
