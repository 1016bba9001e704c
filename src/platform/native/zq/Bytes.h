#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm::zq {

/// Two lower-case digits for each byte.
std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view digits);

/// Bytes that nobody can guess, for keys, salts and session ids. Throws when the system has none to give.
std::string randomBytes(std::size_t count);

} // namespace qm::zq
