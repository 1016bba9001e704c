#pragma once

#include "platform/core/Value.h"
#include "server/Server.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace qm::drive {

/// The real server code on the built content, with a simulated clock and fixed dice.
class PracticeServer {
public:
    /// `change` may alter the content first. Without a file, the state lives in memory.
    explicit PracticeServer(const std::function<void(server::Content&)>& change = {},
                            const std::filesystem::path& database = {});

    server::Server& operator*() { return server_; }
    server::Server* operator->() { return &server_; }

    /// Seconds since 1970. It begins at ten in the morning, local time, on a fixed Monday, or later where the clock of
    /// the state in the file stopped.
    double now() const { return now_; }
    /// The server's clock runs what has come due.
    void advance(double seconds) {
        now_ += seconds;
        server_.tick();
    }

    /// The tag of the zone that the server proposes.
    std::string firstZone() const { return server_.content().settings["zones"].column(1)["tag"].toString(); }

private:
    PracticeServer(const std::filesystem::path& database, server::Content content);

    double now_;
    server::Server server_;
};

/// Lays `changes` over the seed of one of the content's players; tables are merged, anything else is replaced.
void changeSeed(server::Content& content, std::string_view player, const Value& changes);

} // namespace qm::drive
