#pragma once

#include "platform/core/Value.h"

#include <string>

namespace qm {

enum class ServerStatus { Closed, Smooth, Full, Maintenance, Recommended, NewZone };

/// One game server, as the account server describes it.
struct ServerEntry {
    std::string host;
    int port = 0;
    std::string name;
    /// Names the zone towards the servers and in the local files.
    std::string zoneTag;
    ServerStatus status = ServerStatus::Smooth;

    /// Throws `ValueError` for a row without an address or a zone.
    static ServerEntry read(const Value& row) {
        return {.host = row.require<std::string>(1),
                .port = row.require<int>(2),
                .name = row.column(3).toString(),
                .zoneTag = row.require<std::string>(5),
                .status = row.column(6).as(ServerStatus::Smooth)};
    }
};

} // namespace qm
