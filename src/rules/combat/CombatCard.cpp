/*
 * Keeps the state of one fighter and moves it through the ticks of a battle. Due actions, hits and
 * lasting effects run first, then the card may take its turn, and `nextTime` clears what has acted
 * and counts the rest down. Actions and hits are due when their time is exactly 0. Energy is
 * shared by the whole side, so what one card earns or pays changes what its friends can do.
 * Changes are logged through the shared id generator.
 */
#include "rules/combat/CombatCard.h"

#include "rules/combat/CombatIEffect.h"
#include "rules/combat/CombatISkill.h"
#include "rules/tables/CardRows.h"

#include <algorithm>

namespace qm {
namespace {

bool holds(const std::vector<CombatSkillEffect>& effects, BuffAttribute att) {
    return std::ranges::find(effects, att, &CombatSkillEffect::att) != effects.end();
}

} // namespace

// The factor scales only the card's own attribute; buffs are added whole. A base of 100 at factor
// 0.9 with a gain of 20 and a loss of 5 gives 90 + 20 - 5 = 105.
double CombatCard::buffed(double CombatFightParam::*attribute, double factor) const {
    double value = param.*attribute * factor;
    for (const CombatSkillEffect& buff : buffing) {
        if (buff.param)
            value += (*buff.param).*attribute * (buff.buffType == BuffType::Loss ? -1 : 1);
    }
    return value;
}

double CombatCard::getPhysicalAtkVal() const {
    return buffed(&CombatFightParam::physicalAtk, 1 + (random(20) - 10) / 100.0);
}

double CombatCard::getSuckBlookVal() const {
    // Unlike the other attributes, life steal is raised by a loss too.
    double value = param.suckBlook;
    for (const CombatSkillEffect& buff : buffing) {
        if (buff.param)
            value += buff.param->suckBlook;
    }
    return value;
}

bool CombatCard::isBlind() const {
    return holds(statusBuffing, BuffAttribute::Blind);
}

bool CombatCard::isSilent() const {
    return holds(statusBuffing, BuffAttribute::Silence);
}

bool CombatCard::isDizzy() const {
    return std::ranges::any_of(statusBuffing, &CombatSkillEffect::makesDizzy);
}

// The effect object is made at the first request and kept in the entry, so later hits meet the
// same object and `removeBuff` can find it by address.
std::shared_ptr<CombatIEffect> CombatCard::getGuard(BuffAttribute att) {
    const auto entry = std::ranges::find(buffing, att, &CombatSkillEffect::att);
    if (entry == buffing.end())
        return nullptr;
    if (!entry->effect)
        entry->effect = CombatIEffect::create(*this, *entry);
    return entry->effect;
}

int CombatCard::removeBuff(const CombatIEffect& effect) {
    // Matched by object, not by id, since several entries may carry the same buff id.
    const auto entry = std::ranges::find_if(buffing, [&](const auto& buff) { return buff.effect.get() == &effect; });
    if (entry == buffing.end())
        return 0;
    // Copied first, because erasing invalidates the entry.
    const int buffId = entry->id;
    buffing.erase(entry);
    return log(CombatRemoveBuffAction{buffId});
}

void CombatCard::earnEnergy(double gain, bool isDisplayNum) {
    if (getEnergy() >= MAX_ENERGY)
        return;
    // With room for 10, a gain of 25 adds 10, and 10 is what the row shows.
    gain = std::min(gain, MAX_ENERGY - getEnergy());
    addEnergy(gain);
    log(CombatEnergyAction{0, loggedAmount(gain), loggedAmount(getEnergy()), isDisplayNum});
}

double CombatCard::ultimateCost() const {
    return cardData.energyreduce != 0 ? cardData.energyreduce : USE_ENERGY;
}

double CombatCard::heal(double amount) {
    // A card at 950 of 1000 that is healed by 80 gains 50, and callers log that 50.
    amount = std::min(amount, maxBlood - blood);
    blood += amount;
    return amount;
}

void CombatCard::dieBy(CombatCard& killer, int prevActionId) {
    // From here `isAlive` is false, so the remaining hits and lasting effects of this tick pass
    // the card by.
    status = Status::Dead;
    // Worked out before the pool grows: a side with less room than the reward gets only what fits.
    const double reward = std::min<double>(kKillReward, MAX_ENERGY - killer.getEnergy());
    killer.addEnergy(reward);
    log(CombatDieAction{prevActionId, killer.id, loggedAmount(reward), loggedAmount(killer.getEnergy())});
}

void CombatCard::actionHandle() {
    if (action && action->time == 0)
        action->handle();
}

void CombatCard::blow() {
    for (const auto& hit : blowList) {
        // Life is checked for each hit, because an earlier one in the list may have killed the
        // card.
        if (hit->time == 0 && isAlive())
            hit->handle();
    }
}

void CombatCard::continueBuffHandle() {
    for (CombatContinueEffect& effect : continueBuff) {
        if (isAlive())
            effect.handle(*this);
    }
}

bool CombatCard::canAttack() {
    if (leftTime != 0 || !isAlive())
        return false;
    if (!isDizzy())
        return true;
    // A dizzy card pays the full attack time and its sequence moves on, as if it had attacked.
    leftTime = attackSequenceData.getAttackTime();
    attackSequenceData.calNextAttackMode();
    return false;
}

// Walks backwards so that erasing does not skip an entry: `erase` returns the one after, which is
// already done. The time is tested before it is lowered, so an entry with time 2 goes on the third
// call.
void CombatCard::countDown(std::vector<CombatSkillEffect>& effects) {
    for (auto effect = effects.end(); effect != effects.begin();) {
        if ((--effect)->time-- == 0) {
            log(CombatRemoveBuffAction{effect->id});
            effect = effects.erase(effect);
        }
    }
}

bool CombatCard::nextTime() {
    // Has to come before the countdown below. Otherwise a hit with time 1 would fall to 0 and be
    // dropped before it landed. A dead card loses all its hits.
    std::erase_if(blowList, [this](const auto& hit) { return hit->time == 0 || !isAlive(); });
    countDown(buffing);
    countDown(statusBuffing);
    std::erase_if(continueBuff, [](const auto& effect) { return effect.time == 0; });
    for (CombatContinueEffect& effect : continueBuff)
        --effect.time;
    // Buffs of a dead card still run out and write their rows, but its turn and action stand
    // still.
    if (!isAlive())
        return true;

    --leftTime;
    bigSkillLeftTime = std::max(0, bigSkillLeftTime - 1);
    for (const auto& hit : blowList)
        --hit->time;
    // Tested before lowering: an action at 0 has had its tick and goes, while one at 1 becomes due
    // next tick.
    if (action && action->time-- == 0)
        action.reset();
    return false;
}

AttackMode CombatCard::getAttackMode(bool isSelfAuto, bool isRivalAuto) {
    if (isSilent())
        return AttackMode::Normal;
    // The mark survives silence, a manual side and a sequence without an ultimate; it is cleared
    // only when the ultimate is chosen.
    if (useSkill && attackSequenceData.hasUltimate() && (isSelf ? isSelfAuto : isRivalAuto)) {
        useSkill = false;
        return AttackMode::Ultimate;
    }
    return attackSequenceData.getAttackMode();
}

void CombatCard::walk(GridPoint to, int ticks) {
    action = std::make_unique<CombatWalk>(*this, ticks, to);
    leftTime = ticks;
    readyPos = to;
}

void CombatCard::strike(CombatCard& defender) {
    action = std::make_unique<CombatStrike>(*this, attackSequenceData.actionKeyTime(AttackMode::Normal), defender);
    leftTime = attackSequenceData.getAttackTime();
    attackSequenceData.calNextAttackMode();
}

void CombatCard::payForUltimate() {
    // May differ from `USE_ENERGY`, since a card can have a cost of its own.
    addEnergy(-ultimateCost());
    ++useSkillCount;
    leftTime = bigSkillLeftTime = attackSequenceData.bigSkillTime();
}

// The sequence must hold a skill for `mode`, as the result of `getSkill` is dereferenced directly.
// Plain attacks go through `strike`.
void CombatCard::cast(AttackMode mode, const CombatCards& enemies, const CombatCards& friends) {
    if (mode == AttackMode::Ultimate) {
        payForUltimate();
        attackSequenceData.restart();
    } else {
        leftTime = attackSequenceData.getAttackTime();
    }
    // Takes friends before enemies, the reverse of this method's own order; both lists have the
    // same type, so the compiler will not notice a swap.
    auto skillHandle = CombatISkill::calblowCards(*this, *attackSequenceData.getSkill(mode), friends, enemies);
    const bool flagged = mode == AttackMode::Ultimate && idGenerator.flagsEveryUltimate;
    action =
        std::make_unique<CombatCast>(*this, attackSequenceData.actionKeyTime(mode), std::move(skillHandle), flagged);
    attackSequenceData.calNextAttackMode();
}

bool CombatCard::startUltimateSkill(const CombatCards& enemies, const CombatCards& friends) {
    const CombatSkillParam* ultimate = attackSequenceData.getSkill(AttackMode::Ultimate);
    if (!ultimate || getEnergy() < USE_ENERGY || !isAlive() || isDizzy() || isSilent())
        return false;
    payForUltimate();
    // Replaces whatever the card was doing, including an attack still winding up. Unlike `cast`,
    // it leaves the attack sequence where it was.
    action =
        std::make_unique<CombatCast>(*this, 0, CombatISkill::calblowCards(*this, *ultimate, friends, enemies), true);
    return true;
}

} // namespace qm
