#include "game/logic/EncounterLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/data/bag/BagStacks.h"
#include "game/logic/PVPCombatLogic.h"
#include "game/nethandle/EncounterNetHandle.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/encounter/EncounterSelectUILayer.h"
#include "game/views/layers/encounter/EncounterUILayer.h"

namespace qm {
namespace {

/// The card id that `Bag2Encounter` names, in either of its forms.
std::optional<int> cardIdOf(const std::any& value) {
    if (const auto* cardId = std::any_cast<int>(&value))
        return *cardId;
    if (const auto* stack = std::any_cast<FragmentStack>(&value))
        return stack->cardId;
    if (const auto* fragments = std::any_cast<FragmentInfo>(&value))
        return fragments->cardId;
    return std::nullopt;
}

} // namespace

EncounterLogic::EncounterLogic() {
    fun_RegNotifyCallback(NetModule::shake::main_back, {this, &EncounterLogic::ShakeMainBack});
    fun_RegNotifyCallback(NetModule::shake::find_back, {this, &EncounterLogic::ShakeFindBack});
    fun_RegNotifyCallback(NetModule::shake::result_to_client, {this, &EncounterLogic::ShakeFindResultBack});
    fun_RegNotifyCallback(NetModule::shake::recover_back, {this, &EncounterLogic::ShakeRecoverBack});
    fun_RegNotifyCallback(NetModule::shake::save_team_back, {this, &EncounterLogic::saveLineupBack});
}

BaseLayer* EncounterLogic::fun_CreateView(const ViewRequest& view) {
    if (view.is<EncounterUILayer>()) {
        EncounterUILayer* opened = keep(layer, notifierCreate<EncounterUILayer>(view.parent, *this));
        if (opened)
            opened->fun_Inited();
        return opened;
    }
    if (view.is<EncounterSelectUILayer>()) {
        EncounterSelectUILayer* opened = keep(selectLayer, notifierCreate<EncounterSelectUILayer>(view.parent, *this));
        if (opened)
            opened->setReturnType("Encounter");
        return opened;
    }
    return nullptr;
}

void EncounterLogic::fun_Acceptor(LOGIC_ACTION action, const std::any& value) {
    if (action != LOGIC_ACTION::Bag2Encounter)
        return;
    const std::optional<int> cardId = cardIdOf(value);
    if (cardId && rootContainer().fun_Show("Encounter") && layer)
        layer->update_Bag2Encounter(*cardId);
}

SentRequest EncounterLogic::fun_Send_ShakeMain() {
    return fun_Request(NetModule::shake::main);
}

SentRequest EncounterLogic::fun_Send_ShakeFind(int cardId) {
    return fun_Request(NetModule::shake::find, {{"cardId", cardId}});
}

SentRequest EncounterLogic::fun_Send_ShakeRecover() {
    return fun_Request(NetModule::shake::recover);
}

SentRequest EncounterLogic::saveLineup(const std::string& lineup) {
    return fun_Request(NetModule::shake::save_team, {{"lineup", lineup}});
}

bool EncounterLogic::fight(const PvpFightReply& push) {
    return logic<PVPCombatLogic>().fun_ShowReplay({.kind = PvpKind::Encounter,
                                                   .reply = push,
                                                   .returnType = "Encounter",
                                                   .rivalPic = push.rivalPic,
                                                   .rivalName = push.rivalNickname,
                                                   .result = push.fightResult,
                                                   .side = push.side});
}

void EncounterLogic::ShakeMainBack(const ShakeMainReply& reply) {
    if (layer)
        layer->update_ShakeMainBack(reply);
}

void EncounterLogic::ShakeFindBack(const ShakeFindReply& reply) {
    if (layer)
        layer->update_ShakeFindBack(reply.status);
}

void EncounterLogic::ShakeFindResultBack(const PvpFightReply& push) {
    if (layer && layer->isCurrent()) {
        layer->update_ShakeFindResultBack(push);
        return;
    }
    // Elsewhere a search that found nobody is forgotten, and a fight waits to be shown.
    if (push.fightResult != PvpFightReply::kNoFight)
        waitingResult_ = push;
}

void EncounterLogic::ShakeRecoverBack() {
    if (layer)
        layer->update_ShakeRecoverBack();
}

void EncounterLogic::saveLineupBack() {
    if (rootContainer().fun_Show("Encounter") && layer)
        layer->refreshLineup();
}

} // namespace qm
