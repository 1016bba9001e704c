#pragma once

#include "rules/combat/CombatCard.h"

#include <optional>

/// The searches on the battle grid. Distances are measured between the cells where cards stand (`pos`); a cell is taken
/// when a card has set out for it (`readyPos`). Ties go to the earlier card unless said otherwise.
namespace qm::CombatFindHelp {

struct Nearest {
    CombatCard* card = nullptr;
    int distance = COLUMN; ///< In columns.
};

/// The enemy that the card attacks with a normal attack; null when none is in range. A melee card prefers the last
/// one on its own row, any other card the nearest.
CombatCard* findDefenser(const CombatCards& enemies, const CombatCard& card);
/// Whether the card may attack the defender from its row, or should first walk towards the defender's.
bool existsCard(const CombatCard& card, const CombatCard& defender, const CombatCards& friends,
                const CombatCards& enemies);
/// Where a card with nothing to attack walks: one step ahead, or the nearest free cell to that.
GridPoint moveCard(const CombatCard& card, const CombatCards& friends, const CombatCards& enemies);
/// The cell one column away to which a card steps when its column is crowded.
std::optional<GridPoint> handSameColCard(const CombatCard& card, const CombatCards& friends,
                                         const CombatCards& enemies);
Nearest findNearest(const CombatCards& cards, const CombatCard& card);
CombatCard* findBloodLeastCard(const CombatCards& cards);
CombatCard* findCardById(FighterId id, const CombatCards& cards);

} // namespace qm::CombatFindHelp
