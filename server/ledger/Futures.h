#pragma once

#include "server/ledger/Reward.h"

namespace qm::server {

/// The futures goods that a player holds, by the good's id (1 wool, 2 iron, 3 cereal, 4 coal). Battles drop them, the
/// exchange trades them and investments mature into them: this is the only book of them.
struct FuturesHoldings {
    Reward::Counts held;

    static constexpr auto kind = "futures";
    void fields(auto& field) { field("held", held); }
};

} // namespace qm::server
