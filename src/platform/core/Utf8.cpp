/*
 * Converts between UTF-8 bytes and characters. Reading goes through `take`, so decoding, counting
 * and cutting agree on what one character is, malformed bytes included.
 */
#include "platform/core/Utf8.h"

#include <array>
#include <bit>

namespace qm::utf8 {
namespace {

/// By the length of a sequence: the least character that needs it, and the mark on its first byte.
constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 5> kLeadMark{0, 0, 0xC0, 0xE0, 0xF0};

// Surrogates and codes above the Unicode range are not characters.
bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

// Takes one character off the front of `text`, which must not be empty. On a malformed sequence
// only the first byte is removed, so reading resumes at the very next one.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0 for ASCII, 2 for 0xC3, and 1 for a stray
    // continuation byte.
    const std::size_t size = std::countl_one(lead);
    text.remove_prefix(1);
    if (size == 0)
        return lead;
    if (size == 1 || size > 4 || text.size() < size - 1)
        return kReplacement;
    // For C3 A9 the mask 0x1F leaves 3, and 3 << 6 | 0x29 makes 0xE9.
    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(0, size - 1)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 would give 0, which needs no second byte.
    if (code < kLeast[size] || !isCharacter(code))
        return kReplacement;
    text.remove_prefix(size - 1);
    return code;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += take(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t given : characters) {
        const char32_t code = isCharacter(given) ? given : kReplacement;
        int size = 4;
        // Ends at 1 at the latest, since the least character there is 0.
        while (code < kLeast[size])
            --size;
        // U+20AC takes 3 bytes: E0 | 2 gives E2, then 82 and AC follow.
        text += static_cast<char>(kLeadMark[size] | code >> 6 * (size - 1));
        for (int rest = size - 2; rest >= 0; --rest)
            text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        take(text);
    return count;
}

// Cuts between characters and returns a view into the same bytes; a count beyond the end gives the
// whole text.
std::string_view prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        take(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace qm::utf8
