#pragma once

#include "frame/cfg/ServerEntry.h"
#include "frame/managers/GameManager.h"
#include "platform/core/Value.h"
#include "platform/zq/ResDownloadHandle.h"

#include <string>
#include <vector>

namespace qm::NetModule::account {

/// The answer to the version check.
struct VersionEntity {
    VersionStatus status = VersionStatus::Current;
    int cfgVer = 0;
    Value cfgData;
    int dbVer = 0;
    int resVer = 0;
    std::vector<zq::ResData> resData;
    /// Where a new package comes from.
    std::string upgradeUrl;
    int noticeVer = 0;
    /// The server proposed to this account.
    ServerEntry server;
    Value isVip;
    /// The log monitor of a test account, or empty.
    std::string logIp;
    int logPort = 0;

    static VersionEntity read(const Value& data);
};

/// The notice board: pictures first, then texts.
struct NoticeBoard {
    struct Picture {
        std::string baseUrl;
        std::string name;
        std::int64_t size = 0;
    };
    struct Article {
        std::string title;
        std::string date;
        /// In the mark-up of `RichText`.
        std::string body;
    };

    std::vector<Picture> top;
    std::vector<Article> notices;
    /// The board as it came, for the notice cache.
    Value source;

    /// Whether the data holds a board at all, be it an empty one.
    static bool isIn(const Value& data) { return data["top"].isArray() && data["notices"].isArray(); }
    /// A picture whose name would lead out of the notice folder is left out.
    static NoticeBoard read(const Value& data);
};

struct ServerListReply {
    std::vector<ServerEntry> servers;

    static ServerListReply read(const Value& data);
};

struct AccountLoginReply {
    /// What opens the game login. A secret: it is kept in the settings, and neither shown nor logged.
    std::string token;
    /// From the request: the account's name as the player typed it.
    std::string account;

    static AccountLoginReply read(const Value& data) { return {data.require<std::string>("token")}; }
};

} // namespace qm::NetModule::account
