#pragma once

#include <cstdint>
#include <filesystem>

namespace qm::zq::GameUtil {

/// The length in bytes of the file at a full path, or of the one that the file search finds; 0 when there is none.
std::int64_t getFileLength(const std::filesystem::path& path);

} // namespace qm::zq::GameUtil
