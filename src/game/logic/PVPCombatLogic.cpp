/*
 * Opens the replay of a fight that is already decided and fills its screen. `fun_ShowReplay`
 * checks the reply, enters the fight container and then passes the data on in three steps.
 * Settling is a separate round trip, from `fun_ResultSend` to `ResultSettleBack`.
 */
#include "game/logic/PVPCombatLogic.h"

#include "game/data/UserInfo.h"
#include "game/views/layers/combat/pvp/PVPCombatFightLayer.h"
#include "game/views/layers/container/FightContainer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

PVPCombatLogic::PVPCombatLogic() {
    fun_RegNotifyCallback(NetModule::shake::result_settle_back, {this, &PVPCombatLogic::ResultSettleBack});
}

BaseLayer* PVPCombatLogic::fun_CreateView(const ViewRequest& view) {
    return view.is<PVPCombatFightLayer>() ? keep(layer, notifierCreate<PVPCombatFightLayer>(view.parent, *this))
                                          : nullptr;
}

bool PVPCombatLogic::fun_ShowReplay(PvpReplay replay) {
    // Tested before entering the fight container, so an unreadable fight leaves the current screen
    // in place.
    if (replay.reply.isBroken()) {
        ui::pop::show(zq::text("combatpvp.broken"));
        return false;
    }
    // The cast gives null both when nothing opened and when the screen is of another type.
    auto* screen = dynamic_cast<PVPCombatFightLayer*>(fightContainer().enter("PVPCombatFight"));
    if (!screen)
        return false;
    screen->initCombatInfo(userInfo().picTag, userInfo().nickname, replay.rivalPic, replay.rivalName);
    // Moves the reply out of `replay`; the lines after it use only the other fields.
    screen->initResultData(replay.kind, std::move(replay.reply));
    screen->initLayer(std::move(replay.returnType), replay.result, replay.side);
    return true;
}

SentRequest PVPCombatLogic::fun_ResultSend() {
    return fun_Request(NetModule::shake::result_settle);
}

void PVPCombatLogic::ResultSettleBack() {
    if (layer)
        layer->fillResult();
}

} // namespace qm
