/*
 * Splits a text into lines by the widths of its characters. breakLines takes one paragraph at a
 * time, up to the next line feed, and asks wrapPoint again and again where the next line must end.
 * wrapPoint adds up whole clusters and falls back on the last place where mayBreakBetween allowed
 * a break.
 */
#include "platform/engine/text/LineBreaker.h"

#include "platform/engine/text/Clusters.h"

#include <algorithm>
#include <numeric>

namespace qm {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）》〉】」』〕”’…～％,.;:?!)]}%";
constexpr std::u32string_view kOpening = U"（《〈【「『〔“‘([{￥$";
constexpr char32_t kFirstIdeographicBlock = 0x2E80;
/// Keeps a line that fits exactly from being wrapped by a rounding error.
constexpr double kSlack = 0.01;

bool isOneOf(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Punctuation outranks a blank: a space before a closing bracket gives no chance to break.
    if (isOneOf(kClosing, after) || isOneOf(kOpening, before)) {
        return false;
    }
    return before == U' ' || after == U' ' || before >= kFirstIdeographicBlock || after >= kFirstIdeographicBlock;
}

/// Where the line that starts at `begin` must end, in a paragraph that ends at `end`.
std::size_t wrapPoint(std::u32string_view text, std::span<const double> advances, std::size_t begin, std::size_t end,
                      double maxWidth) {
    double width = 0;
    std::size_t lastChance = begin;
    for (std::size_t i = begin, next = 0; i < end; i = next) {
        if (i > begin && mayBreakBetween(text[i - 1], text[i])) {
            lastChance = i;
        }
        next = std::min(clusterEnd(text, i), end);
        const auto cluster = advances.subspan(i, next - i);
        width += std::accumulate(cluster.begin(), cluster.end(), 0.0);
        // The first cluster is taken even when it is too wide, so the caller's loop moves on. With
        // advances of 10 and a width of 20, "ab cd" overflows at its blank and breaks there, at 2.
        if (width > maxWidth + kSlack && i > begin) {
            return lastChance > begin ? lastChance : i;
        }
    }
    return end;
}

} // namespace

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const double> advances, double maxWidth) {
    std::vector<TextLine> lines;
    // The increment steps over the line feed, and `<=` gives an empty text, or one that ends in a
    // line feed, its empty last line.
    for (std::size_t begin = 0; begin <= text.size(); ++begin) {
        const std::size_t paragraphEnd = std::min(text.find(U'\n', begin), text.size());
        do {
            std::size_t next = maxWidth > 0 ? wrapPoint(text, advances, begin, paragraphEnd, maxWidth) : paragraphEnd;
            std::size_t end = next;
            if (next < paragraphEnd) {
                while (end > begin && text[end - 1] == U' ') {
                    --end;
                }
                // In the example of "ab cd", the first line is [0, 2) and the next begins at 3.
                next = std::min(text.find_first_not_of(U' ', next), paragraphEnd);
            }
            const auto widths = advances.subspan(begin, end - begin);
            lines.push_back({begin, end, std::accumulate(widths.begin(), widths.end(), 0.0)});
            begin = next;
        } while (begin < paragraphEnd);
    }
    return lines;
}

} // namespace qm
