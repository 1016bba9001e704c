/*
 * Prepares folders, settings, screen measures and music at the start, and passes login, logout and
 * restart on to the host through `GameDynamic`. `init` comes first, since the writable root it
 * stores is the base of the paths used afterwards.
 */
#include "managers/GameManager.h"

#include "managers/AudioManager.h"
#include "managers/SchedulerManager.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/engine/Engine.h"
#include "platform/native/gm/GameDynamic.h"
#include "util/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qm {
namespace {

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
    StaticConfig.AppPath = Files::fun_Instance().writableRoot();
    // Both this and the folders below need `AppPath`.
    DynamicConfig.read(StaticConfig.AppPath);
    createWritableFolders();
    fun_calInv();
    AudioManager::fun_Instance().fun_init();
    AudioManager::fun_Instance().fun_playerMusic();
}

void GameManager::createWritableFolders() const {
    for (const char* folder : kWritableFolders) {
        // The overload with an error code does not throw: a folder that can't be made is logged,
        // and the others are still tried.
        std::error_code error;
        std::filesystem::create_directories(StaticConfig.AppPath / folder, error);
        if (error)
            logLine(fmt::format("the folder {} was not made: {}", folder, error.message()));
    }
}

void GameManager::fun_calInv() {
    const Size window = windowSize();
    // The smaller ratio lets the whole design area fit. With ratios of 1.5 in height and 1.2 in
    // width, `Rate` is 1.2, the width is filled, and the spare height is split evenly above and
    // below.
    Rate = std::min(window.height / kDesignSize.height, window.width / kDesignSize.width);
    HalfWidthInterval = (window.width - kDesignSize.width * Rate) / 2;
    HalfHeightInterval = (window.height - kDesignSize.height * Rate) / 2;
}

Rect GameManager::windowArea() const {
    // The whole window as seen from a node placed at `margins()`, so its corner lies before the
    // origin.
    return {-margins(), windowSize()};
}

void GameManager::fun_parseCfgData() {
    CfgData = ServerConfig::read(DynamicConfig.CfgData);
    printTable(this, DynamicConfig.CfgData);
}

bool GameManager::isSelfLogin() const {
    const std::string channel = bridge().platform();
    return channel == "201" || channel == "001";
}

void GameManager::loginSdk(const Owner& owner, std::function<void()> done) {
    bridge().login(owner, [this, done = std::move(done)](const std::string& account) {
        // The account must be stored before `done` runs, as the callback may already use it.
        DynamicConfig.Token = account;
        done();
    });
}

void GameManager::logoutSdk() {
    const auto restartSoon = [this] {
        scheduler::performWithDelayGlobal(
            *this, [this] { restartGame(); }, kLogoutDelay);
    };
    bridge().logoff(*this, restartSoon);
    // On these channels the restart is scheduled at once, without waiting for `logoff` to call
    // back.
    if (isSelfLogin())
        restartSoon();
}

void GameManager::restartGame() {
    bridge().restartGame();
}

} // namespace qm
