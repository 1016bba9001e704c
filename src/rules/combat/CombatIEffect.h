#pragma once

#include "rules/combat/CombatSkillParam.h"

#include <memory>

namespace qm {

class CombatCard;

/// What takes hits for a card: an immunity, an absorb or a shield. It is bound to one entry of the card's buffs.
class CombatIEffect {
public:
    /// The effect for an entry with one of those codes. Making one uses up an action id.
    static std::shared_ptr<CombatIEffect> create(CombatCard& card, const CombatSkillEffect& entry);

    virtual ~CombatIEffect() = default;

    /// Takes a hit of the attack `prevActionId`, leaving in `subBlood` what gets through. True when nothing does.
    virtual bool handle(int prevActionId, double& subBlood) = 0;
};

} // namespace qm
