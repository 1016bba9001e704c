/*
 * Connects the team screen with the rest of the game: builds it on request, sends a chosen team to
 * the server, and passes calls on only while `mLayer` still holds a screen.
 */
#include "game/logic/TeamLogic.h"

#include "game/views/layers/team/TeamUILayer.h"

namespace qm {

TeamLogic::TeamLogic() {
    fun_RegNotifyCallback(NetModule::lineup::set_back);
}

BaseLayer* TeamLogic::fun_CreateView(const ViewRequest& view) {
    return view.is<TeamUILayer>() ? keep(mLayer, notifierCreate<TeamUILayer>(view.parent)) : nullptr;
}

void TeamLogic::sendSetLineup(const Value& fields) {
    fun_Request(NetModule::lineup::set, fields);
}

void TeamLogic::fun_updateTeamIndex() const {
    if (mLayer)
        mLayer->updateTeamIndex();
}

void TeamLogic::fun_SetListTouch(bool enabled) const {
    if (mLayer)
        mLayer->fun_SetScrollTouch(enabled);
}

} // namespace qm
