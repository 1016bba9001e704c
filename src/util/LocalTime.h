#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qm {

/// The wall clock of the current run, in whole seconds since 1970.
std::int64_t nowSeconds();

/// A duration as hours, minutes and seconds (mode 1), hours and minutes (2), or minutes and seconds (3). Any other mode
/// gives "00:00:00". LocalTime::parse_SecToTime numbers its modes the other way round.
std::string convertSecondToTime(double seconds, int mode);

/// A snapshot of the date and time in the device's time zone.
struct LocalTime {
    int sec = 0;
    int min = 0;
    int hour = 0;
    int year = 0;
    int month = 0; ///< From 1.
    int day = 0;
    int wday = 0; ///< 1 is Sunday.

    /// Now, by the clock of the current run.
    LocalTime();
    explicit LocalTime(std::int64_t epochSeconds);

    void update();

    std::string getTimeStr() const;
    std::string getDateStr() const;
    /// The seconds since midnight.
    int getTotalSecond() const;

    /// A duration as minutes and seconds (mode 1), hours and minutes (2), or hours, minutes and seconds (3).
    static std::optional<std::string> parse_SecToTime(double seconds, int mode = 1);
};

} // namespace qm
