/*
 * Pins the time formatters, LocalTime's reading of the run's Clock, and a random draw that depends
 * on that clock.
 */
#include "util/LocalTime.h"

#include "platform/core/Clock.h"
#include "util/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace qm {
namespace {

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Mode 3 drops the hour in the first formatter
// but shows it in the second, and an unknown mode gives zeros in one and nullopt in the other.
TEST(LocalTime, TheTwoFormattersNumberTheirModesDifferently) {
    EXPECT_EQ(convertSecondToTime(3725.9, 1), "01:02:05");
    EXPECT_EQ(convertSecondToTime(360000, 2), "100:00");
    EXPECT_EQ(convertSecondToTime(3725, 3), "02:05");
    EXPECT_EQ(convertSecondToTime(3725, 4), "00:00:00");
    EXPECT_EQ(LocalTime::parse_SecToTime(3725), "02:05");
    EXPECT_EQ(LocalTime::parse_SecToTime(3725, 3), "01:02:05");
    EXPECT_EQ(LocalTime::parse_SecToTime(3725, 0), std::nullopt);
}

TEST(LocalTime, FollowsTheClockOfTheRun) {
    // tm_mon counts from 0 and tm_year from 1900.
    std::tm evening{.tm_sec = 58, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 124};
    qm::Run run;
    Clock& clock = run.emplace<Clock>(static_cast<double>(std::mktime(&evening)));
    LocalTime time;
    EXPECT_EQ(time.getDateStr() + " " + time.getTimeStr(), "2024-12-31 23:59:58");
    clock.advance(3);
    // Three seconds after 23:59:58 it is 00:00:01, so the seconds of the day start again at 1.
    time.update();
    EXPECT_EQ(time.getDateStr(), "2025-01-01");
    EXPECT_EQ(time.getTotalSecond(), 1);
    // 1 January 2025 was a Wednesday, so the count starts with Sunday as 1.
    EXPECT_EQ(time.wday, 4);
}

TEST(Random, IsFixedWithinASecondAndEvenOverMany) {
    Clock clock(1'700'000'000);
    std::array<int, 4> draws{};
    for (int second = 0; second < 2000; ++second) {
        const int draw = random(clock, 3);
        clock.advance(0.5);
        ASSERT_EQ(random(clock, 3), draw);
        clock.advance(0.5);
        ++draws.at(draw);
    }
    // 2000 draws over the values 0 to 3 should give about 500 each.
    for (const int count : draws) {
        EXPECT_NEAR(count, 500, 75);
    }
}

} // namespace
} // namespace qm
