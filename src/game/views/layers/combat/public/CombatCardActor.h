#pragma once

#include "rules/combat/CombatBaseActionEntity.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qm {

/// What an actor tells its view.
enum class ActorEvent {
    READY_EVENT,
    WALK_EVENT,
    MOVE_EVENT,
    STOP_MOVE_EVENT,
    NORMAL_ATTACK_EVENT,
    SKILL_ATTACK_EVENT,
    UNDER_ATTACK_EVENT,
    DEAD_EVENT,
    VICTORY_EVENT,
    HP_CHANGED_EVENT,
    ENERGY_CHANGED_EVENT,
    AD_DODGE_EVENT,
    BUFF_DODGE_EVENT,
    DISPLAY_BUFF_EFFECT_EVENT,
    ADD_BUFF_EVENT,
    REMOVE_BUFF_EVENT,
    KILL_REWARD_EVENT,
};

struct ActorNotification {
    ActorEvent name;
    const CombatBaseActionEntity* action = nullptr; ///< The row behind it, for the length of the call.
    std::int64_t damage = 0;                        ///< The signed change of health or energy.
    bool isCri = false;
    bool display = false; ///< Show the health bar, or the energy gained.
};

/// One fighter while a fight log plays: its pose, and its health and energy as the rows report them. It computes
/// nothing of the battle. Its view owns it and is told of each change inside the call that makes it.
class CombatCardActor {
public:
    enum class State { Idle, Walking, NormalAttacking, SkillAttacking, Flinching, Dead, Victorious };

    struct Properties {
        FighterId id = 0;
        std::int64_t maxhp = 0;
        std::int64_t hp = 0;
        std::int64_t energy = 0;
        /// "self_" or "rival_" and the id, for the log.
        std::string nickname;
    };

    using Listener = std::function<void(const ActorNotification&)>;

    CombatCardActor(Properties properties, Listener listener)
        : properties_(properties), listener_(std::move(listener)) {}

    FighterId getId() const { return properties_.id; }
    const std::string& getNickname() const { return properties_.nickname; }
    std::int64_t getMaxhp() const { return properties_.maxhp; }
    std::int64_t getHp() const { return properties_.hp; }
    /// The pool of its side, as last reported to this fighter.
    std::int64_t getEnergy() const { return properties_.energy; }
    State getState() const { return state_; }
    bool isReady() const { return state_ == State::Idle; }
    bool isWalk() const { return state_ == State::Walking; }
    bool isDead() const { return state_ == State::Dead; }

    /// Plays a row that is addressed to this fighter. A row that comes after a newer one shows its number but leaves
    /// the newer health standing.
    void play(const CombatBaseActionEntity& row);

    /// Back to the ready pose, when an animation has ended.
    void ready();
    /// Stops whatever it is doing, unless it stands ready.
    void readyAction();
    /// False for a dead fighter.
    bool victory();

private:
    using Row = CombatBaseActionEntity;

    void take(const Row& row, const CombatMoveAction& move);
    void take(const Row& row, const CombatNormalAttackAction&);
    void take(const Row& row, const CombatSkillAttackAction&);
    void take(const Row& row, const CombatNormalBlowAction& blow);
    void take(const Row& row, const CombatSkillBlowAction& blow);
    void take(const Row& row, const CombatBloodAction& heal);
    void take(const Row& row, const CombatEnergyAction& gain);
    void take(const Row& row, const CombatDieAction&);
    void take(const Row& row, const CombatKillRewardAction& reward);
    /// The rows without a rule of their own.
    void takePlain(const Row& row);

    /// Takes a pose and says so. Death is final: false for a dead fighter.
    bool pose(State state, ActorEvent event, const Row* row = nullptr);
    void changeHp(const Row& row, std::int64_t hp, std::int64_t change, bool isCri, bool display);
    void changeEnergy(std::int64_t energy, std::int64_t change, bool display);

    Properties properties_;
    Listener listener_;
    State state_ = State::Idle;
    std::optional<GridPoint> lastMoveTarget_;
    int hpSerial_ = 0; ///< Of the row that the health comes from.
};

} // namespace qm
