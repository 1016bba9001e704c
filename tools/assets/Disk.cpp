/*
 * Reads and writes whole files as plain bytes, with each write going through a temporary
 * neighbour.
 */
#include "tools/assets/Disk.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qm::assets {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // It lies in the target's own folder, so the rename stays within one file system.
    const std::filesystem::path partial = path.string() + ".part";
    std::ofstream file(partial, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk still shows in the check below.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(partial, path);
}

} // namespace qm::assets
