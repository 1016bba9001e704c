/*
 * Opens the settings screen and turns each of its actions into a web page, a popup, a video or a
 * question about logging off. fun_CreateView has to come first, since it records the parent node
 * that pages and popups are attached through, and requests the site addresses. The addresses are
 * read only when an action runs.
 */
#include "game/logic/SettingLogic.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SchedulerManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/home/SiteUrlInfo.h"
#include "game/views/layers/setting/MsgSettingLayer.h"
#include "game/views/layers/setting/NoticeUILayer.h"
#include "game/views/layers/setting/SettingUILayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/public/layer/WebViewLayer.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/zq/LanguageProperties.h"

#include <memory>

namespace qm {
namespace {

constexpr int kAboveContainers = 200;

void playWorldVideo() {
    gameManager().settingPlayWorld = true;
    AudioManager::fun_Instance().fun_pauseMusic();
    gm::GameDynamic::fun_Instance().showVideoLayer("appassets/res/movie/world_view/worldview.mp4");
}

void logOff() {
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::StopMenuClock);
    // Password and automatic login are cleared and saved before the SDK logout begins, so the
    // settings are already written whatever the logout does next.
    settings().Password.clear();
    settings().AutoLogin = false;
    settings().save();
    SchedulerManager::fun_Instance().fun_RemoveAllScheduler();
    gameManager().logoutSdk();
}

void askToLogOff() {
    DialogLayer::createOnScene().init(zq::text("game.logOff"), true, [](DialogLayer::Result result) {
        // Any result but Ok just closes the dialog. On Ok the log-off has already run when the
        // verdict is returned, and the dialog is left standing.
        if (result != DialogLayer::Result::Ok)
            return DialogLayer::Verdict::Close;
        logOff();
        return DialogLayer::kStayOpen;
    });
}

} // namespace

SettingLogic::SettingLogic() {
    fun_RegNotifyCallback(NetModule::setting::site_back);
}

BaseLayer* SettingLogic::fun_CreateView(const ViewRequest& view) {
    // Recorded before the type test, so a request for another view replaces it too.
    mParentNode = view.parent;
    BaseLayer* screen = view.is<SettingUILayer>() ? notifierCreate<SettingUILayer>(view.parent) : nullptr;
    if (screen)
        fun_GetSite();
    return screen;
}

void SettingLogic::fun_GetSite() {
    fun_Request(NetModule::setting::site, {{"platform", gm::GameDynamic::fun_Instance().platform()}});
}

template <class Popup>
Popup& SettingLogic::addAboveContainers() {
    // The popup becomes a sibling of the recorded parent, not its child, so that node must itself
    // have a parent.
    return mParentNode->parent()->addChild(std::make_unique<Popup>(), kAboveContainers);
}

void SettingLogic::fun_CreateUiLayer(SettingAction action) {
    // Bound ahead of the switch, so SiteUrlInfo must exist even for actions that need no address.
    const SiteUrlInfo& site = *player().SiteUrlInfo;
    switch (action) {
    case SettingAction::raiders:
        return showPage(site.raiders);
    case SettingAction::website:
        return showPage(site.officialSite);
    case SettingAction::protocol:
        return showPage(site.protocol);
    case SettingAction::bbs:
        return showPage(site.bbs);
    case SettingAction::notice:
        // Only the notice board is remembered, because fun_NoticeClose has to find it again.
        noticeBoard_ = addAboveContainers<NoticeUILayer>();
        return;
    case SettingAction::msgsetting:
        addAboveContainers<MsgSettingLayer>();
        return;
    case SettingAction::sign:
        return playWorldVideo();
    case SettingAction::logoff:
        return askToLogOff();
    case SettingAction::Illustrations:
        return;
    }
}

void SettingLogic::showPage(const std::string& address) {
    WebViewLayer::notifierCreate(*mParentNode).show(address);
}

void SettingLogic::fun_NoticeClose() {
    removeNode(noticeBoard_);
}

} // namespace qm
