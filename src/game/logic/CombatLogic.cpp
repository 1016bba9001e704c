#include "game/logic/CombatLogic.h"

#include "frame/managers/NewerManager.h"
#include "game/nethandle/CombatNetHandle.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "game/views/layers/combat/pve/CombatMenuLayer.h"

namespace qm {

CombatLogic::CombatLogic() {
    fun_RegNotifyCallback(NetModule::combat::result_back, {this, &CombatLogic::ResultCallback});
    fun_RegNotifyCallback(NetModule::combat::fight_back);
}

bool CombatLogic::isTutorialBattle() {
    return tutorial().indexId == TutorialStep::Ultimate || tutorial().indexId == TutorialStep::BattleResult;
}

CombatScreen* CombatLogic::screen() const {
    return layer.get();
}

BaseLayer* CombatLogic::fun_CreateView(const ViewRequest& view) {
    return view.is<CombatFightLayer>() ? keep(layer, notifierCreate<CombatFightLayer>(view.parent, *this)) : nullptr;
}

SentRequest CombatLogic::fun_ResultSend(int sectionId, int star, std::int64_t battleId) {
    return fun_Request(NetModule::combat::result, {{"sectionId", sectionId}, {"star", star}, {"id", battleId}});
}

void CombatLogic::ResultCallback(const CombatRewardInfo& reward) {
    if (layer)
        layer->fun_resultCallback(reward);
}

void CombatLogic::fun_AddBox() {
    if (layer)
        layer->menuLayer().addBox();
}

void CombatLogic::fun_AddGold(Amount coins) {
    if (layer)
        layer->menuLayer().addGold(coins);
}

void CombatLogic::fun_RemoveDramaLayer() {
    if (layer)
        layer->removeDramaLayer();
}

void CombatLogic::fun_newerPause() {
    if (layer && tutorial().indexId == TutorialStep::Ultimate)
        layer->holdForTutorial([] { tutorial().show_newer({TutorialStep::Ultimate}); });
}

void CombatLogic::fun_newerResume() {
    if (!layer || !isTutorialBattle())
        return;
    tutorial().show_newerEnd({TutorialStep::Ultimate});
    layer->releaseFromTutorial();
}

} // namespace qm
