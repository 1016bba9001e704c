/*
 * Turns the rows of a fight log into poses, health and energy for one fighter, and reports each
 * step to the listener. play hands a row to the take overload for its data, or to takePlain if
 * there is none. The listener runs inside these calls and can call back into the actor, so state
 * is written before it is told.
 */
#include "game/views/layers/combat/public/CombatCardActor.h"

#include "util/Log.h"

#include <algorithm>

namespace qm {

using enum ActorEvent;

void CombatCardActor::play(const Row& row) {
    std::visit(
        [&, this](const auto& data) {
            // Decided at compile time: adding a take overload for a row type is enough to give it
            // a rule. takePlain ignores the tags it does not list.
            if constexpr (requires { this->take(row, data); })
                take(row, data);
            else
                takePlain(row);
        },
        row.data);
}

bool CombatCardActor::pose(State state, ActorEvent event, const Row* row) {
    if (isDead())
        return false;
    // The listener may change the pose again before it returns, so true means that the pose was
    // taken, not that it still holds.
    state_ = state;
    listener_({event, row});
    return true;
}

void CombatCardActor::ready() {
    pose(State::Idle, READY_EVENT);
}

void CombatCardActor::readyAction() {
    if (!isReady() && pose(State::Idle, READY_EVENT))
        listener_({STOP_MOVE_EVENT});
}

bool CombatCardActor::victory() {
    return pose(State::Victorious, VICTORY_EVENT);
}

// The row methods spare a fallen fighter these two; a call that gets through anyway is a fault of the caller.
void CombatCardActor::changeHp(const Row& row, std::int64_t hp, std::int64_t change, bool isCri, bool display) {
    if (isDead())
        return cclog(this, "CombatCardActor %s:%s is dead, can't change Hp", properties_.id, properties_.nickname);
    // Once row 12 has set the health, a late row 11 leaves it alone and only shows its number. An
    // equal serial still counts.
    if (row.serial >= hpSerial_) {
        hpSerial_ = row.serial;
        properties_.hp = std::max<std::int64_t>(hp, 0);
        // Health of -5 is stored as 0 and marks the fighter dead without a DEAD_EVENT, which comes
        // with the die row. Health of exactly 0 leaves the state as it is.
        if (hp < 0)
            state_ = State::Dead;
    }
    listener_({HP_CHANGED_EVENT, &row, change, isCri, display});
}

void CombatCardActor::changeEnergy(std::int64_t energy, std::int64_t change, bool display) {
    if (isDead())
        return cclog(this, "CombatCardActor %s:%s is dead, can't change Energy", properties_.id, properties_.nickname);
    properties_.energy = std::max<std::int64_t>(energy, 0);
    listener_({.name = ENERGY_CHANGED_EVENT, .damage = change, .display = display});
}

void CombatCardActor::take(const Row& row, const CombatMoveAction& move) {
    if (isDead() || move.to == lastMoveTarget_)
        return;
    lastMoveTarget_ = move.to;
    // The walk movement starts once; further steps only change the goal.
    if (!isWalk())
        pose(State::Walking, WALK_EVENT);
    listener_({MOVE_EVENT, &row});
}

void CombatCardActor::take(const Row& row, const CombatNormalAttackAction&) {
    // Asked before the new pose is taken, after which isWalk would be false.
    if (isWalk())
        listener_({STOP_MOVE_EVENT, &row});
    pose(State::NormalAttacking, NORMAL_ATTACK_EVENT, &row);
}

void CombatCardActor::take(const Row& row, const CombatSkillAttackAction&) {
    pose(State::SkillAttacking, SKILL_ATTACK_EVENT, &row);
}

void CombatCardActor::take(const Row& row, const CombatNormalBlowAction& blow) {
    if (blow.subBlood > 0 && !isDead())
        changeHp(row, blow.blood, -blow.subBlood, blow.isBoAtk, true);
    // An interrupting blow breaks off anything but a walk; another one shows only on a fighter who
    // stands ready, unless his health is gone.
    if (blow.blood <= 0 || (blow.isInterrupt ? !isWalk() : isReady()))
        pose(State::Flinching, UNDER_ATTACK_EVENT, &row);
}

void CombatCardActor::take(const Row& row, const CombatSkillBlowAction& blow) {
    // The pose comes before the health here, so a blow that leaves -5 still shows the flinch. In
    // the normal blow changeHp marks him dead first, and pose then refuses.
    if (blow.blood <= 0 || isReady())
        pose(State::Flinching, UNDER_ATTACK_EVENT, &row);
    if (blow.subBlood > 0 && !isDead())
        changeHp(row, blow.blood, -blow.subBlood, blow.isBoAtk, true);
}

void CombatCardActor::take(const Row& row, const CombatBloodAction& heal) {
    if (!isDead())
        changeHp(row, heal.currentBlood, heal.blood, false, heal.isDisplayBar);
}

void CombatCardActor::take(const Row&, const CombatEnergyAction& gain) {
    if (!isDead())
        changeEnergy(gain.currentEnergy, gain.energy, gain.isDisplayNum);
}

void CombatCardActor::take(const Row& row, const CombatDieAction&) {
    // Does not go through pose, which would refuse a fighter whom changeHp has already marked dead
    // and so swallow the event.
    state_ = State::Dead;
    listener_({DEAD_EVENT, &row});
}

void CombatCardActor::take(const Row& row, const CombatKillRewardAction& reward) {
    // Written directly, so that a dead fighter's energy is brought up to date too; changeEnergy
    // below is for the living.
    properties_.energy = reward.currentEnergy;
    listener_({KILL_REWARD_EVENT, &row});
    if (!isDead())
        changeEnergy(reward.currentEnergy, reward.energy, false);
}

void CombatCardActor::takePlain(const Row& row) {
    switch (row.tag()) {
    case ActionEnum::ReadyAction:
        return readyAction();
    case ActionEnum::DodgeAction:
        return listener_({AD_DODGE_EVENT, &row});
    case ActionEnum::ResistBuffAction:
        return listener_({BUFF_DODGE_EVENT, &row});
    case ActionEnum::AddBuffAction:
        return listener_({ADD_BUFF_EVENT, &row});
    case ActionEnum::RemoveBuffAction:
        return listener_({REMOVE_BUFF_EVENT, &row});
    case ActionEnum::ImmuneAction:
    case ActionEnum::AbsorbAction:
    case ActionEnum::PhysicalShieldAction:
    case ActionEnum::MagicShieldAction:
        return listener_({DISPLAY_BUFF_EFFECT_EVENT, &row});
    default:
        return;
    }
}

} // namespace qm
