#pragma once

#include "rules/combat/CombatBaseActionEntity.h"

#include <map>
#include <optional>
#include <vector>

namespace qm {

/// The rows of a fight log that have not been played, each waiting for its tick or for the key frame of its attack.
/// Every row that is filed is handed out exactly once. A battle screen owns it.
class FightSchedule {
public:
    using Rows = std::vector<CombatBaseActionEntity>;

    /// Groups come in the order of their ticks; one of an earlier tick than the last is ignored, and the rows of one of
    /// the same tick join those of the last. A row waits for its parent only while that is an attack which has not been
    /// released.
    void file(CombatTickGroup group);

    /// The rows of this tick, and of any earlier one that was passed over.
    Rows takeTick(int tick);
    /// The rows that wait for an attack which has reached its key frame, or never will. Those filed later don't wait.
    Rows release(int actionId);
    /// Releases every attack; the rows come in log order.
    Rows releaseAll();

    /// The tick of the last group, or 0.
    int lastTick() const { return lastTick_.value_or(0); }

private:
    std::map<int, Rows> fightsTimer_; ///< By tick.
    std::map<int, Rows> fightsIndex_; ///< By the id of each attack that is not released.
    std::optional<int> lastTick_;
    int serial_ = 0;
};

} // namespace qm
