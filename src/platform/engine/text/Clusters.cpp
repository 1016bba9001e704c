#include "platform/engine/text/Clusters.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kTextStyle = 0xFE0E;

/// Ranges of the characters that can be emoji, first and last.
constexpr std::pair<char32_t, char32_t> kPictographs[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122}, {0x2139, 0x2139},
    {0x2194, 0x21AA}, {0x231A, 0x23FF}, {0x24C2, 0x24C2}, {0x25AA, 0x25FE}, {0x2600, 0x27BF}, {0x2934, 0x2935},
    {0x2B05, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0x1F000, 0x1FAFF},
};

bool within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool isPictograph(char32_t character) {
    return std::ranges::any_of(kPictographs,
                               [character](const auto& range) { return within(character, range.first, range.second); });
}

bool isRegionalIndicator(char32_t character) {
    return within(character, 0x1F1E6, 0x1F1FF);
}

bool isKeycapBase(char32_t character) {
    return within(character, U'0', U'9') || character == U'#' || character == U'*';
}

bool isVariationSelector(char32_t character) {
    return within(character, 0xFE00, 0xFE0F) || within(character, 0xE0100, 0xE01EF);
}

/// What may follow an emoji within its picture, besides the joiner.
bool modifiesEmoji(char32_t character) {
    return isVariationSelector(character) || within(character, 0x1F3FB, 0x1F3FF) ||
           within(character, 0xE0020, 0xE007F) || character == kKeycap;
}

} // namespace

std::size_t clusterEnd(std::u32string_view text, std::size_t begin) {
    const char32_t first = text[begin];
    std::size_t end = begin + 1;
    if (isRegionalIndicator(first)) {
        if (end < text.size() && isRegionalIndicator(text[end]))
            ++end;
    } else if (isPictograph(first) || isKeycapBase(first)) {
        const bool keycap = !isPictograph(first);
        while (end < text.size()) {
            const char32_t next = text[end];
            if (keycap ? isVariationSelector(next) || next == kKeycap : modifiesEmoji(next))
                ++end;
            else if (!keycap && next == kJoiner && end + 1 < text.size() && isPictograph(text[end + 1]))
                end += 2;
            else
                break;
        }
        // A digit stays plain unless a keycap makes it an emoji.
        if (keycap && text.substr(begin, end - begin).find(kKeycap) == text.npos)
            end = begin + 1;
    }
    while (end < text.size() && isVariationSelector(text[end]))
        ++end;
    return end;
}

bool mayBeEmoji(std::u32string_view cluster) {
    return isPictograph(cluster.front()) || isRegionalIndicator(cluster.front()) || asksForColour(cluster);
}

bool asksForColour(std::u32string_view cluster) {
    if (cluster.size() < 2 || cluster[1] == kTextStyle)
        return false;
    return !isKeycapBase(cluster[0]) || cluster.find(kKeycap) != cluster.npos;
}

} // namespace qm
