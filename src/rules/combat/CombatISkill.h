#pragma once

#include "rules/combat/CombatCard.h"

#include <functional>
#include <memory>

namespace qm {

/// Chooses the targets of one use of a skill, and acts on them at its key time. The cast owns it.
class CombatISkill {
public:
    /// The handler for the side that the skill acts on, with its targets chosen.
    static std::unique_ptr<CombatISkill> calblowCards(CombatCard& caster, const CombatSkillParam& skill,
                                                      const CombatCards& friends, const CombatCards& enemies);

    CombatISkill(CombatCard& caster, std::reference_wrapper<const CombatSkillParam> skill, CombatCards blowCards)
        : caster_(caster), skill_(skill), blowCards_(std::move(blowCards)) {}
    virtual ~CombatISkill() = default;

    /// `prevActionId` is the cast's id, the parent of all that follows from it.
    virtual void handle(int prevActionId) = 0;

    const CombatSkillParam& skill() const { return skill_; }
    const CombatCards& blowCards() const { return blowCards_; }

protected:
    CombatCard& caster_;
    const CombatSkillParam& skill_;
    CombatCards blowCards_;
};

/// The targets of a skill on the caster's side: the weakest card or all of them, or the caster alone. Nobody for a
/// skill of any other kind.
CombatCards friendlyTargets(CombatCard& caster, const CombatSkillParam& skill, const CombatCards& friends);

} // namespace qm
