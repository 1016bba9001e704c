/*
 * Runs the daily sign-in: it opens the window, has its body built when `AwardMain` arrives, sends
 * the claim and shows the award once the server confirms. The claimed day is stored before the
 * request, so that it is there for the award animation after the window has closed.
 */
#include "game/logic/LoginAwardLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/UserConfigManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/MainLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/landaward/AwardDetailLayer.h"
#include "game/views/layers/landaward/LandAwardUILayer.h"

namespace qm {

LoginAwardLogic::LoginAwardLogic() {
    fun_RegNotifyCallback(NetModule::loginaward::attendance_back, {this, &LoginAwardLogic::AttendanceBack});
}

BaseLayer* LoginAwardLogic::fun_CreateView(const ViewRequest& view) {
    // Both are overlays over the screens, which the container is not handed.
    if (view.is<LandAwardUILayer>())
        keep(layer, LandAwardUILayer::notifierCreate());
    else if (view.is<AwardDetailLayer>())
        AwardDetailLayer::notifierCreate();
    return nullptr;
}

void LoginAwardLogic::fun_Acceptor(LOGIC_ACTION action, const std::any&) {
    if (action != LOGIC_ACTION::AwardMain)
        return;
    fun_Notifier(LOGIC::MAIN, LOGIC_ACTION::ScrollViewSetTouch, false);
    if (layer)
        layer->create_LandAwardUI();
}

void LoginAwardLogic::claim(const LandAwardDay& day) {
    selectedId = day.sysId;
    claimed_ = day;
    // Decided now, since the reply books the hero before the animation asks.
    const CardRow* hero = day.type == SignInKind::card ? staticData().CardData.find(day.id) : nullptr;
    // Stays false for a day whose award is not a card, and for a card missing from the table.
    claimedHeroOwned_ = hero && cardMainInfo().getCardByCardMark(hero->cardMark);
    fun_Attendance();
    // The window closes at once, without waiting for the reply.
    if (layer)
        layer->fun_close();
}

SentRequest LoginAwardLogic::fun_Attendance() {
    return fun_Request(NetModule::loginaward::attendance);
}

void LoginAwardLogic::AttendanceBack() {
    rootContainer().fun_Show("AwardDetail");
    // Marked only on the reply, so a claim that gets none leaves both this flag and the tag on the
    // main screen as they were.
    UserConfigManager::fun_Instance().Data.isGotloginAward = 1;
    logic<MainLogic>().removeLoginAwardTag();
}

} // namespace qm
