/*
 * Turns the account server's answers into typed records: the version check, the notice board and
 * the server list. A field read with `require` has to be present, while one read with `maybe`
 * falls back on a default. How strict the version check is depends on its status, which is
 * therefore read first.
 */
#include "game/nethandle/AccountReplies.h"

#include "platform/core/Files.h"

#include <utility>

namespace qm::NetModule::account {

VersionEntity VersionEntity::read(const Value& data) {
    const auto status = data.require<VersionStatus>("status");
    // Under maintenance nobody gets any further: what the reply carries is kept, and what it lacks is not looked for.
    const bool closed = status == VersionStatus::Maintenance;
    // Under maintenance a missing `resVer` becomes 0; with any other status its absence fails the
    // whole reply.
    const auto field = [&]<class T>(std::string_view key, T absent) {
        return closed ? data.maybe<T>(key).value_or(std::move(absent)) : data.require<T>(key);
    };
    // A server that came is read whatever the status; only under maintenance may it be absent,
    // which gives an empty entry.
    return {.status = status,
            .cfgVer = field("cfgVer", 0),
            .cfgData = field("cfgData", Value()),
            .dbVer = field("dbVer", 0),
            .resVer = field("resVer", 0),
            .resData = field("resData", std::vector<zq::ResData>()),
            .upgradeUrl = status == VersionStatus::NewPackage ? data.require<std::string>("upgradeUrl") : "",
            .noticeVer = field("noticeVer", 0),
            .server = data.has("server") || !closed ? ServerEntry::read(data.require<Value>("server")) : ServerEntry(),
            .isVip = data.maybe<Value>("isVip").value_or(Value(0)),
            .logIp = data.maybe<std::string>("logIp").value_or(""),
            .logPort = data.maybe<int>("logPort").value_or(0)};
}

NoticeBoard NoticeBoard::read(const Value& data) {
    NoticeBoard board{.source = data};
    for (const Value& row : data.requireList("top").items()) {
        // The row is read before its name is tested, so a malformed row fails the board, while a
        // rejected name costs only that picture.
        Picture picture{row.require<std::string>(4), row.require<std::string>(5), row.require<std::int64_t>(6)};
        if (isSafeRelativePath(picture.name))
            board.top.push_back(std::move(picture));
    }
    for (const Value& row : data.requireList("notices").items())
        board.notices.push_back(
            {row.require<std::string>(2), row.require<std::string>(3), row.require<std::string>(4)});
    return board;
}

ServerListReply ServerListReply::read(const Value& data) {
    ServerListReply reply;
    for (const Value& row : data.require<std::vector<Value>>("servers"))
        reply.servers.push_back(ServerEntry::read(row));
    return reply;
}

} // namespace qm::NetModule::account
