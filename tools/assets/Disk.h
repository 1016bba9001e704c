#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qm::assets {

/// Throws std::runtime_error when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Makes the folders too. The file appears only when it is complete; a failure throws std::runtime_error.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace qm::assets
