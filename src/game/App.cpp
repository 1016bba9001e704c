#include "game/App.h"

#include "base/BaseLayer.h"
#include "game/logic/SettingLogic.h"
#include "managers/AudioManager.h"
#include "managers/GameManager.h"
#include "managers/LogManager.h"
#include "managers/LogicSystemManager.h"
#include "managers/NotifyCenter.h"
#include "managers/VemoraAnalyse.h"
#include "platform/core/Diagnostics.h"
#include "platform/native/ui/ImageSync.h"

#include <fmt/format.h>
#include <string>

namespace qm {
namespace {

void imageLoaded() {
    const auto receiver = gameManager().SyncImageLogic;
    if (BaseLogic* logic = receiver ? LogicSystemManager::fun_Instance().fun_Get(*receiver) : nullptr)
        logic->fun_ResourceLoadback();
}

void videoEnded() {
    if (gameManager().settingPlayWorld) {
        AudioManager::fun_Instance().fun_playerMusic();
    } else {
        VemoraAnalyse::fun_Instance().missionEnd("newer_world");
        gameManager().startGameScene();
    }
}

void noticeClosed() {
    if (auto* setting = findLogic<SettingLogic>())
        setting->fun_NoticeClose();
}

} // namespace

void appRun() {
    Diagnostics::fun_Instance().setErrorHandler(onUncaughtError);
    ui::ImageSync::fun_Instance().onLoaded = [] { c2Script("addSyncImage"); };
    gameManager().init();
    gameManager().startLoginScene();
}

void netReceiveHandle(const zq::WireMessage& contain) {
    NotifyCenter::fun_Instance().fun_Translation(AType::NATIVE, contain);
}

void c2Script(std::string_view event) {
    if (event == "app.run")
        gameManager().startLoadingScene();
    else if (event == "addSyncImage")
        imageLoaded();
    else if (event == "run.gamescene")
        videoEnded();
    else if (event == "noticeclose")
        noticeClosed();
}

void onUncaughtError(std::string_view message) {
    // The stack is unwound by now; the screen is the best trace that is left.
    const Handle<BaseLayer>& screen = gameManager().CurrentLayer;
    const std::string block = fmt::format("{0:-<40}\nERROR: {1}\non screen: {2}\n{0:-<40}\n", "", message,
                                          screen ? screen->fun_GetId() : "none");
    logLine(block);
    LogManager::fun_Instance().sendLog(block);
}

} // namespace qm
