#pragma once

#include "frame/cfg/ServerEntry.h"
#include "platform/core/Value.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qm {

/// What the server list shows beside a zone.
struct ZoneHistory {
    /// It is the chosen server's zone.
    bool selected = false;
    /// For any other zone that the player has entered, the portrait of the role there.
    std::optional<int> portrait;
};

/// The settings file "setting.j", the notice cache "notice.j" and the servers of this run. `GameManager` owns it.
/// Whoever changes a setting calls `save`; when a file can't be written, the values stay in memory and a toast says so.
class GameDynamicConfig {
public:
    /// The account's name as the player typed it, or the channel's account, at the last login. It is what is shown.
    std::string Account;
    /// What the last login gave to open the game login: the account server's pass, or the channel's ticket. Never
    /// shown or logged.
    std::string Token;
    std::string Platform = "0";
    int NoticeVer = 0;
    int CfgVer = 0;
    int ResVer = 117;
    int DbVer = 0;
    /// The server's configuration record as it came; `GameManager::CfgData` is its parsed form.
    Value CfgData = Value::object();
    std::string DbMd5;
    /// The password's digest, while it is remembered. Never logged.
    std::string Password;
    bool SavePassword = false;
    bool AutoLogin = true;
    /// The zone entered last.
    std::string GameZoneTag;
    /// The player's portrait in each zone entered.
    std::map<std::string, int> GameZoneTagHistory;
    bool BackgroundMusic = true;
    bool EffectMusic = true;

    /// The notice board as the account server sent it.
    Value NoticeData = Value::object();

    /// Absent until the list was asked for. Not saved.
    std::optional<std::vector<ServerEntry>> Servers;
    /// The chosen server. Not saved.
    ServerEntry CurrentServer;

    /// Reads both files. Absent or damaged settings are replaced by the defaults.
    void read(const std::filesystem::path& appPath);
    /// Whether the settings are stored.
    bool save() const;
    void noticeSave() const;

    /// After a successful login. Forgets the password, and so the automatic login, unless it is to be remembered.
    void saveToken(std::string account, std::string token);
    ZoneHistory isGamezoneHistory(const std::string& zoneTag) const;
    /// Remembers the chosen server's zone with this portrait, unless it is the one entered last.
    void saveGameZone(int portrait);

    void fields(auto& field) {
        field("Account", Account)("Token", Token)("Platform", Platform)("NoticeVer",
                                                                        NoticeVer)("CfgVer", CfgVer)("ResVer", ResVer);
        field("DbVer", DbVer)("CfgData", CfgData)("DbMd5", DbMd5);
        field("Password", Password)("SavePassword", SavePassword)("AutoLogin", AutoLogin);
        field("GameZoneTag", GameZoneTag)("GameZoneTagHistory", GameZoneTagHistory);
        field("BackgroundMusic", BackgroundMusic)("EffectMusic", EffectMusic);
    }

private:
    std::filesystem::path settingPath_;
    std::filesystem::path noticePath_;
};

} // namespace qm
