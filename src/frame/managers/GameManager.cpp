/*
 * Starts the application and moves it between its three scenes. `init` prepares the paths,
 * settings, window measures and music; after that each scene change first resets the shared
 * services and then calls the function registered for that scene. The loading and game scenes also
 * queue a purge of unused textures. Login and logout go through the native bridge, and a logout
 * ends in a restart of the game.
 */
#include "frame/managers/GameManager.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NetHandleManager.h"
#include "frame/managers/SchedulerManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/core/Mailbox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/native/ui/Wait.h"
#include "util/Log.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qm {
namespace {

// Relative to `AppPath`. `NativeDbManager::filePath` expects the static tables in "appassets/mp3".
constexpr const char* kWritableFolders[] = {
    "appassets",      "appassets/mp3",           "appassets/res", "appassets/res/notice",
    "appassets/user", "appassets/script/entity", "log",
};
constexpr double kLogoutDelay = 0.2;

gm::GameDynamic& bridge() {
    return gm::GameDynamic::fun_Instance();
}

} // namespace

void GameManager::init() {
    // The order matters: the settings and the folders need the path, and the music needs its
    // switch from the settings.
    StaticConfig.AppPath = Files::fun_Instance().writableRoot();
    DynamicConfig.read(StaticConfig.AppPath);
    createWritableFolders();
    fun_calInv();
    AudioManager::fun_Instance().fun_init();
    AudioManager::fun_Instance().fun_playerMusic();
}

void GameManager::createWritableFolders() const {
    for (const char* folder : kWritableFolders) {
        // With an error code a failure doesn't throw, so the remaining folders are still tried. A
        // folder that exists already is no error.
        std::error_code error;
        std::filesystem::create_directories(StaticConfig.AppPath / folder, error);
        if (error)
            logLine(fmt::format("the folder {} was not made: {}", folder, error.message()));
    }
}

void GameManager::fun_calInv() {
    const Size window = windowSize();
    // The smaller ratio lets the whole design area fit. A design of 1000 by 500 in a window of
    // 2000 by 1200 gives min(2.4, 2) = 2, so the side margins are 0 and those above and below are
    // (1200 - 1000) / 2 = 100.
    Rate = std::min(window.height / kDesignSize.height, window.width / kDesignSize.width);
    HalfWidthInterval = (window.width - kDesignSize.width * Rate) / 2;
    HalfHeightInterval = (window.height - kDesignSize.height * Rate) / 2;
}

Rect GameManager::windowArea() const {
    return {-margins(), windowSize()};
}

void GameManager::fun_parseCfgData() {
    CfgData = ServerConfig::read(DynamicConfig.CfgData);
    printTable(this, Value(CfgData));
}

// Runs before the next scene is made. Otherwise a pause, a changed time scale or a waiting display
// would carry over into it.
void GameManager::leaveScene() {
    ui::wait::hide();
    ui::wait::unlock();
    Clock::fun_Instance().setPaused(false);
    Clock::fun_Instance().setTimeScale(1);
}

void GameManager::startLoginScene() {
    // Handlers and logics are made before the scene, so that it can find them from its first step.
    NetHandleManager::fun_Instance().fun_initAccountMods();
    LogicSystemManager::fun_Instance().fun_initAccountLogics();
    leaveScene();
    if (scenes_.login)
        scenes_.login();
}

void GameManager::startLoadingScene() {
    leaveScene();
    if (scenes_.loading)
        scenes_.loading();
    purgeTextures();
}

void GameManager::startGameScene() {
    leaveScene();
    if (scenes_.game)
        scenes_.game();
    purgeTextures();
}

/// The old scene's nodes, and with them their textures, are freed after this frame.
void GameManager::purgeTextures() {
    // A purge at once would still find the old scene's textures in use and keep them.
    Mailbox::fun_Instance().post(*this, [this] {
        auto& textures = TextureCache::fun_Instance();
        const std::size_t before = textures.bytes();
        textures.purgeUnused();
        cclog(this, "textures: %s before the purge, %s after\n%s", toNetSize(before), toNetSize(textures.bytes()),
              textures.describe());
    });
}

bool GameManager::isSelfLogin() const {
    const std::string channel = bridge().platform();
    return channel == "201" || channel == "001";
}

void GameManager::loginSdk(const Owner& owner, std::function<void()> done) {
    // The account and ticket are stored before `done` runs, so it can read both from the settings.
    // `done` is called without a test and must not be empty.
    bridge().login(owner, [this, done = std::move(done)](const gm::ChannelLogin& login) {
        DynamicConfig.Account = login.account;
        DynamicConfig.Token = login.ticket;
        done();
    });
}

void GameManager::logoutSdk() {
    // Serves as the bridge's callback, and is also called directly below. The restart follows 0.2
    // seconds later, not within the callback itself.
    const auto restartSoon = [this] {
        scheduler::performWithDelayGlobal(
            *this, [this] { restartGame(); }, kLogoutDelay);
    };
    bridge().logoff(*this, restartSoon);
    // With the game's own accounts the restart doesn't wait for the bridge to answer.
    if (isSelfLogin())
        restartSoon();
}

void GameManager::restartGame() {
    bridge().restartGame();
}

} // namespace qm
