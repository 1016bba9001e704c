/*
 * Runs the login as a chain of callbacks in which each stage starts the next. A timer starts the
 * login; its success leads to the version request, the reply to the update check, and its end to
 * the notice board and then the start panel. `version_` is filled by the version reply and read by
 * the later stages, so these can't run before it. The handles also mark the stage:
 * `sdkLoadingLayer` and `checkUpdateLayer` are tested to see whether a step is still due.
 */
#include "game/views/layers/login/LoginLayer.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/logic/AccountLoginLogic.h"
#include "game/views/layers/login/account/InputAccountLayer.h"
#include "game/views/layers/login/notice/NoticeMainLayer.h"
#include "game/views/layers/login/server/SelectServersLayer.h"
#include "game/views/layers/login/server/StartGameLayer.h"
#include "game/views/layers/login/upgrade/CheckUpdateLayer.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/native/ui/Toast.h"
#include "util/Log.h"

namespace qm {
namespace {

constexpr Vec2 kCenter = kDesignSize.center();
constexpr Vec2 kLogoPlace{480, 516};
constexpr Vec2 kWaitingPlace{480, 190};
constexpr Vec2 kVersionInset{16, 12};
constexpr double kChannelLoginDelay = 0.5;
constexpr double kChannelLoginPatience = 10;

// `wait`, `fade` and `stay` are seconds. `drift` is the way to the left during the whole showing,
// fades included: the first cloud covers 280 in 2 + 12 + 2 = 16 seconds.
struct Cloud {
    const char* picture;
    Vec2 place;
    double wait;
    double fade;
    double stay;
    double drift;
};

constexpr Cloud kClouds[] = {
    {.picture = "login/cloud_1.png", .place = {880, 520}, .wait = 0, .fade = 2, .stay = 12, .drift = 280},
    {.picture = "login/cloud_2.png", .place = {250, 430}, .wait = 1.5, .fade = 3, .stay = 6, .drift = 200},
};

/// It fades in, drifts and fades out, and goes back unseen.
void addCloud(Node& parent, const Cloud& cloud) {
    using namespace act;
    constexpr double kWayBack = 0.5;
    auto& sprite = ui::createSprite({.pic = cloud.picture, .pos = cloud.place, .parent = &parent});
    sprite.setOpacity(0);
    const Action showing = sequence({fadeIn(cloud.fade), delay(cloud.stay), fadeOut(cloud.fade)});
    // The last move undoes the drift exactly, so the rounds don't creep to the left. A round of
    // the second cloud takes 1.5 + 12 + 0.5 = 14 seconds.
    sprite.run(forever(sequence({delay(cloud.wait), parallel({showing, moveBy(showing.duration(), {-cloud.drift, 0})}),
                                 moveBy(kWayBack, {cloud.drift, 0})})));
}

} // namespace

LoginLayer::LoginLayer() {
    Log::fun_Instance().setPrinting(true);
    addScenery();
    addVersionLabel();
    addWaitingPanel();
    // Both timers start now: the first login comes after half a second, and this one is a second
    // try at ten seconds if the waiting panel is still there.
    scheduler::performWithDelayGlobal(
        *this, [this] { lazySdkInit(); }, kChannelLoginPatience);
    scheduler::performWithDelayGlobal(
        *this, [this] { lazyInit(); }, kChannelLoginDelay);
}

void LoginLayer::addScenery() {
    ui::addBackdrop(*this, "login/sky.jpg");
    // Between the two backdrops, so that the clouds pass in front of the sky and behind the
    // buildings.
    for (const Cloud& cloud : kClouds)
        addCloud(*this, cloud);
    ui::addBackdrop(*this, "login/buildings.png");
    logo_ = ui::createSprite({.pic = "login/logo.png", .pos = kLogoPlace, .parent = this, .z = 1});
}

void LoginLayer::addVersionLabel() {
    const std::string version = formatText("%s %s.%d.%s", zq::text("login.version"), GameStaticConfig::ClientVerStr,
                                           settings().ResVer, gm::GameDynamic::fun_Instance().platform());
    ui::createLabel({.txt = version,
                     .size = 18,
                     .stroke = 1.5,
                     .anchor = Anchor::bottomLeft,
                     .pos = gameManager().windowArea().origin() + kVersionInset,
                     .parent = this});
}

void LoginLayer::addWaitingPanel() {
    Node& panel = addAt(kWaitingPlace);
    sdkLoadingLayer = panel;
    ui::createSprite({.pic = "login/sdk_loading.png", .parent = &panel});
    ui::createSprite({.pic = "common/loading.png", .pos = {-120, 0}, .parent = &panel})
        .run(act::forever(act::rotateBy(1.5, 360)));
    ui::createLabel(
        {.language = "sdk.loading", .color = COLOR::FONT7, .anchor = Anchor::left, .pos = {-76, 0}, .parent = &panel});
}

void LoginLayer::lazyInit() {
    display::startAnimation(*logo_, {.folder = "movie/login/",
                                     .prefix = "login_logo_star",
                                     .count = 35,
                                     .loop = true,
                                     .pos = logo_->size().center()});
    loginSdk();
}

void LoginLayer::lazySdkInit() {
    // The panel goes when the account form opens or the version reply arrives. If it is still up,
    // neither has happened, and the login is tried again.
    if (sdkLoadingLayer)
        loginSdk();
}

void LoginLayer::loginSdk() {
    // With the game's own login the account form takes over, and `loginSuccess` carries on from
    // there; otherwise the platform's login calls back. Both ways meet in `checkVersionSoon`.
    if (gameManager().isSelfLogin())
        initInputAccountLayer();
    else
        gameManager().loginSdk(*this, [this] { checkVersionSoon(); });
}

void LoginLayer::initInputAccountLayer() {
    removeNode(sdkLoadingLayer);
    inputAccountLayer = addAt<InputAccountLayer>(kCenter);
}

void LoginLayer::loginSuccess() {
    removeNode(inputAccountLayer);
    // Without this, `invVersion` would take an old panel for a running check and send no request.
    removeNode(checkUpdateLayer);
    checkVersionSoon();
}

void LoginLayer::checkVersionSoon() {
    scheduler::performWithDelayGlobal(
        *this, [this] { invVersion(); }, 0.1);
}

void LoginLayer::invVersion() {
    // The login can succeed twice, because of the second try. The panel that is already there
    // keeps the version from being asked for again.
    if (checkUpdateLayer)
        return;
    checkUpdateLayer = addAt<CheckUpdateLayer>(kCenter, [this](bool restart) { updateFinish(restart); });
    logic<AccountLoginLogic>().send_version();
}

void LoginLayer::versionCallback(const NetModule::account::VersionEntity& version) {
    // The panel is made before the request is sent, so a reply that finds none is no longer waited
    // for.
    if (!checkUpdateLayer)
        return;
    // Stored before `connectLog`, which reads the log address from it.
    version_ = version;
    connectLog();
    removeNode(sdkLoadingLayer);
    checkUpdateLayer->init(version);
}

void LoginLayer::connectLog() const {
    auto& bridge = gm::GameDynamic::fun_Instance();
    // The remote log needs a phone and an address in the version reply. Whether the log is shown
    // is passed on in either case.
    if (bridge.isPhone() && !version_.logIp.empty()) {
        ui::pop::show(zq::text("login.test_account"));
        bridge.logMonitor(version_.logIp, version_.logPort);
    }
    bridge.isshowLog(Log::isPrinting());
}

void LoginLayer::updateFinish(bool restart) {
    // The update panel stays up here, as the restart replaces the whole stage.
    if (restart) {
        gameManager().restartGame();
        return;
    }
    removeNode(checkUpdateLayer);
    initNotice();
}

void LoginLayer::initNotice() {
    // The stored board is reused only if its version equals the server's and `isIn` accepts the
    // stored text; otherwise it is fetched, and `noticeCallback` shows it.
    if (settings().NoticeVer == version_.noticeVer && NetModule::account::NoticeBoard::isIn(settings().NoticeData))
        showNoticeBoard();
    else
        logic<AccountLoginLogic>().send_notice();
}

void LoginLayer::noticeCallback(const NetModule::account::NoticeBoard& board) {
    // The board first: a version that is stored vouches for it.
    settings().NoticeData = board.source;
    settings().noticeSave();
    settings().NoticeVer = version_.noticeVer;
    settings().save();
    showNoticeBoard();
}

void LoginLayer::showNoticeBoard() {
    logo_->setVisible(false);
    // Lets the board be shown again without two of them lying on top of each other.
    removeNode(noticeMainLayer);
    noticeMainLayer = addAt<NoticeMainLayer>(kCenter, [this] { initStartServer(); });
}

void LoginLayer::initStartServer() {
    logo_->setVisible(true);
    removeNode(noticeMainLayer);
    // Set before the start panel is built. The server from the version reply is the first choice,
    // until the player picks another.
    settings().CurrentServer = version_.server;
    startGameLayer = addAt<StartGameLayer>(kCenter, [this] {
        // A server list that is already in the settings opens at once; otherwise it is requested
        // first.
        if (settings().Servers)
            showMoreServerLayer();
        else
            logic<AccountLoginLogic>().send_server(version_.isVip);
    });
}

void LoginLayer::showMoreServerLayer() {
    logo_->setVisible(false);
    startGameLayer->setVisible(false);
    // Built at the first opening and only hidden afterwards, so later openings reuse the same
    // panel.
    if (!selectServersLayer)
        selectServersLayer = addAt<SelectServersLayer>(kCenter, [this] { showStartServerLayer(); });
    selectServersLayer->setVisible(true);
}

void LoginLayer::showStartServerLayer() {
    logo_->setVisible(true);
    startGameLayer->setVisible(true);
    selectServersLayer->setVisible(false);
}

void LoginLayer::selectServer() {
    // The start panel was built with the earlier server and must be refreshed before it shows
    // again.
    startGameLayer->refreshServer();
    showStartServerLayer();
}

} // namespace qm
