/*
 * Checks where breakLines cuts a text, one table row for each rule. A helper makes up the
 * advances, asks for the lines and joins them with bars, so that a wrong break shows up in the
 * failure as readable text. No font is involved, so the widths can be worked out by hand.
 */
#include "platform/engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

/// The lines joined by "|", with ideographs two units wide and everything else one.
std::u32string wrapped(std::u32string_view text, double width) {
    std::vector<double> advances;
    for (char32_t character : text) {
        // One advance for each code point, joiners and selectors included: the family of five code
        // points counts ten units, yet must stay whole in a width of 7.
        advances.push_back(character < 0x80 ? 1 : 2);
    }
    std::u32string joined;
    for (const TextLine& line : breakLines(text, advances, width)) {
        joined.append(text.substr(line.begin, line.end - line.begin)).push_back(U'|');
    }
    // Drops the bar after the last line, so breakLines must return at least one line, even for an
    // empty text.
    joined.pop_back();
    return joined;
}

TEST(LineBreaker, WrapsChineseAndLatinByTheirOwnRules) {
    const struct {
        const char* rule;
        std::u32string_view text;
        double width;
        std::u32string_view lines;
    } cases[] = {
        {"between any two ideographs", U"一二三四五六七", 6, U"一二三|四五六|七"},
        {"not before closing punctuation", U"一二三。四", 6, U"一二|三。四"},
        {"nor before a run of it", U"一二！”四", 6, U"一|二！”|四"},
        {"not after opening punctuation", U"一二（三）", 6, U"一二|（三）"},
        {"numbers stay whole", U"获得1200金", 7, U"获得|1200金"},
        {"blanks vanish at a wrap", U"ab cd   ef", 5, U"ab cd|ef"},
        {"an overlong word is cut", U"abcdefg", 3, U"abc|def|g"},
        {"a line holds at least one character", U"一二", 1, U"一|二"},
        {"line feeds keep blank lines", U"一\n\n二\n", 0, U"一||二|"},
        {"an empty text is one line", U"", 5, U""},
        {"an emoji stays with its skin tone", U"一二👍🏽", 5, U"一二|👍🏽"},
        {"and a family with its joiners", U"一👨‍👩‍👧", 7, U"一|👨‍👩‍👧"},
        {"two regional indicators make a flag", U"🇨🇳🇯🇵", 6, U"🇨🇳|🇯🇵"},
        {"a variation selector stays with its character", U"一二❤️", 5, U"一二|❤️"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(wrapped(each.text, each.width), each.lines) << each.rule;
    }
}

} // namespace
} // namespace qm
