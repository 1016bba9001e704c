/*
 * Creates the home screen and handles what arrives for it. The `mainui` handle is the shared
 * state: it is tested before use, because notices and replies can come while no home screen is
 * open. A sign-in reply first goes on to the sign-in feature, and only then may it change the mark
 * here.
 */
#include "game/logic/MainLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/UserConfigManager.h"
#include "game/data/activity/LoginRewardInfo.h"
#include "game/logic/ActivityLogic.h"
#include "game/nethandle/LoginAwardNetHandle.h"
#include "game/views/layers/main/MainUILayer.h"

namespace qm {

MainLogic::MainLogic() {
    fun_RegNotifyCallback(NetModule::loginaward::loginawarditem_back, {this, &MainLogic::LoginAwardMainback});
}

BaseLayer* MainLogic::fun_CreateView(const ViewRequest& view) {
    if (!view.is<MainUILayer>())
        return nullptr;
    // This has to be read before `keep` stores the new screen in `mainui`, since afterwards a
    // first opening looks like any later one.
    const bool opensScene = !mainui;
    MainUILayer* screen = keep(mainui, notifierCreate<MainUILayer>(view.parent));
    // The scene's first screen has no enter step, in which it would offer its steps to the tutorial.
    if (screen && opensScene)
        screen->offerTutorialSteps();
    return screen;
}

void MainLogic::fun_Acceptor(LOGIC_ACTION action, const std::any&) {
    if (action == LOGIC_ACTION::Menu2MainRefresh && mainui)
        mainui->init_statusUi();
}

void MainLogic::fun_LootGiftBox() const {
    fun_Notifier(LOGIC::GIFTBOX, LOGIC_ACTION::Main2GiftBox);
}

void MainLogic::fun_SendLoginaward() const {
    logic<ActivityLogic>().send_Main();
}

void MainLogic::removeLoginAwardTag() {
    // Without a home screen there is no mark to remove, but the sign-in is still recorded below.
    if (mainui)
        removeNode(mainui->effect_NewMsg_Signin);
    UserConfigManager::fun_Instance().updateLoginAward();
}

void MainLogic::LoginAwardMainback(const LoginRewardInfo& notice) {
    fun_Notifier(LOGIC::LOGINAWARD, LOGIC_ACTION::AwardMain, notice);
    if (notice.isAttend) {
        // Set before `removeLoginAwardTag`, so the flag is already 1 when that calls
        // `updateLoginAward`.
        UserConfigManager::fun_Instance().Data.isGotloginAward = 1;
        removeLoginAwardTag();
    }
}

} // namespace qm
