#pragma once

#include "game/views/layers/combat/public/CombatSkillSprite.h"
#include "rules/combat/CombatCommonCardEntity.h"

#include <map>
#include <vector>

namespace qm {

/// The strip along the bottom of every fight: the energy of the player's side, and a button for each of its fighters.
/// What a tap on a button does is left to the kind of fight.
class CombatSkillBar : public Layer {
public:
    /// The pool of the side has this new value.
    virtual void energyChangeDelegate(std::int64_t energy);
    void DeadDelegate(FighterId id);
    /// A fighter has started its ultimate: its button cools down, or all rest when the energy is spent.
    void spendUltimate(FighterId id);
    /// False covers the buttons with their rings.
    void energyEffectDisplay(bool usable);
    /// Lets the buttons move on while every other action is paused.
    void resumeButtons();

protected:
    /// The first five fighters get buttons, from the left.
    explicit CombatSkillBar(const std::vector<CombatCommonCardEntity>& fighters);

    /// The energy has risen to the cost of an ultimate, and the buttons are about to turn.
    virtual void energyFilled() {}
    virtual void buttonTouched() {}
    virtual void buttonTapped(FighterId id) = 0;

    CombatSkillSprite* findButton(FighterId id) const;
    bool anyShowsUltimate() const;

private:
    void addEnergyBar();

    std::map<FighterId, Handle<CombatSkillSprite>> skillSprites_;
    Handle<Progress> barPro_;
    double prevPro_ = 0;
    /// The pool as last reported, less the ultimates started since.
    std::int64_t curTempEnergy_ = 0;
    bool canUseEnergy_ = false;
};

} // namespace qm
