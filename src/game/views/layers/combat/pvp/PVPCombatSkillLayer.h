#pragma once

#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/views/layers/combat/public/CombatSkillBar.h"

namespace qm {

/// The skill bar of a replay. It follows the energy and the ultimates of the player's side, and a tap on a button only
/// says that a replay is watched, not fought.
class PVPCombatSkillLayer : public CombatSkillBar {
public:
    /// The kind of fight says what a tap says.
    PVPCombatSkillLayer(const std::vector<CombatCommonCardEntity>& fighters, PvpKind kind);

private:
    void buttonTapped(FighterId id) override;

    PvpKind kind_;
};

} // namespace qm
