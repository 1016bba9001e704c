/*
 * Loads the settings and the notice cache, and writes them back on request. `read` has to come
 * first, since it sets the paths that both saves write to. The zone methods compare with
 * `CurrentServer`, which has to hold the chosen server by then.
 */
#include "frame/cfg/GameDynamicConfig.h"

#include "frame/cfg/CipherFile.h"

#include <tuple>
#include <utility>

namespace qm {

void GameDynamicConfig::read(const std::filesystem::path& appPath) {
    const auto stored = readCipherFile(appPath / "setting.j");
    if (stored)
        stored->readInto(*this);
    // Settings of earlier versions kept the name alone, as the token.
    if (Account.empty())
        Account = Token;
    // Needed by the `save` below, which leaves a settings file behind even on a first run.
    settingPath_ = appPath / "setting.j";
    noticePath_ = appPath / "notice.j";
    if (!stored)
        save();
    NoticeData = readCipherFile(noticePath_).value_or(Value::object());
}

bool GameDynamicConfig::save() const {
    return writeCipherFile(settingPath_, *this);
}

void GameDynamicConfig::noticeSave() const {
    // A failure has been shown; the notices are only a cache.
    std::ignore = writeCipherFile(noticePath_, NoticeData);
}

void GameDynamicConfig::saveToken(std::string account, std::string token) {
    Account = std::move(account);
    Token = std::move(token);
    if (!SavePassword) {
        Password.clear();
        AutoLogin = false;
    }
    save();
}

ZoneHistory GameDynamicConfig::isGamezoneHistory(const std::string& zoneTag) const {
    // The chosen zone wins over its history: a portrait stored for it is not handed back.
    if (zoneTag == CurrentServer.zoneTag)
        return {.selected = true};
    const auto entered = GameZoneTagHistory.find(zoneTag);
    return entered == GameZoneTagHistory.end() ? ZoneHistory{} : ZoneHistory{.portrait = entered->second};
}

void GameDynamicConfig::saveGameZone(int portrait) {
    // Entering zone b after a with portrait 3 stores 3 under b; entering b again with 4 keeps the
    // 3.
    if (GameZoneTag == CurrentServer.zoneTag)
        return;
    GameZoneTag = CurrentServer.zoneTag;
    GameZoneTagHistory[GameZoneTag] = portrait;
    save();
}

} // namespace qm
