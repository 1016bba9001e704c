#pragma once

#include <filesystem>

/// Where the programs look for things when no option says otherwise.
namespace qm::locations {

/// The folder of the running program.
std::filesystem::path programs();
/// The client's asset root, which the build puts beside that folder.
std::filesystem::path assets();
/// The practice server's content, likewise.
std::filesystem::path serverData();
/// This game's folder among the user's data.
std::filesystem::path userData();

} // namespace qm::locations
