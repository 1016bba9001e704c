#pragma once

#include "rules/combat/CombatConstants.h"

#include <memory>

namespace qm {

class CombatCard;
class CombatISkill;

/// Something that a card has under way: its current action, or a hit that is coming to it. The card owns it, counts
/// its time down and calls `handle` on the tick that finds the time at 0.
class CombatIAction {
public:
    /// Takes the battle's next action id.
    CombatIAction(CombatCard& card, int ticks);
    CombatIAction(const CombatIAction&) = delete;
    CombatIAction& operator=(const CombatIAction&) = delete;
    virtual ~CombatIAction() = default;

    virtual void handle() = 0;
    /// Whether a heavy hit drops it while it winds up.
    virtual bool isAttack() const { return false; }

    const int id;
    int time; ///< Ticks until it takes effect.

protected:
    CombatCard& card_;
};

// Each of the actions below writes its row when it is made.

/// Back to the idle stance, at the end of a wave.
class CombatRest final : public CombatIAction {
public:
    explicit CombatRest(CombatCard& card);
    void handle() override {}
};

/// A walk. The card keeps its old cell until it arrives.
class CombatWalk final : public CombatIAction {
public:
    CombatWalk(CombatCard& card, int ticks, GridPoint to);
    void handle() override;

private:
    GridPoint to_;
};

/// The wind-up of a normal attack, which ends by sending its hit.
class CombatStrike final : public CombatIAction {
public:
    CombatStrike(CombatCard& card, int ticks, CombatCard& target);
    void handle() override;
    bool isAttack() const override { return true; }

private:
    CombatCard& target_;
};

/// The wind-up of a skill, whose targets are fixed from its start.
class CombatCast final : public CombatIAction {
public:
    CombatCast(CombatCard& card, int ticks, std::unique_ptr<CombatISkill> skillHandle, bool bigSkill);
    ~CombatCast() override;
    void handle() override;
    bool isAttack() const override { return true; }

private:
    std::unique_ptr<CombatISkill> skillHandle_;
};

} // namespace qm
