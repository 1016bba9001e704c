/*
 * Pins the edge cases of the text helpers: reading and rounding numbers, splitting lists, writing
 * amounts, colours and format directives. Bad input mostly yields a plain fallback such as 0,
 * black or the unchanged text; an empty separator throws.
 */
#include "util/Text.h"

#include "util/Colors.h"
#include "util/Format.h"
#include "util/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace qm {
namespace {

using Fields = std::vector<std::string>;

// A numeral may have spaces around it, but anything left over makes the whole text 0, as do
// infinities, NaN and overflow.
TEST(Numbers, ReadsOnlyWholeNumerals) {
    const std::pair<const char*, double> cases[] = {
        {"12", 12}, {" -1.5e2\t", -150}, {"+.5", 0.5}, {"0x1F", 31}, {"-0x10", -16}, {"", 0},
        {"12a", 0}, {"1 2", 0},          {"--3", 0},   {"inf", 0},   {"nan", 0},     {"1e999", 0},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(tonum(text), number) << text;
    }
    EXPECT_EQ(tonum("ff", 16), 255);
    EXPECT_EQ(tonum("12", 2), 0);
}

TEST(Numbers, RoundsHalvesUpAndStaysInRange) {
    EXPECT_EQ(toint(2.5), 3);
    // A half goes towards positive infinity, so -2.5 becomes -2, not -3.
    EXPECT_EQ(toint(-2.5), -2);
    EXPECT_EQ(toint("3.5"), 4);
    EXPECT_EQ(toint(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toAmount(5e9), 5'000'000'000);
    EXPECT_EQ(floorMod(-1, 60), 59);
    // The sum is 0.30000000000000004 as a double; the written text hides the error.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(-0.0), "0");
}

TEST(Text, SplitKeepsEmptyFields) {
    EXPECT_EQ(split("a..b", "."), (Fields{"a", "", "b"}));
    EXPECT_EQ(split(",a,", ","), (Fields{"", "a", ""}));
    EXPECT_EQ(split("", ","), (Fields{""}));
    EXPECT_EQ(split("a<>b", "<>"), (Fields{"a", "b"}));
    EXPECT_THROW(split("a", ""), std::invalid_argument);
}

TEST(Text, ListsCompareWholeIds) {
    EXPECT_TRUE(listHas("211,212", 212));
    EXPECT_FALSE(listHas("211,212", 21));
    EXPECT_FALSE(listHas("", 0));
    // Entries with id 0 or count 0 are dropped, and a missing count means 1.
    EXPECT_EQ(parseIdCounts("1001,2;0,5;1002,0;7"), (std::vector<IdCount>{{1001, 2}, {7, 1}}));
}

TEST(Text, WritesAmountsAndSizes) {
    EXPECT_EQ(toformatNum(999), "999");
    EXPECT_EQ(toformatNum(1234567), "1,234,567");
    EXPECT_EQ(toformatNum(999'999'999'999), "999,999,999,999");
    // Grouping stops at a million million, and negative amounts are not grouped either.
    EXPECT_EQ(toformatNum(1'000'000'000'000), "1000000000000");
    EXPECT_EQ(toformatNum(-5000), "-5000");
    EXPECT_EQ(toNetSize(1023), "1023B");
    EXPECT_EQ(toNetSize(1536), "1.50KB");
    EXPECT_EQ(toNetSize(1048576), "1.00MB");
}

TEST(Text, CountsTrimsAndReadsColours) {
    EXPECT_EQ(utf8len("英雄a"), 3);
    // Two broken bytes, a continuation without a lead and a lead without its continuation, count
    // as one character each.
    EXPECT_EQ(utf8len("\x80\xE8"), 2);
    EXPECT_EQ(trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(trim(" \n"), "");
    EXPECT_EQ(tocolor("Yellow"), COLOR::YELLOW);
    EXPECT_EQ(tocolor("255,0,0"), Color(255, 0, 0));
    EXPECT_EQ(tocolor("255,0"), COLOR::BLACK);
}

TEST(Format, ConvertsEachValueToItsDirective) {
    EXPECT_EQ(formatText("%02d:%s级 %0.2f%%", 7, 12, 2), "07:12级 2.00%");
    // Values are converted to suit the directive: "15" is read as a number, -2.9 is cut towards
    // zero, and 5,000,000,000 keeps its full size.
    EXPECT_EQ(formatText("%d %d %s %d", "15", -2.9, 17.5, 5'000'000'000), "15 -2 17.5 5000000000");
    // Inserted text is not searched for directives again.
    EXPECT_EQ(formatText("%s", "100%d"), "100%d");
}

TEST(Format, LeavesHostileDirectivesAsText) {
    for (const char* format : {"%n", "%999999999d", "%*d", "%2$s", "100%", "5% 的", "%.999f"}) {
        EXPECT_EQ(formatText(format, 1), format);
    }
    EXPECT_EQ(formatText("%s and %s", "one"), "one and %s");
    // On a string the plus and zero flags change nothing: width 5 pads "ab" with three spaces, and
    // precision 1 cuts "cd" to "c".
    EXPECT_EQ(formatText("%+05s|%.1s", "ab", "cd"), "   ab|c");
}

} // namespace
} // namespace qm
