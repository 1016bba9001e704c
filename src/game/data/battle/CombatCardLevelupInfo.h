#pragma once

#include "game/data/card/CardInfo.h"

#include <vector>

namespace qm {

/// What one card gained in a battle, for the result screens.
struct CombatCardLevelupInfo : CardExpRow {
    CardInfo cardEntity; ///< A copy of the card as it was before.
    int addLevel = 0;
    Amount addExp = 0;
    /// The exp bar before and after, in per cent.
    double oldProgress = 0;
    double curProgress = 0;

    CombatCardLevelupInfo(const CardExpRow& after, const CardRecord& before);
};

/// Gives the collection its cards' new exp, and tells what each gained. A card that the player does not own is skipped.
std::vector<CombatCardLevelupInfo> applyCardExps(const std::vector<CardExpRow>& rows);

} // namespace qm
