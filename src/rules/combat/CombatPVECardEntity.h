#pragma once

#include "rules/combat/CombatConstants.h"
#include "util/Numbered.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qm {

class StaticData;
class Value;

/// A line-up that cannot fight. The text says why.
class LineupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One fighter of a line-up, as the server sends it. `ad` values are physical and `ap` values magic.
struct CombatPVECardEntity {
    int cardId = 0;
    double hp = 0;
    double adAtk = 0;
    double apAtk = 0;
    double adDef = 0;
    double apDef = 0;
    double adCri = 0;
    double apCri = 0;
    double hpRegen = 0; ///< Regained when a new wave starts.
    double enRegen = 0;
    double adDodge = 0;
    double adPen = 0;
    double apPen = 0;
    double adSuck = 0;
    double curEffect = 0;          ///< Healing bonus.
    double enComp = 0;             ///< Energy return.
    Numbered<int, 4> skillLevel{}; ///< 1 is the ultimate; a level of 0 is not learnt.
    int dropBox = 0;
    std::int64_t dropGold = 0;

    /// Only a fighter of the sea has these: it keeps its id, and carries its wounds and energy from fight to fight.
    std::optional<FighterId> id{};
    double maxHp = 0;
    double energy = 0;

    /// Read a campaign row and a sea row. Both throw `LineupError` for a row that is short or holds no numbers.
    static CombatPVECardEntity init(const Value& row);
    static CombatPVECardEntity initSea(const Value& row);
    /// The sea row when it has an id, else the campaign row.
    Value toRow() const;
};

using CombatLineup = std::vector<CombatPVECardEntity>;

/// Throws `LineupError` for more cards than a formation holds, or a card that the static data does not know.
void verifyLineup(const CombatLineup& lineup, const StaticData& db);

} // namespace qm
