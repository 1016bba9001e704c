#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// MD5 digests, as 32 lower-case hexadecimal digits.
namespace qm::zq::md5 {

std::string get(std::string_view text);
/// Empty when the file can't be read.
std::string getFile(const std::filesystem::path& path);

} // namespace qm::zq::md5
