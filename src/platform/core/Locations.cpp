/*
 * Derives default folders from the running executable's place and, for the user's data, from the
 * environment.
 */
#include "platform/core/Locations.h"

#include <cstdlib>

namespace qm::locations {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty path.
fs::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

fs::path programs() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path assets() {
    return programs().parent_path() / "assets";
}

fs::path serverData() {
    return programs().parent_path() / "server-data";
}

fs::path userData() {
    // An unset or relative value is passed over: with HOME at /home/me the result is
    // /home/me/.local/share/quelmarch.
    const fs::path chosen = fromEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : fromEnvironment("HOME") / ".local/share") / "quelmarch";
}

} // namespace qm::locations
