#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the local files. Its key is made at random on first use and kept under the writable root, in a file
/// that only the user can read. `encrypt` throws when there is no key and none can be stored.
namespace qm::zq::rc4 {

/// One line of text, without a line end.
std::string encrypt(std::string_view text);
/// Nothing for a line that is damaged or was made with another key, and for any line while no key is stored.
std::optional<std::string> decrypt(std::string_view line);

} // namespace qm::zq::rc4
