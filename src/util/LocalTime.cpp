/*
 * Turns durations and moments into clock parts and text. Durations are split arithmetically and
 * know no time zone, whereas a `LocalTime` is filled from the system's local calendar and stays
 * fixed until `update` takes a new reading.
 */
#include "util/LocalTime.h"

#include "platform/core/Clock.h"
#include "util/Numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace qm {

std::int64_t nowSeconds() {
    return static_cast<std::int64_t>(Clock::fun_Instance().now());
}

std::string convertSecondToTime(double seconds, int mode) {
    // Rounding down throughout keeps minutes and seconds within 0 to 59, even for a negative
    // duration. 3725 seconds give 1, 2 and 5; mode 3 then shows "02:05", without the hour.
    const Amount hours = toAmount(std::floor(seconds / 3600));
    const int minutes = toint(std::floor(floorMod(seconds, 3600) / 60));
    const int rest = toint(std::floor(floorMod(seconds, 60)));
    switch (mode) {
    case 1:
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
    case 2:
        return fmt::format("{:02}:{:02}", hours, minutes);
    case 3:
        return fmt::format("{:02}:{:02}", minutes, rest);
    default:
        return "00:00:00";
    }
}

LocalTime::LocalTime() : LocalTime(nowSeconds()) {}

LocalTime::LocalTime(std::int64_t epochSeconds) {
    const auto moment = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    sec = local.tm_sec;
    min = local.tm_min;
    hour = local.tm_hour;
    // `std::tm` counts years from 1900, and months and weekdays from 0.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    wday = local.tm_wday + 1;
}

void LocalTime::update() {
    *this = LocalTime();
}

std::string LocalTime::getTimeStr() const {
    return fmt::format("{:02}:{:02}:{:02}", hour, min, sec);
}

std::string LocalTime::getDateStr() const {
    return fmt::format("{:02}-{:02}-{:02}", year, month, day);
}

int LocalTime::getTotalSecond() const {
    return hour * 3600 + min * 60 + sec;
}

std::optional<std::string> LocalTime::parse_SecToTime(double seconds, int mode) {
    if (mode < 1 || mode > 3) {
        return std::nullopt;
    }
    // Subtracting from 4 swaps modes 1 and 3 and leaves 2 alone.
    return convertSecondToTime(seconds, 4 - mode);
}

} // namespace qm
