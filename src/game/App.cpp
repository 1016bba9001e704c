/*
 * Joins the game to the managers and to the host. `appRun` first registers the handlers, logics,
 * routes, scene openers and tutorial callbacks, then opens the login scene. After that, control
 * comes in from outside: messages go on to `NotifyCenter`, named events are sent by `c2Script` to
 * a small helper, and uncaught errors are logged and reported. The helpers look up their logic
 * when the event arrives, since a logic may not exist at that moment.
 */
#include "game/App.h"

#include "frame/base/BaseLayer.h"
#include "frame/managers/AudioManager.h"
#include "frame/managers/ContainerManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NetHandleManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/NotifyCenter.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/Features.h"
#include "game/data/NewerInfo.h"
#include "game/data/UserInfo.h"
#include "game/logic/BackstageLogic.h"
#include "game/logic/LogLogic.h"
#include "game/logic/SettingLogic.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/scene/GameScene.h"
#include "game/views/scene/LoadingScene.h"
#include "game/views/scene/LoginScene.h"
#include "platform/core/Diagnostics.h"
#include "platform/engine/Engine.h"
#include "platform/native/ui/ImageSync.h"

#include <fmt/format.h>
#include <string>

namespace qm {
namespace {

void showRefusal(std::string_view text, bool restarts) {
    DialogLayer& dialog = DialogLayer::createOnScene();
    if (restarts)
        dialog.initRestart(text);
    else
        dialog.init(text);
}

/// The game server takes the reports once the loading has made its logics.
bool sendReport(std::string_view text) {
    // Before the logic exists this finds nothing, and the false result tells the caller that the
    // text was not taken.
    auto* reporter = findLogic<LogLogic>();
    if (reporter)
        reporter->sendLog(text);
    return reporter != nullptr;
}

void openLoginScene() {
    Engine::fun_Instance().runScene<LoginScene>();
}

void openLoadingScene() {
    Engine::fun_Instance().runScene<LoadingScene>().parsePlayerDynamic();
}

void openGameScene() {
    GameScene& scene = Engine::fun_Instance().runScene<GameScene>();
    // Set before a layer is shown, so that whatever runs while the layer is built finds the new
    // scene here.
    gameManager().gameScene = scene;
    if (userInfo().isNew)
        scene.show_prewarNewerLayer();
    else
        scene.show_gameLayer();
}

// The callbacks capture nothing and read the user's data when they are called, so they can be
// registered before a player has logged in.
TutorialProgress tutorialProgress() {
    return {.saved = [] { return TutorialStep{userInfo().NewerInfo->curNewerIndex}; },
            .pending = [](TutorialStep step) { return userInfo().NewerInfo->check_Index(step); },
            .conditionHolds = [](TutorialStep group) { return userInfo().NewerInfo->check_Condition(group); },
            .save =
                [](int saveNewerIndex) {
                    // Runs before the index changes, so during `send_newer` the user's data still
                    // hold the old step.
                    logic<BackstageLogic>().send_newer();
                    userInfo().NewerInfo->curNewerIndex = saveNewerIndex;
                },
            .playsAWoman =
                [] {
                    // Either source is enough: with no role data, or with another gender in it, a
                    // `picTag` of 29 or 30 still gives true.
                    const auto& role = logic<BackstageLogic>().RoleData;
                    return (role && role->gender == Gender::Woman) || userInfo().picTag == 29 ||
                           userInfo().picTag == 30;
                }};
}

void imageLoaded() {
    // Two things can be absent, the chosen receiver and the logic it stands for; in both cases the
    // event is dropped.
    const auto receiver = gameManager().SyncImageLogic;
    if (BaseLogic* logic = receiver ? LogicSystemManager::fun_Instance().fun_Get(*receiver) : nullptr)
        logic->fun_ResourceLoadback();
}

void videoEnded() {
    // With the flag set only the music starts, and no scene is opened. Otherwise the "newer_world"
    // mission is ended before the game scene starts.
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

void registerGame() {
    NetHandleManager::fun_Instance().fun_Register(addAccountHandlers, addGameHandlers, showRefusal);
    LogicSystemManager::fun_Instance().fun_Register(addAccountLogics, addGameLogics);
    ContainerManager::fun_Instance().fun_Register(gameRoutes());
    LogManager::fun_Instance().fun_Register(sendReport);
    // The openers go in by position: login, loading, game.
    gameManager().fun_Register({openLoginScene, openLoadingScene, openGameScene});
    tutorial().fun_Register(tutorialProgress());
}

void appRun() {
    registerGame();
    // Set before `init` and the login scene, so an error in either already reaches the handler.
    Diagnostics::fun_Instance().setErrorHandler(onUncaughtError);
    // A loaded image takes the same way as the host's own "addSyncImage" event, so both end in
    // `imageLoaded`.
    ui::ImageSync::fun_Instance().onLoaded = [] { c2Script("addSyncImage"); };
    gameManager().init();
    gameManager().startLoginScene();
}

void netReceiveHandle(const zq::WireMessage& contain) {
    NotifyCenter::fun_Instance().fun_Translation(AType::NATIVE, contain);
}

void c2Script(std::string_view event) {
    // Not the start of the run: `appRun` has opened the login scene by itself, and this event
    // leads on to the loading.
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
    // Argument 0 is an empty text padded with dashes to 40 characters, which draws the rule above
    // and below. Without a current layer the screen is given as "none".
    const std::string block = fmt::format("{0:-<40}\nERROR: {1}\non screen: {2}\n{0:-<40}\n", "", message,
                                          screen ? screen->fun_GetId() : "none");
    // Printed before it is handed on, so the error is in the output whatever becomes of the
    // report.
    logLine(block);
    LogManager::fun_Instance().sendLog(block);
}

} // namespace qm
