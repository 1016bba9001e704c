#include "platform/engine/text/Clusters.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kTextStyle = 0xFE0E;
/// The longest emoji that a font composes, a kiss of two people of given skin tones, has 10 characters; a longer run of
/// what joins is cut, so that no text makes one picture too wide to draw or too long to look up.
constexpr std::size_t kLongestCluster = 16;

/// Ranges of the characters that can be emoji, first and last.
constexpr std::pair<char32_t, char32_t> kPictographs[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122}, {0x2139, 0x2139},
    {0x2194, 0x21AA}, {0x231A, 0x23FF}, {0x24C2, 0x24C2}, {0x25AA, 0x25FE}, {0x2600, 0x27BF}, {0x2934, 0x2935},
    {0x2B05, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0x1F000, 0x1FAFF},
};

/// The characters below the supplementary emoji blocks that are emoji unless told otherwise.
constexpr std::pair<char32_t, char32_t> kEmojiByDefault[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
    {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
    {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
    {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
    {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
};
constexpr char32_t kFirstEmojiBlock = 0x1F000;

bool within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

template <std::size_t N>
bool isAmong(const std::pair<char32_t, char32_t> (&ranges)[N], char32_t character) {
    return std::ranges::any_of(ranges,
                               [character](const auto& range) { return within(character, range.first, range.second); });
}

bool isPictograph(char32_t character) {
    // Most text is Latin or Chinese, which lie outside all the ranges.
    if (character < 0xA9 || (character > 0x3299 && character < kFirstEmojiBlock))
        return false;
    return isAmong(kPictographs, character);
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
    const std::size_t limit = std::min(text.size(), begin + kLongestCluster);
    const char32_t first = text[begin];
    std::size_t end = begin + 1;
    if (isRegionalIndicator(first)) {
        if (end < limit && isRegionalIndicator(text[end]))
            ++end;
    } else if (isPictograph(first) || isKeycapBase(first)) {
        const bool keycap = !isPictograph(first);
        while (end < limit) {
            const char32_t next = text[end];
            if (keycap ? isVariationSelector(next) || next == kKeycap : modifiesEmoji(next))
                ++end;
            else if (!keycap && next == kJoiner && end + 1 < limit && isPictograph(text[end + 1]))
                end += 2;
            else
                break;
        }
        // A digit stays plain unless a keycap makes it an emoji.
        if (keycap && text.substr(begin, end - begin).find(kKeycap) == text.npos)
            end = begin + 1;
    }
    while (end < limit && isVariationSelector(text[end]))
        ++end;
    return end;
}

bool isInvisible(char32_t character) {
    return within(character, 0x200B, 0x200D) || character == 0x2060 || character == 0xFEFF ||
           isVariationSelector(character) || within(character, 0xE0000, 0xE007F);
}

bool mayBeEmoji(std::u32string_view cluster) {
    return isPictograph(cluster.front()) || asksForColour(cluster);
}

bool asksForColour(std::u32string_view cluster) {
    if (cluster.size() == 1)
        return cluster[0] >= kFirstEmojiBlock ? isPictograph(cluster[0])
                                              : isPictograph(cluster[0]) && isAmong(kEmojiByDefault, cluster[0]);
    if (cluster[1] == kTextStyle)
        return false;
    return !isKeycapBase(cluster[0]) || cluster.find(kKeycap) != cluster.npos;
}

} // namespace qm
