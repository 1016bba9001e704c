#pragma once

#include <filesystem>
#include <string_view>

namespace qm {

/// The fixed values of this build of the client, and where it may write.
struct GameStaticConfig {
    /// Sent with the version check.
    static constexpr int ClientVer = 15;
    /// Shown on the login screen.
    static constexpr std::string_view ClientVerStr = "1.0";

    std::filesystem::path AppPath;
};

} // namespace qm
