/*
 * Resolves hits at the moment they land. Both kinds of blow pass through immunity, damage, crit,
 * guards, interruption, wound and death, and an immune or guarded card ends the chain early. The
 * damage is carried in `subBlood_`, which these steps change in place, so their order decides the
 * result. A normal blow weighs attack against defence, can be dodged and steals life; a skill blow
 * adds up the damage of the effects that it puts on the card.
 */
#include "rules/combat/CombatBlowAction.h"

#include "rules/combat/CombatCard.h"
#include "rules/combat/CombatIEffect.h"
#include "rules/tables/CardRows.h"

#include <cmath>

namespace qm {
namespace {

/// The defence at which a hit does exactly the attack value, and how much each further point softens it.
constexpr double kNeutralDefence = 60;
constexpr double kDefenceWeight = 0.0075;
/// What a hit does when the formula gives it nothing.
constexpr double kLeastDamage = 10;
/// The crit rating that is worth ten per cent.
constexpr double kCritRating = 23;
/// The ratings at which dodge and life steal reach half of their ceiling.
constexpr double kHalfDodgeRating = 200;
constexpr double kHalfLifeStealRating = 150;
constexpr int kLeastHitEnergy = 10;

bool earnsEnergy(const CombatCard& card) {
    return card.cardData.roleClassify == 1;
}

} // namespace

CombatBlowAction::CombatBlowAction(CombatCard& card, int ticks, CombatCard& attacker, int prevActionId)
    : CombatIAction(card, ticks), attacker_(attacker), prevActionId_(prevActionId) {}

// The shared pointer is held during the call, so the effect stays alive even if handling it takes
// its entry off the card.
bool CombatBlowAction::isTakenBy(BuffAttribute guard) {
    const std::shared_ptr<CombatIEffect> effect = card_.getGuard(guard);
    return effect && effect->handle(prevActionId_, subBlood_);
}

// A dead attacker is tested first, so its hits do not reach the card's immunity.
bool CombatBlowAction::isImmune() {
    return !attacker_.isAlive() || isTakenBy(BuffAttribute::Immune);
}

void CombatBlowAction::rollCrit() {
    // The chance comes from the card that is hit. Stored logs and the servers compute it so.
    const double chance = std::floor(card_.getPhysicalCritVal() / kCritRating * 10);
    // A rating of 46 gives a chance of 20: a roll below 20 doubles the damage.
    isBoAtk_ = card_.random(100) < chance;
    if (isBoAtk_)
        subBlood_ *= 2;
}

// The physical shield sees only what the absorb lets through, and is not touched when the absorb
// takes everything.
bool CombatBlowAction::isShielded() {
    return isTakenBy(BuffAttribute::Absorb) || isTakenBy(BuffAttribute::PhysicalShield);
}

bool CombatBlowAction::isBeInterrupt() {
    // An attack whose time is down to 0 is no longer winding up and cannot be dropped.
    const bool windingUp = card_.action && card_.action->isAttack() && card_.action->time > 0;
    // With a maximum of 1000 blood, 100 damage interrupts and 99 does not.
    if (!windingUp || subBlood_ < card_.maxBlood / 10)
        return false;
    // Only the action goes. `leftTime` stays, so the card still waits out the turn that it lost.
    card_.action.reset();
    return true;
}

void CombatBlowAction::addEnergy() {
    const bool measurable = earnsEnergy(card_) && card_.maxBlood != 0;
    // The share of maximum blood lost, applied to the ultimate's cost: 200 damage out of 1000 with
    // a cost of 500 earns 100.
    const double hurtGain = measurable ? std::floor(subBlood_ / card_.maxBlood * card_.ultimateCost()) : 0;
    // Rolled even when the attacker earns nothing, so the number of rolls does not depend on its
    // role.
    const int hitGain = kLeastHitEnergy + card_.random(10);
    // A gain of 0 is passed on too, and still writes a row while the pool is not full.
    card_.earnEnergy(hurtGain, false);
    attacker_.earnEnergy(earnsEnergy(attacker_) ? hitGain : 0, false);
}

bool CombatBlowAction::wound() {
    if (subBlood_ <= 0)
        return false;
    addEnergy();
    card_.blood -= subBlood_;
    return true;
}

void CombatBlowAction::isDie() {
    if (card_.blood <= 0)
        card_.dieBy(attacker_, prevActionId_);
}

void CombatNormalBlow::handle() {
    if (isImmune())
        return;
    calBlood();
    // Guards come first, so a dodge is rolled only for damage that they let through.
    if (isShielded() || isDodge())
        return;
    const bool isInterrupt = isBeInterrupt();
    // Comes before the wound and counts the whole remaining damage, even where it exceeds the
    // blood that the card has left.
    suckBlood();
    if (wound()) {
        card_.idGenerator.toTemp(id, card_.id,
                                 CombatNormalBlowAction{prevActionId_, attacker_.id, loggedAmount(subBlood_),
                                                        loggedAmount(card_.blood), isBoAtk_, isInterrupt});
    }
    isDie();
}

// With attack 350, defence 160 and nothing ignored, the divisor is 1 + 100 * 0.0075 = 1.75 and the
// hit does 200 before the crit.
void CombatNormalBlow::calBlood() {
    const double attack = attacker_.getPhysicalAtkVal();
    const double divisor =
        1 + (card_.getPhysicalDefVal() - kNeutralDefence - attacker_.getPhysicalIgnoreDefVal()) * kDefenceWeight;
    subBlood_ = divisor != 0 ? std::floor(attack / divisor) : 0;
    // Applied before the crit, so a critical hit of this kind does 20.
    if (subBlood_ <= 0)
        subBlood_ = kLeastDamage;
    rollCrit();
}

bool CombatNormalBlow::isDodge() {
    // A blind attacker misses without a roll, and the miss is logged as a dodge.
    if (!attacker_.isBlind()) {
        const double dodge = card_.getDodgeVal();
        // In thousandths: a dodge of 200 gives 0.5 * 0.5 * 1000 = 250, a quarter of the hits. The
        // ceiling is one half.
        const double chance = std::floor(dodge / (dodge + kHalfDodgeRating) * 0.5 * 1000);
        if (chance <= 0 || card_.random(1000) >= chance)
            return false;
    }
    card_.log(CombatDodgeAction{prevActionId_});
    return true;
}

void CombatNormalBlow::suckBlood() {
    const double rating = attacker_.getSuckBlookVal();
    // A rating of 50 steals a quarter: 200 damage gives 200 * 50 / 200 = 50.
    const double stolen = std::floor(subBlood_ * rating / (kHalfLifeStealRating + rating));
    if (stolen <= 0)
        return;
    // Logs what was really gained; an attacker at full blood gets no row.
    if (const double healed = attacker_.heal(stolen); healed > 0)
        attacker_.log(CombatBloodAction{prevActionId_, loggedAmount(healed), loggedAmount(attacker_.blood)});
}

void CombatSkillBlow::handle() {
    if (isImmune())
        return;
    // The effects supply the damage, so they come before the crit, which doubles their sum. They
    // also land before the guards are asked, so a hit that is absorbed still leaves its buffs.
    for (const CombatSkillEffect& effect : skill_.effects)
        addEffect(effect);
    rollCrit();
    if (isShielded())
        return;
    isBeInterrupt();
    if (wound()) {
        card_.idGenerator.toTemp(id, card_.id,
                                 CombatSkillBlowAction{prevActionId_, attacker_.id, loggedAmount(subBlood_),
                                                       loggedAmount(card_.blood), isBoAtk_});
    }
    isDie();
}

void CombatSkillBlow::addEffect(const CombatSkillEffect& effect) {
    if (!card_.rollsFor(effect)) {
        card_.log(CombatResistBuffAction{prevActionId_});
        return;
    }
    (effect.isStatus() ? card_.statusBuffing : card_.buffing).push_back(effect);
    card_.log(CombatAddBuffAction{prevActionId_, effect.id});
    // Damage over time adds nothing to this hit. It is queued with its attacker for
    // `continueBuffHandle`.
    if (effect.att == BuffAttribute::OverTime)
        card_.continueBuff.emplace_back(effect, &attacker_);
    else if (effect.isDamage())
        subBlood_ += effect.dataValue;
    else if (effect.makesDizzy())
        card_.log(CombatReadyAction{prevActionId_});
}

} // namespace qm
