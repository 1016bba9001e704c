/*
 * Creates the heads-up bar and acts as the one entrance through which other features change it.
 * Their notices arrive in `fun_Acceptor`, which unpacks the value by action and hands it to the
 * bar. Replies from the server take a second path, through the callbacks registered in the
 * constructor. Both paths depend on `MenuLayer`, so notices are dropped while there is no bar.
 */
#include "game/logic/MenuLogic.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/views/layers/menu/MenuUILayer.h"
#include "game/views/layers/midas/MidasUILayer.h"
#include "rules/GoldHandRules.h"

#include <string>
#include <vector>

namespace qm {
namespace {

constexpr double kFirstRequestDelay = 0.05;

} // namespace

MenuLogic::MenuLogic() {
    fun_RegNotifyCallback(NetModule::home::player_back, {this, &MenuLogic::MainResponse});
    // Registered without a handler, so this class runs no code of its own on the energy reply.
    fun_RegNotifyCallback(NetModule::home::energy_back);
    fun_RegNotifyCallback(NetModule::goldHand::getGold_back, {this, &MenuLogic::GetGoldback});
}

BaseLayer* MenuLogic::fun_CreateView(const ViewRequest& view) {
    MenuLayer = view.parent.add<MenuUILayer>();
    pushStoredChat();
    // The first requests wait 0.05 seconds, so they start after the bar has been built and the
    // stored chat is in it.
    scheduler::performWithDelayGlobal(*MenuLayer, whileAlive([this] { callLazy(); }), kFirstRequestDelay);
    return nullptr;
}

void MenuLogic::callLazy() {
    VemoraAnalyse::fun_Instance().analyseAccountInfo(userInfo().nickname, userInfo().level);
    fun_Request(NetModule::home::player);
    // Addressed to this logic's own id, so the refresh takes the same way through `fun_Acceptor`
    // as one from another feature.
    fun_Notifier(kId, LOGIC_ACTION::RefreshUserInfo);
    ref_TransIcon();
}

void MenuLogic::fun_Acceptor(LOGIC_ACTION action, const std::any& value) {
    // This test covers the whole switch: `pushTips`, `pushStoredChat`, `fun_LayerEnter` and
    // `fun_LayerExit` use `MenuLayer` without testing it again.
    if (!MenuLayer)
        return;
    // The type in `value` must match exactly, as `std::any_cast` converts nothing: `MenuEnter`
    // sent with the int 1 instead of the double 1.0 throws `std::bad_any_cast`.
    switch (action) {
    case LOGIC_ACTION::RefreshUserInfo:
        MenuLayer->fun_RefreshPicOrNickName();
        return MenuLayer->fun_RefreshEnergy1();
    case LOGIC_ACTION::PushTips:
        return pushTips(value);
    case LOGIC_ACTION::RefreshMenuHasMsg:
        return MenuLayer->fun_RefreshHasMsg(player().hasNewMail());
    case LOGIC_ACTION::pushChat:
        return MenuLayer->pushChat(std::any_cast<const ChatMessage&>(value));
    case LOGIC_ACTION::RefreshMenuChat:
        return pushStoredChat();
    case LOGIC_ACTION::ShowBuyEnergy:
        return MenuLayer->fun_BuyEnergy();
    case LOGIC_ACTION::ShowBuyGold:
        // An empty value is allowed here and means that nothing runs on closing; it must be tested
        // first, because the cast would throw on it.
        return MenuLayer->show_midasUILayer(value.has_value() ? std::any_cast<std::function<void()>>(value) : nullptr);
    case LOGIC_ACTION::RefreshMenuMarks:
        return ref_TransIcon();
    case LOGIC_ACTION::MenuEnter:
        return fun_LayerEnter(std::any_cast<double>(value));
    case LOGIC_ACTION::MenuExit:
        return fun_LayerExit(std::any_cast<double>(value));
    case LOGIC_ACTION::SetMenuTouch:
        return MenuLayer->setBtnTouched(std::any_cast<bool>(value));
    case LOGIC_ACTION::StopMenuClock:
        return MenuLayer->fun_StopScheduler();
    case LOGIC_ACTION::ShowChangeName:
        return MenuLayer->fun_ShowChangeName();
    default:
        return;
    }
}

void MenuLogic::pushTips(const std::any& value) {
    // The pointer form of `any_cast` gives null on another type, so the types can be tried in
    // turn. The last branch uses the throwing form, so a string literal passed as `const char*`
    // ends in an exception.
    if (const auto* message = std::any_cast<ChatMessage>(&value)) {
        // The name "Ann" with the content "hi" is shown as "Ann:hi".
        MenuLayer->pushTips(message->name + ":" + message->content);
    } else if (const auto* tips = std::any_cast<std::vector<std::string>>(&value)) {
        for (const std::string& tip : *tips)
            MenuLayer->pushTips(tip);
    } else {
        MenuLayer->pushTips(std::any_cast<std::string>(value));
    }
}

void MenuLogic::pushStoredChat() {
    for (const ChatMessage& message : player().ChatMessageDatas)
        MenuLayer->pushChat(message);
}

void MenuLogic::ref_TransIcon() {
    // Tested here as well, because `callLazy` and outside callers get here without passing
    // `fun_Acceptor`.
    if (!MenuLayer)
        return;
    MenuLayer->show_TransIcon(player().check_TransIcon());
    MenuLayer->show_TaskIcon(taskMainInfo().taskStutas);
}

void MenuLogic::fun_LayerEnter(double seconds) {
    MenuLayer->enterAction(seconds);
    ref_TransIcon();
}

void MenuLogic::fun_LayerExit(double seconds) {
    MenuLayer->exitAction(seconds);
}

void MenuLogic::fun_buyEnergy() {
    fun_Request(NetModule::home::energy);
}

void MenuLogic::send_GoldHand_GetGold(GoldHandUse tag) {
    fun_Request(NetModule::goldHand::getGold, {{"tag", tag}});
}

void MenuLogic::fun_btn_commit_Name(const std::string& name, int gender) {
    fun_Send_Nickname({{"nickname", name}, {"gender", gender}});
}

void MenuLogic::fun_Send_Nickname(const Value& fields) {
    fun_BlockRequest(NetModule::home::nickname, fields, {this, &MenuLogic::NicknameBack});
    // The message server's reply has no handler; the popup and the bar are updated by the game
    // server's reply alone, in `NicknameBack`.
    fun_BlockRequest(NetModule::msghome::nickname, fields, {});
}

void MenuLogic::NicknameBack() {
    fun_Notifier(kId, LOGIC_ACTION::RefreshUserInfo);
    if (MenuLayer)
        MenuLayer->update_NicknameBack();
}

void MenuLogic::MainResponse() {
    if (MenuLayer)
        MenuLayer->fun_RefreshHasMsg(player().hasNewMail());
    // Sent even without a bar, since `MainLogic` makes its own test for the home screen.
    fun_Notifier(LOGIC::MAIN, LOGIC_ACTION::Menu2MainRefresh);
}

void MenuLogic::GetGoldback() {
    // The coins may arrive after the gold hand has closed, so its own handle is tested besides the
    // bar's.
    if (MenuLayer && MenuLayer->mMidasUILayer)
        MenuLayer->mMidasUILayer->update_Layer();
}

} // namespace qm
