#include "game/logic/CombatHostLogic.h"

#include "game/views/layers/combat/public/CombatScreen.h"

namespace qm {

bool CombatHostLogic::fun_StartUltimateSkill(FighterId id) {
    return screen() && screen()->startUltimateSkill(id);
}

std::optional<FighterId> CombatHostLogic::getSelfSkillCard() const {
    return screen() ? screen()->getSelfSkillCard() : std::nullopt;
}

void CombatHostLogic::fun_AutoCombat(bool on) {
    if (screen())
        screen()->setAutoCombat(on);
}

void CombatHostLogic::fun_CombatPause(bool pause) {
    if (screen() && pause)
        screen()->combatPause();
}

void CombatHostLogic::fun_CombatResume() {
    if (screen())
        screen()->combatResume();
}

void CombatHostLogic::fun_ReturnTo() {
    if (screen())
        screen()->leaveBattle();
}

void CombatHostLogic::fun_ResourceLoadback() {
    if (screen())
        screen()->ResourceLoadBack();
}

} // namespace qm
