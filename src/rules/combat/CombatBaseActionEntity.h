#pragma once

#include "rules/combat/CombatActions.h"

#include <optional>
#include <vector>

namespace qm {

class StaticData;
class Value;

/// One row of a fight log, read for playing.
struct CombatBaseActionEntity {
    int actionId = 0;
    FighterId id = 0; ///< The fighter on whom it plays.
    CombatAction data{};
    /// Its place in the log, given when it is filed. Rows play out of order; of two, the higher knows the newer state.
    int serial = 0;

    /// Reads a row whose tag is in either form, and looks up the skill or buff that it names. A malformed row is logged
    /// and gives nothing.
    static std::optional<CombatBaseActionEntity> initAction(const Value& row, const StaticData& db);

    ActionEnum tag() const;
    /// The row that it waits for; 0 when it plays at its tick.
    int prevActionId() const;

    /// The data, if it is of that kind.
    template <class Record>
    const Record* as() const {
        return std::get_if<Record>(&data);
    }
};

/// The rows of one tick, in the order in which they were written.
struct CombatTickGroup {
    int tick = 0;
    std::vector<CombatBaseActionEntity> rows{};

    /// Reads `[tick, [row, ...]]` without its malformed rows. Throws `ValueError` when it has no tick.
    static CombatTickGroup read(const Value& group, const StaticData& db);
};

} // namespace qm
