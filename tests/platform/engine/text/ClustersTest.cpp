#include "platform/engine/text/Clusters.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

/// The clusters of a text joined by "|".
std::u32string clustered(std::u32string_view text) {
    std::u32string joined;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = clusterEnd(text, begin);
        joined.append(text.substr(begin, end - begin)).push_back(U'|');
    }
    return joined;
}

TEST(Clusters, AnEmojiTakesWhatJoinsItToOnePicture) {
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
        {"a subdivision flag's tags", U"🏴\U000E0067\U000E0062\U000E007F!", U"🏴\U000E0067\U000E0062\U000E007F|!|"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(clustered(each.text), each.clusters) << each.rule;
}

TEST(Clusters, ColourIsAskedForByAnEmojiByDefaultOrByWhatJoinsItUnlessTextStyleIs) {
    for (const std::u32string_view colour : {U"😀", U"⚽", U"🇨", U"❤️", U"👍🏻", U"1️⃣", U"🇨🇳"})
        EXPECT_TRUE(asksForColour(colour));
    for (const std::u32string_view text : {U"国", U"❤", U"☺", U"⚽︎", U"1️", U"1"})
        EXPECT_FALSE(asksForColour(text));
}

} // namespace
} // namespace qm
