// The Gregorian calendar, without zones: a moment is a count of seconds since 1970-01-01 00:00:00.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int MINUTES_PER_DAY = HOURS_PER_DAY * MINUTES_PER_HOUR;

struct DateTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Moments outside the years 1 to 9999 are held at those ends.
    static DateTime FromSeconds(std::int64_t seconds);
    /// Reads "yyyy-MM-dd HH:mm:ss"; any other form and an impossible date give nothing.
    static std::optional<DateTime> FromText(std::string_view text);

    /// Whether every field is in range, the year within 1 to 9999.
    bool IsValid() const;
    std::int64_t ToSeconds() const;
    /// "yyyy-MM-dd HH:mm:ss"
    std::string ToText() const;
    DateTime PlusSeconds(std::int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }

    int DayOfYear() const; ///< 1 on the first of January
    int Weekday() const;   ///< 0 on Sunday
    int SecondOfDay() const { return hour * SECONDS_PER_HOUR + minute * SECONDS_PER_MINUTE + second; }

    auto operator<=>(const DateTime&) const = default;
};

bool IsLeapYear(int year);
/// 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
/// "Jan" to "Dec"; empty for a month outside 1 to 12.
std::string_view MonthAbbreviation(int month);
/// The moment as "Mar 7 2026, 13:05:09", with the given name of its month.
std::string MonthDayYearTime(const DateTime& moment, std::string_view month);

} // namespace base
