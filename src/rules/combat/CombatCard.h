#pragma once

#include "rules/combat/AttackSequenceData.h"
#include "rules/combat/CombatContinueEffect.h"
#include "rules/combat/CombatIAction.h"
#include "rules/combat/CombatIdGenerator.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace qm {

struct CardRow;

/// The cards of one side, in formation order.
using CombatCards = std::vector<CombatCard*>;

/// One fighter in a battle. Its `CombatMain` owns it to the end of the battle, dead or alive, so hits and effects may
/// keep pointing at it.
class CombatCard {
public:
    enum class Status { Dead = 0, Alive = 1 };

    CombatCard(CombatIdGenerator& generator, std::reference_wrapper<const Dice> dice,
               std::reference_wrapper<const CardRow> row)
        : idGenerator(generator), random(dice), cardData(row) {}
    CombatCard(const CombatCard&) = delete;
    CombatCard& operator=(const CombatCard&) = delete;

    bool isAlive() const { return status == Status::Alive; }
    /// The direction of advance along the columns.
    int getDist() const { return isSelf ? 1 : -1; }
    int columnsTo(const CombatCard& other) const { return std::abs(pos.x - other.pos.x); }

    /// The attributes with the buffs added. The physical attack draws a fresh factor of 0.90 to 1.10 at each call.
    double getPhysicalAtkVal() const;
    double getPhysicalDefVal() const { return buffed(&CombatFightParam::physicalDef); }
    double getPhysicalIgnoreDefVal() const { return buffed(&CombatFightParam::physicalIgnoreDef); }
    double getPhysicalCritVal() const { return buffed(&CombatFightParam::physicalCrit); }
    double getDodgeVal() const { return buffed(&CombatFightParam::dodge); }
    double getSuckBlookVal() const;
    double getMagicAtkVal(double factor) const { return buffed(&CombatFightParam::magicAtk, factor); }
    double getMagicDefVal() const { return buffed(&CombatFightParam::magicDef); }
    double getMagicIgnoreDefVal() const { return buffed(&CombatFightParam::magicIgnoreDef); }
    double getMagicCritVal() const { return buffed(&CombatFightParam::magicCrit); }

    bool isBlind() const;
    bool isSilent() const;
    bool isDizzy() const;

    /// The first immunity, absorb or shield of that code on the card; null when it has none.
    std::shared_ptr<CombatIEffect> getGuard(BuffAttribute att);
    /// Takes off the entry that `effect` is bound to. Returns the id of its row, or 0 when it was gone already.
    int removeBuff(const CombatIEffect& effect);
    /// Rolls whether an effect lands.
    bool rollsFor(const CombatSkillEffect& effect) const { return random(100) < effect.hit; }

    /// The pool of the card's side. These three do not bound it.
    double getEnergy() const { return pool(); }
    void addEnergy(double amount) { pool() += amount; }
    void setEnergy(double value) { pool() = value; }
    /// Adds to a pool that is not full, up to its ceiling, and writes the row.
    void earnEnergy(double gain, bool isDisplayNum);
    double ultimateCost() const;

    /// Adds blood up to the maximum, and returns how much that was.
    double heal(double amount);
    /// Dies, and pays the killer's side its reward.
    void dieBy(CombatCard& killer, int prevActionId);
    /// Writes a row about this card under the next action id, which it returns.
    int log(const CombatAction& row) { return idGenerator.write(id, row); }

    /// The steps of a tick, in their order. `canAttack` uses up the turn of a dizzy card; `nextTime` is true for a dead
    /// one.
    void actionHandle();
    void blow();
    void continueBuffHandle();
    bool canAttack();
    bool nextTime();

    /// What the card does with this turn. It uses up the mark for an ultimate, if its side is automatic.
    AttackMode getAttackMode(bool isSelfAuto, bool isRivalAuto);
    void walk(GridPoint to, int ticks);
    void strike(CombatCard& defender);
    void cast(AttackMode mode, const CombatCards& enemies, const CombatCards& friends);
    /// An ultimate on request, which acts on the next tick. False, with nothing changed, when the card cannot.
    bool startUltimateSkill(const CombatCards& enemies, const CombatCards& friends);

    CombatIdGenerator& idGenerator;
    const Dice& random;
    const CardRow& cardData;
    FighterId id = 0;
    bool isSelf = false;
    int order = 0;
    int atkRange = kMeleeRange;
    double cardShowCombat = 0; ///< Breaks ties when the engine picks a card for an ultimate.
    int dropBox = 0;
    std::int64_t dropGold = 0;
    CombatFightParam param;
    AttackSequenceData attackSequenceData;

    Status status = Status::Alive;
    double blood = 100;
    double maxBlood = 100;
    GridPoint pos;
    GridPoint readyPos;    ///< The cell that it last set out for; others keep clear of it.
    int leftTime = 0;      ///< Its turn comes when this is exactly 0.
    bool useSkill = false; ///< Marked by the engine to start its ultimate.
    int useSkillCount = 0;
    int bigSkillLeftTime = 0;
    std::unique_ptr<CombatIAction> action;
    std::vector<std::unique_ptr<CombatIAction>> blowList;
    std::vector<CombatSkillEffect> buffing;
    std::vector<CombatSkillEffect> statusBuffing;
    std::vector<CombatContinueEffect> continueBuff;

private:
    double& pool() const { return isSelf ? idGenerator.selfEnergy : idGenerator.rivalEnergy; }
    double buffed(double CombatFightParam::*attribute, double factor = 1) const;
    void payForUltimate();
    void countDown(std::vector<CombatSkillEffect>& effects);
};

} // namespace qm
