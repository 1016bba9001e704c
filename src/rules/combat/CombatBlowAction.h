#pragma once

#include "rules/combat/CombatIAction.h"
#include "rules/combat/CombatSkillParam.h"

#include <functional>

namespace qm {

/// A hit on its way to a card, which owns it. Its id is taken when it sets out; its row is written when it lands.
class CombatBlowAction : public CombatIAction {
protected:
    CombatBlowAction(CombatCard& card, int ticks, CombatCard& attacker, int prevActionId);

    /// True when the hit comes to nothing: its attacker has died, or the card is immune.
    bool isImmune();
    void rollCrit();
    /// Passes the damage through the absorb and the physical shield. True when they take all of it.
    bool isShielded();
    /// Drops the attack that the card is winding up, if the damage is heavy enough.
    bool isBeInterrupt();
    /// Gives both sides their energy and takes the blood. False when there is no damage.
    bool wound();
    void isDie();

    CombatCard& attacker_;
    const int prevActionId_;
    double subBlood_ = 0;
    bool isBoAtk_ = false;

private:
    bool isTakenBy(BuffAttribute guard);
    void addEnergy();
};

class CombatNormalBlow final : public CombatBlowAction {
public:
    CombatNormalBlow(CombatCard& card, int ticks, CombatCard& attacker, int prevActionId)
        : CombatBlowAction(card, ticks, attacker, prevActionId) {}
    void handle() override;

private:
    void calBlood();
    bool isDodge();
    void suckBlood();
};

/// The hit of a skill on an enemy. It cannot be dodged, steals no life and, like every hit, counts as physical.
class CombatSkillBlow final : public CombatBlowAction {
public:
    CombatSkillBlow(CombatCard& card, CombatCard& attacker, int prevActionId,
                    std::reference_wrapper<const CombatSkillParam> skill)
        : CombatBlowAction(card, 0, attacker, prevActionId), skill_(skill) {}
    void handle() override;

private:
    void addEffect(const CombatSkillEffect& effect);

    const CombatSkillParam& skill_;
};

} // namespace qm
