/*
 * Adds one more set of energy pictures to the shared skill bar and answers a button tap with a
 * toast chosen by the kind of fight.
 */
#include "game/views/layers/combat/pvp/PVPCombatSkillLayer.h"

#include "frame/managers/SpriteFramesManager.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

PVPCombatSkillLayer::PVPCombatSkillLayer(const std::vector<CombatCommonCardEntity>& fighters, PvpKind kind)
    : CombatSkillBar(fighters), kind_(kind) {
    SpriteFramesManager::fun_Instance().fun_AsyncParseFramesFiles({{"movie/combat_other/", "combat_energy_bg"}},
                                                                  Keep::Temporary);
}

// The fighter does not matter here; a kind other than the ladder gets the second text.
void PVPCombatSkillLayer::buttonTapped(FighterId) {
    ui::pop::show(zq::text(kind_ == PvpKind::Ladder ? "combatpvp.skill.ladder" : "combatpvp.skill.youyou"));
}

} // namespace qm
