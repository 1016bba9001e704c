#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed byte gives `kReplacement`.
char32_t take(std::string_view& text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// In characters.
std::size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);

} // namespace qm::utf8
