#pragma once

#include "game/views/layers/combat/public/CombatSkillBar.h"

namespace qm {

class CombatHostLogic;

/// The skill bar of a fight that the player takes part in: a tap starts an ultimate, and with auto combat on the bar
/// starts them itself.
class CombatSkillLayer : public CombatSkillBar {
public:
    /// The auto-combat switch is offered from three stars; it tells the host its saved state at once.
    CombatSkillLayer(CombatHostLogic& host, const std::vector<CombatCommonCardEntity>& fighters, int star);

    void energyChangeDelegate(std::int64_t energy) override;
    void energyClickEnabled(bool enabled) { clickEnabled_ = enabled; }
    /// Adds a pause button, for a screen without a battle menu.
    void initPause();

private:
    void energyFilled() override;
    void buttonTouched() override;
    void buttonTapped(FighterId id) override;

    void addAutoSwitch();
    void setAutoCombat(bool on);
    void autoPlaySkill();
    void execSkill(FighterId id);

    CombatHostLogic& host_;
    Handle<Button> autoSwitch_;
    bool autoCombat_ = false;
    bool autoSkillPending_ = false;
    bool clickEnabled_ = true;
};

} // namespace qm
