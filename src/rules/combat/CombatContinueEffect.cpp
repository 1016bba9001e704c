/*
 * Applies a heal or a damage over time to its card, and ends the card when a damage uses up its
 * blood. `time` is not counted down here.
 */
#include "rules/combat/CombatContinueEffect.h"

#include "rules/combat/CombatCard.h"

namespace qm {

CombatContinueEffect::CombatContinueEffect(const CombatSkillEffect& effect, CombatCard* attacker)
    : time(effect.time),
      attacker_(attacker),
      value_(effect.buffType == BuffType::Gain ? effect.dataValue : -effect.dataValue) {}

void CombatContinueEffect::handle(CombatCard& card) {
    // The counter starts at 0, so the effect acts on calls 1, 11, 21 and so on.
    if (timeIndex_ == 0)
        act(card);
    timeIndex_ = (timeIndex_ + 1) % kTicksPerSecond;
}

void CombatContinueEffect::act(CombatCard& card) {
    if (value_ >= 0) {
        if (const double healed = card.heal(value_); healed > 0)
            card.log(CombatBloodAction{0, loggedAmount(healed), loggedAmount(card.blood)});
        return;
    }
    card.blood += value_;
    if (card.blood > 0)
        return;
    // Only a living attacker gets the kill through `dieBy`; otherwise the death is marked and
    // logged here.
    if (attacker_ && attacker_->isAlive()) {
        card.dieBy(*attacker_, 0);
        return;
    }
    card.status = CombatCard::Status::Dead;
    card.log(CombatDieAction{0, attacker_ ? attacker_->id : 0, kKillReward, kKillReward});
}

} // namespace qm
