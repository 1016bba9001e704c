#pragma once

#include "frame/base/BaseLogic.h"
#include "rules/combat/CombatConstants.h"
#include "util/Numbers.h"

#include <optional>

namespace qm {

class CombatScreen;

/// The logic that hosts a battle, as the parts of its screen reach it. Without a screen every operation does nothing.
class CombatHostLogic : public virtual BaseLogic {
public:
    /// Whether the battle accepted the ultimate.
    bool fun_StartUltimateSkill(FighterId id);
    /// The fighter whose ultimate auto combat should start next.
    std::optional<FighterId> getSelfSkillCard() const;
    void fun_AutoCombat(bool on);
    /// Does nothing for false.
    void fun_CombatPause(bool pause);
    void fun_CombatResume();
    /// Leaves the battle for the screen that it was started from.
    void fun_ReturnTo();
    void fun_ResourceLoadback() override;

    // What only some kinds of fight have: pickups, a story, the tutorial's stop at the first full energy.
    virtual void fun_AddBox() {}
    virtual void fun_AddGold(Amount /*coins*/) {}
    virtual void fun_RemoveDramaLayer() {}
    virtual void fun_newerPause() {}
    virtual void fun_newerResume() {}

protected:
    /// Null while no battle is on.
    virtual CombatScreen* screen() const = 0;
};

} // namespace qm
