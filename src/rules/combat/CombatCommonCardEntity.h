#pragma once

#include "rules/combat/CombatConstants.h"

#include <cstdint>

namespace qm {

class StaticData;
struct CardRow;
struct EffectRow;

/// What a battle screen needs to build one fighter.
struct CombatCommonCardEntity {
    FighterId id = 0;
    int cardId = 0;
    std::int64_t blood = 0;
    std::int64_t maxBlood = 0;
    std::int64_t energy = 0; ///< The pool of its side.
    int posX = 0;
    int posY = 0;
    int dropBox = 0;
    std::int64_t dropGold = 0;

    const CardRow* cardData = nullptr;
    /// The projectile and the hit of its normal attack; null for none.
    const EffectRow* flyEffect = nullptr;
    const EffectRow* hitEffect = nullptr;

    /// Looks up the three rows. Throws when the card has none.
    void loadRows(const StaticData& db);
};

} // namespace qm
