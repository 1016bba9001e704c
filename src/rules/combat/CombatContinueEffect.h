#pragma once

#include "rules/combat/CombatSkillParam.h"

namespace qm {

class CombatCard;

/// A heal or a damage that acts on the tick it lands and then once a second. The card that it is on owns it.
class CombatContinueEffect {
public:
    /// `attacker` is the card whose hit landed it; null when it came from the card's own side.
    CombatContinueEffect(const CombatSkillEffect& effect, CombatCard* attacker);

    /// Runs each tick, while the card lives.
    void handle(CombatCard& card);

    int time; ///< Ticks left.

private:
    void act(CombatCard& card);

    CombatCard* attacker_;
    double value_; ///< Below 0 for a damage.
    int timeIndex_ = 0;
};

} // namespace qm
