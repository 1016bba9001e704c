/*
 * Runs the loading sequence as a chain of short steps, each of which updates the bar and then
 * schedules the next one with `after`. The chain stops twice to wait for a server, after
 * `connectGameServer` and after `connectMsgServer`, and is taken up again from outside by
 * `loginGameServer` and `loadResource`. From there the preload counts finished pictures, and the
 * last one leads to the game scene. A watchdog started in the constructor runs beside the chain,
 * and `isNetError` decides whether it still speaks.
 */
#include "game/views/scene/LoadingScene.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/UserConfigManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "frame/ui/Backdrop.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/logic/BackstageLogic.h"
#include "game/views/layers/container/TouchEffectLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/public/node/LoadingProgress.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/native/ui/ImageSync.h"
#include "platform/zq/InstructionControl.h"
#include "platform/zq/LanguageProperties.h"
#include "platform/zq/Md5.h"
#include "rules/combat/CombatCardHelp.h"
#include "util/Format.h"
#include "util/Log.h"
#include "util/Numbers.h"

#include <iterator>
#include <utility>

namespace qm {
namespace {

constexpr double kTipSeconds = 2;
// Counted from the making of the scene, not from the start of a connection, so the parsing of the
// static data uses up part of it.
constexpr double kWatchdogSeconds = 15;
// The preload moves the bar from 30 to 95. The steps before it end at 22 and those after it begin
// at 97, so the bar does not run backwards.
constexpr int kPreloadFrom = 30;
constexpr int kPreloadTo = 95;
/// A game server on this port or above is connected to with type 2.
constexpr int kFirstSecondTypePort = 9000;

/// What the home screen, the card frames and the first maps need.
constexpr const char* kPreload[] = {
    "common/card_bg/card_bg_small_1.png",
    "common/card_bg/card_bg_small_2.png",
    "common/card_bg/card_bg_small_3.png",
    "common/card_bg/card_bg_small_4.png",
    "common/card_bg/card_bg_small_5.png",
    "common/card_bg/card_bg_big_1.png",
    "common/card_bg/card_bg_big_2.png",
    "common/card_bg/card_bg_big_3.png",
    "common/card_bg/card_bg_big_4.png",
    "common/card_bg/card_bg_big_5.png",
    "common/scroll/a_list_bg.png",
    "common/scroll/a_list0_n.png",
    "common/scroll/a_list0_s.png",
    "main_ui/bg_1.jpg",
    "main_ui/bg_2.jpg",
    "main_ui/bg_3.jpg",
    "main_ui/bg_4.jpg",
    "main_ui/bg_5.jpg",
    "main_ui/bg_6.jpg",
    "main_ui/ladder_n.png",
    "main_ui/adventure_n.png",
    "main_ui/meetwar_n.png",
    "main_ui/ladder_n.png",
    "task_ui/res/map/1_1.jpg",
    "task_ui/res/map/1_2.jpg",
    "movie/main_ui/main_task.png",
    "movie/main_ui/main_ui_4_1.png",
    "movie/main_ui/main_ui_5_1.png",
    "movie/main_ui/main_ui_5_2.png",
    "movie/main_ui/main_ui_5_3.png",
};

gm::GameDynamic& bridge() {
    return gm::GameDynamic::fun_Instance();
}

} // namespace

LoadingScene::LoadingScene() {
    Node& area = addAt<Layer>(gameManager().margins());
    ui::addBackdrop(area, "loading/loading_bg.jpg");
    progress_ = area.add<LoadingProgress>(kTipSeconds);
    add<TouchEffectLayer>();
    // This timer is not cancelled when the logins succeed; `onNetError` looks at the flag when it
    // fires and does nothing if it has been cleared.
    after(kWatchdogSeconds, &LoadingScene::onNetError);
}

void LoadingScene::show(std::string_view stateKey, int percent) {
    progress_->RefreshInfo(zq::text(stateKey));
    progress_->RefreshPro(percent);
}

/// The pause lets the bar be drawn between two heavy steps.
void LoadingScene::after(double delay, Step step) {
    // The step is a pointer to a member, so it is called on this scene, and the timer is bound to
    // the scene as its owner.
    scheduler::performWithDelayGlobal(
        *this, [this, step] { (this->*step)(); }, delay);
}

void LoadingScene::parsePlayerDynamic() {
    // The last login's connections and logics must not speak into the new records.
    for (const char* connection : {zq::connection::logic, zq::connection::message})
        zq::InstructionControl::fun_Instance().closeCommunication(connection);
    // The records and managers are set up anew before the static data is read and before any logic
    // is made, so the later steps start from empty records.
    gameManager().fun_parseCfgData();
    player().init();
    ArmatureManager::fun_Instance().init();
    SpriteFramesManager::fun_Instance().init();
    SchedulerManager::fun_Instance().init();
    CombatCardHelp::fun_Instance().init();
    show("loading.parse.dynamic", 5);
    after(0.1, &LoadingScene::verifyDb);
}

void LoadingScene::verifyDb() {
    const std::string digest = zq::md5::getFile(NativeDbManager::filePath(settings().DbVer));
    cclog(this, "static data digest %s, stored %s", digest, settings().DbMd5);
    show("loading.verify.db", 7);
    after(0.2, &LoadingScene::parseDb);
}

void LoadingScene::parseDb() {
    show("loading.parse.db", 11);
    auto& store = NativeDbManager::fun_Instance();
    // On failure no further step is scheduled, so the chain ends here and the dialog's restart is
    // the only way on.
    if (!store.fun_LoadData(settings().DbVer)) {
        // Without a stored version, the next start fetches the file again.
        settings().DbVer = 0;
        settings().DbMd5.clear();
        settings().save();
        // The watchdog is silenced before the dialog opens; otherwise it could put a second
        // restart dialog over this one.
        isNetError = false;
        DialogLayer::create().initRestart(zq::text("loading.db.broken"));
        return;
    }
    // Parsing needs the data loaded just above, and the handlers and logics are made only in the
    // next step.
    store.fun_ParseData();
    after(0.3, &LoadingScene::loadNetAndLogic);
}

void LoadingScene::loadNetAndLogic() {
    // The handlers and logics must stand before `connectGameServer` runs, since the answers of the
    // connection are delivered to them.
    NetHandleManager::fun_Instance().fun_initMods();
    LogicSystemManager::fun_Instance().fun_initLogics();
    // This follows `fun_initLogics`, so that the handle goes to the new `BackstageLogic`, which
    // calls the later steps.
    logic<BackstageLogic>().loadingScene = *this;
    show("loading.load.net", 14);
    after(0.1, &LoadingScene::connectGameServer);
}

void LoadingScene::connectGameServer() {
    const auto connect = [](const std::string& host, int port, int type) {
        zq::InstructionControl::fun_Instance().initCommunication(zq::connection::logic, host, port,
                                                                 "gameServer/interface", type);
    };
    const ServerEntry& server = settings().CurrentServer;
    // A test server with an address takes the place of the chosen one and has type 1 whatever its
    // port. Otherwise the port decides: 8999 gives type 1, and 9000 gives type 2.
    if (const gm::TestServer test = bridge().testServer(); !test.gip.empty())
        connect(test.gip, test.gport, 1);
    else
        connect(server.host, server.port, server.port >= kFirstSecondTypePort ? 2 : 1);
    // Nothing is scheduled here. The outcome of the connection leads to `loginGameServer` or to
    // `connectFail`.
    show("loading.connect.game", 16);
}

void LoadingScene::loginGameServer() {
    logic<BackstageLogic>().fun_LogingGameServer();
    show("loading.login.game", 19);
}

// Runs once the game login has been accepted, because the member id, the picture tag and the
// tutorial's progress all come from that login. The game server and the message server can be
// replaced by test servers independently of each other.
void LoadingScene::connectMsgServer(std::string ip, int port) {
    // From here on errors can be reported to the game server.
    LogManager::fun_Instance().cenSend = true;
    tutorial().fun_init();
    UserConfigManager::fun_Instance().read(userInfo().memberId, settings().CurrentServer.zoneTag);
    settings().saveGameZone(userInfo().picTag);

    if (const gm::TestServer test = bridge().testServer(); !test.mip.empty())
        logic<BackstageLogic>().connectMessageServer(test.mip, test.mport);
    else
        logic<BackstageLogic>().connectMessageServer(std::move(ip), port);
    show("loading.connect.msg", 22);
}

void LoadingScene::connectFail() {
    // This dialog offers its own retry, so the watchdog must stay quiet. The retry makes a new
    // loading scene, whose flag and counters start afresh.
    isNetError = false;
    DialogLayer& dialog = DialogLayer::create();
    dialog.init(zq::text("server.connect.fail"), false, [](auto) { gameManager().startLoadingScene(); });
    dialog.fun_BtnOkTextWithExit();
}

void LoadingScene::onNetError() {
    if (isNetError)
        DialogLayer::create().initRestart(zq::text("net.exception"));
}

void LoadingScene::loadResource() {
    // Both logins are behind, so a slow preload no longer counts as a network failure.
    isNetError = false;
    // The counters are set before the first picture is requested, so that `ResourceLoadBack` finds
    // them ready however early it is called.
    mLoadIndex = 0;
    mLoadCount = static_cast<int>(std::size(kPreload));
    for (const char* path : kPreload)
        ui::ImageSync::fun_Instance().add(path);
    showPreload();
}

void LoadingScene::ResourceLoadBack() {
    // Calls beyond the count are dropped, so `createGameScene` is scheduled only once. Before the
    // preload both counters are 0, and a stray call ends here too.
    if (mLoadIndex == mLoadCount)
        return;
    ++mLoadIndex;
    showPreload();
    if (mLoadIndex == mLoadCount) {
        progress_->stopTips();
        after(0.1, &LoadingScene::createGameScene);
    }
}

void LoadingScene::showPreload() {
    // With 30 paths and 12 of them loaded, the text ends in (12/30) and the bar stands at 30 + 65
    // * 12 / 30 = 56. The cast keeps the division from dropping fractions before `toint`.
    progress_->RefreshInfo(formatText("%s(%d/%d)", zq::text("loading.resource"), mLoadIndex, mLoadCount));
    progress_->RefreshPro(
        toint(kPreloadFrom + static_cast<double>(kPreloadTo - kPreloadFrom) * mLoadIndex / mLoadCount));
}

void LoadingScene::createGameScene() {
    show(userInfo().isNew ? "loading.show.world" : "loading.create.scene", 97);
    after(0.3, &LoadingScene::readyShowGameScene);
}

void LoadingScene::readyShowGameScene() {
    show("loading.show.scene", 99);
    // Only a new player on a phone sees the video; everyone else goes straight to the game scene.
    if (!userInfo().isNew || !bridge().isPhone()) {
        gameManager().startGameScene();
        return;
    }
    // The host's event at the video's end starts the game scene.
    progress_->RefreshPro(100);
    // The music is paused before the video begins.
    AudioManager::fun_Instance().fun_pauseMusic();
    VemoraAnalyse::fun_Instance().missionBegin("newer_world");
    bridge().showVideoLayer("appassets/res/movie/world_view/worldview.mp4");
}

} // namespace qm
