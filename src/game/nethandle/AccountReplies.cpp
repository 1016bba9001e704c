#include "game/nethandle/AccountReplies.h"

#include "platform/core/Files.h"

#include <utility>

namespace qm {

VersionEntity VersionEntity::read(const Value& data) {
    const auto status = data.require<VersionStatus>("status");
    // Under maintenance nobody gets as far as a server.
    const bool hasServer = status != VersionStatus::Maintenance || data.has("server");
    return {.status = status,
            .cfgVer = data["cfgVer"].toInt(),
            .cfgData = data["cfgData"],
            .dbVer = data["dbVer"].toInt(),
            .resVer = data["resVer"].toInt(),
            .resData = data["resData"].as<std::vector<zq::ResData>>(),
            .upgradeUrl = data["upgradeUrl"].toString(),
            .noticeVer = data["noticeVer"].toInt(),
            .server = hasServer ? ServerEntry::read(data["server"]) : ServerEntry{},
            .isVip = data.has("isVip") ? data["isVip"] : Value(0),
            .logIp = data["logIp"].toString(),
            .logPort = data["logPort"].toInt()};
}

NoticeBoard NoticeBoard::read(const Value& data) {
    NoticeBoard board{.source = data};
    for (const Value& row : data["top"].items()) {
        Picture picture{row.column(4).toString(), row.column(5).toString(), row.column(6).toInt64()};
        if (isSafeRelativePath(picture.name))
            board.top.push_back(std::move(picture));
    }
    for (const Value& row : data["notices"].items())
        board.notices.push_back({row.column(2).toString(), row.column(3).toString(), row.column(4).toString()});
    return board;
}

ServerListReply ServerListReply::read(const Value& data) {
    ServerListReply reply;
    for (const Value& row : data.require<std::vector<Value>>("servers"))
        reply.servers.push_back(ServerEntry::read(row));
    return reply;
}

} // namespace qm
