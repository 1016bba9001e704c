/*
 * Prices the uses of a day by position and sums a run of them; a use missing from the table is
 * still priced, from its last row, but never joins a run.
 */
#include "rules/GoldHandRules.h"

#include "rules/tables/StaticData.h"

namespace qm {

GoldHandResult GoldHandResult::fromRow(const Value& row) {
    return {row.require<Amount>(1), row.require<Amount>(2), row.require<int>(3)};
}

Amount goldHandPrice(const StaticData& data, int position) {
    const auto* row = data.GoldHandData.find(position);
    if (!row)
        row = data.GoldHandData.last();
    return row ? row->money : 0;
}

Amount goldHandCoins(int playerLevel, int position) {
    // Level 10 at position 3 gives (200 + 10) * (12 + 100) = 23520.
    return (Amount{200} + playerLevel) * (Amount{4} * position + 100);
}

GoldHandRun goldHandRun(const StaticData& data, int playerLevel, int usesMade, int usesLeft) {
    const Amount price = goldHandPrice(data, usesMade + 1);
    GoldHandRun run;
    for (int position = usesMade + 1; run.uses < usesLeft; ++position) {
        const auto* row = data.GoldHandData.find(position);
        // The price of the run's first use is the ceiling, so a dearer row ends it.
        if (!row || row->money > price)
            break;
        ++run.uses;
        run.money += row->money;
        run.gold += goldHandCoins(playerLevel, position);
    }
    return run;
}

} // namespace qm
