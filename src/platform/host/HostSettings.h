#pragma once

#include "platform/zq/Endpoint.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct WindowSize {
    int width = 960;
    int height = 640;

    /// Reads "1136x640". Throws `std::invalid_argument` for anything else, and for a size that nobody could play in.
    static WindowSize parse(std::string_view text);
};

/// What the host is told on its command line.
struct HostSettings {
    WindowSize window;
    zq::Endpoint accountServer{.host = "127.0.0.1", .port = 7350, .path = "/accountServer/interface"};
    std::filesystem::path assets;
    /// The writable root.
    std::filesystem::path state;
    std::string channel = "201";
    /// The account that the channel's login returns.
    std::string player;
    /// What the channel's login signs its tickets with: the practice server's key.
    std::string channelKey;

    /// Plays as a channel's account, in place of one of the game's own.
    void playAs(std::string name);

    /// Nothing when the help was asked for, and has been printed. Throws with one line about a bad option or folder.
    static std::optional<HostSettings> fromCommandLine(int argc, const char* const* argv);
};

} // namespace qm
