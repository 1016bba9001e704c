/*
 * Cuts texts into clusters, the runs of characters drawn as one picture, and checks where the cuts
 * fall and which clusters ask for colour. The cutting loops pass each end that clusterEnd returns
 * back as the next beginning, so they rely on it moving forward. One test compares the cuts with a
 * table written by hand; another asks only that odd and damaged texts are covered whole in short
 * pieces. The last looks at the style of single clusters.
 */
#include "platform/engine/text/Clusters.h"
#include "platform/core/Utf8.h"
#include "tests/support/Repeated.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace qm {
namespace {

/// The clusters of a text joined by "|".
std::u32string clustered(std::u32string_view text) {
    std::u32string joined;
    // The loop ends only if clusterEnd returns more than it was given. An empty text gives an
    // empty string, with no bar.
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = clusterEnd(text, begin);
        joined.append(text.substr(begin, end - begin)).push_back(U'|');
    }
    return joined;
}

TEST(Clusters, AnEmojiTakesWhatJoinsItToOnePicture) {
    // Some rows show a limit: five indicators make two flags and one left alone, and nine emoji
    // with eight joiners, 17 characters, are cut into 15, then a joiner alone, then the last
    // emoji.
    const struct {
        const char* rule;
        std::u32string_view text;
        std::u32string_view clusters;
    } cases[] = {
        {"plain characters stand alone", U"a国1", U"a|国|1|"},
        {"a skin tone", U"👍🏻a", U"👍🏻|a|"},
        {"joined emoji", U"👨‍👩‍👧国", U"👨‍👩‍👧|国|"},
        {"a joiner with no emoji after it", U"👨‍a", U"👨|‍|a|"},
        {"flags pair their indicators", U"🇨🇳🇯🇵🇰", U"🇨🇳|🇯🇵|🇰|"},
        {"a keycap", U"1️⃣2", U"1️⃣|2|"},
        {"a digit with a selector and no keycap", U"1️a", U"1️|a|"},
        {"any character keeps its selector", U"国︀❤️", U"国︀|❤️|"},
        {"a chain too long for one picture is cut", U"👨‍👨‍👨‍👨‍👨‍👨‍👨‍👨‍👨",
         U"👨‍👨‍👨‍👨‍👨‍👨‍👨‍👨|‍|👨|"},
        {"a subdivision flag's tags", U"🏴\U000E0067\U000E0062\U000E007F!", U"🏴\U000E0067\U000E0062\U000E007F|!|"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(clustered(each.text), each.clusters) << each.rule;
}

/// Texts that other players may send: what joins standing alone, long runs of it, and characters at the edges.
std::vector<std::u32string> hostileTexts() {
    std::vector<std::u32string> texts = {U"\u200D",
                                         U"\uFE0F",
                                         U"\u20E3",
                                         U"\U0001F3FB",
                                         U"\U000E0067",
                                         U"\U000E007F",
                                         U"\u200Da\uFE0F",
                                         U"a\u200D",
                                         U"😀\u200D",
                                         U"#\uFE0F",
                                         U"#\uFE0F\uFE0F\uFE0F",
                                         U"\u20E3\u20E3",
                                         U"\0\U0010FFFF\uFFFD",
                                         U"\u00A9\u3299\U0001F000\U0001FAFF\U0001FB00",
                                         U"\n\uFE0F",
                                         U" \uFE0F",
                                         repeated(U"👨\u200D", 3000),
                                         repeated(U"\u200D", 3000),
                                         repeated(U"🇨", 3001),
                                         repeated(U"\U0001F3FD", 3000),
                                         U"👍" + repeated(U"\U0001F3FD", 3000),
                                         U"🏴" + repeated(U"\U000E0067", 3000),
                                         U"1" + repeated(U"\u20E3", 3000),
                                         U"1" + repeated(U"\uFE0F", 3000) + U"\u20E3",
                                         repeated(U"\uFE0F", 3000)};
    // Bad UTF-8, as it is decoded: surrogates, characters above U+10FFFF and cut sequences.
    for (const char* bytes :
         {"\xED\xA0\x80\xF4\x90\x80\x80", "\xF0\x9F\x98", "\xF0\x9F\x91\xA8\xE2\x80", "\xFF\xFE\xC0\x80"})
        texts.push_back(utf8::decode(bytes));
    // And a seeded mixture of all of it.
    constexpr char32_t kPieces[] = {U'a',   U'1',    U'#',    U' ',    U'\n',   U'国',   0x200D,
                                    0xFE0F, 0xFE0E,  0x20E3,  0x1F3FB, 0x1F1E8, 0x1F1F3, 0x1F468,
                                    0x2764, 0xE0067, 0xE007F, 0x1F3F4, 0xE0100, 0xFFFD};
    // The seed is fixed, so a failing mixture comes back on the next run.
    std::mt19937 random(25);
    for (int text = 0; text < 200; ++text) {
        std::u32string mixed;
        // The length is drawn once, as the loop starts, and is at least 1, so no mixture is empty.
        for (int i = std::uniform_int_distribution(1, 60)(random); i > 0; --i)
            mixed += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
        texts.push_back(mixed);
    }
    return texts;
}

TEST(Clusters, CoverAnyTextOnceInPiecesOfBoundedLength) {
    for (const std::u32string& text : hostileTexts()) {
        // Twelve characters are enough to tell the text in a message; some texts run to thousands.
        const std::string shown = utf8::encode(text.substr(0, 12));
        std::size_t covered = 0;
        for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
            end = clusterEnd(text, begin);
            // An assertion that leaves the test, since a cluster of no length would keep the loop
            // at the same place for ever.
            ASSERT_GT(end, begin) << shown;
            // However long the run of what joins, a cluster is short enough to draw and look up, which also keeps
            // the work of cutting a text in proportion to its length.
            ASSERT_LE(end - begin, 16U) << shown;
            // Checked before the cut, because substr shortens a piece that reaches past the end,
            // and the sum at the end would then still come out right.
            ASSERT_LE(end, text.size()) << shown;
            const std::u32string_view cluster = std::u32string_view(text).substr(begin, end - begin);
            // Under the sanitizers, neither reads beyond the cluster.
            mayBeEmoji(cluster);
            asksForColour(cluster);
            covered += cluster.size();
        }
        EXPECT_EQ(covered, text.size()) << shown;
    }
}

// What follows a character can change its side: the bare heart is text and the heart with U+FE0F
// is in colour, while the football, in colour by itself, turns to text with U+FE0E. A digit needs
// the keycap as well, as the selector alone leaves it text.
TEST(Clusters, ColourIsAskedForByAnEmojiByDefaultOrByWhatJoinsItUnlessTextStyleIs) {
    for (const std::u32string_view colour : {U"😀", U"⚽", U"🇨", U"❤️", U"👍🏻", U"1️⃣", U"🇨🇳"})
        EXPECT_TRUE(asksForColour(colour));
    for (const std::u32string_view text : {U"国", U"❤", U"☺", U"⚽︎", U"1️", U"1"})
        EXPECT_FALSE(asksForColour(text));
}

} // namespace
} // namespace qm
