/*
 * Converts between calendar fields, seconds and text, with std::chrono for the day counts. Days
 * turns a date into a day number, which ToSeconds scales and FromSeconds undoes. FromText accepts
 * only what ToText would write, so the two are inverses for valid moments. The time of day is
 * plain arithmetic on the remainder of a day.
 */
#include "base/date.h"

#include "base/numeric.h"
#include "base/text.h"

#include <fmt/core.h>

#include <array>
#include <chrono>

namespace base {
namespace {

namespace chrono = std::chrono;

constexpr DateTime EARLIEST{.year = 1};
constexpr DateTime LATEST{.year = 9999, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59};
constexpr int MONTHS = 12;

chrono::sys_days Days(int year, int month, int day)
{
    return chrono::year(year) / month / day;
}

} // namespace

DateTime DateTime::FromSeconds(std::int64_t seconds)
{
    // Held first, so that the year stays within four digits and the day number fits the calendar.
    seconds = Clamp(seconds, EARLIEST.ToSeconds(), LATEST.ToSeconds());
    // Floor division keeps moments before 1970 on the right day: -1 is day -1 and second 86399, so
    // 1969-12-31 23:59:59.
    const chrono::year_month_day date{chrono::sys_days(chrono::days(FloorDivide(seconds, SECONDS_PER_DAY)))};
    const auto ofDay = static_cast<int>(FloorModulo(seconds, SECONDS_PER_DAY));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = ofDay / SECONDS_PER_HOUR,
            .minute = ofDay / SECONDS_PER_MINUTE % MINUTES_PER_HOUR,
            .second = ofDay % SECONDS_PER_MINUTE};
}

std::optional<DateTime> DateTime::FromText(std::string_view text)
{
    // With the length settled, no `substr` below can start past the end and throw.
    if (text.size() != std::string_view("yyyy-MM-dd HH:mm:ss").size())
        return std::nullopt;
    // A field that is no number becomes -1, which IsValid refuses.
    const auto field = [text](std::size_t at, std::size_t size) {
        return TryParse<int>(text.substr(at, size)).value_or(-1);
    };
    const DateTime date{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    // Writing the date back catches wrong separators and fields such as "+7", which TryParse
    // takes.
    if (!date.IsValid() || date.ToText() != text)
        return std::nullopt;
    return date;
}

bool DateTime::IsValid() const
{
    // DaysInMonth gives 0 for a bad month, so no day passes and the month needs no test of its
    // own.
    return year >= EARLIEST.year && year <= LATEST.year && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 &&
           hour < HOURS_PER_DAY && minute >= 0 && minute < MINUTES_PER_HOUR && second >= 0 &&
           second < SECONDS_PER_MINUTE;
}

std::int64_t DateTime::ToSeconds() const
{
    // Widened before the product, since the seconds of far years exceed 32 bits.
    return std::int64_t{Days(year, month, day).time_since_epoch().count()} * SECONDS_PER_DAY + SecondOfDay();
}

std::string DateTime::ToText() const
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

int DateTime::DayOfYear() const
{
    return static_cast<int>((Days(year, month, day) - Days(year, 1, 1)).count()) + 1;
}

int DateTime::Weekday() const
{
    return static_cast<int>(chrono::weekday(Days(year, month, day)).c_encoding());
}

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    constexpr std::array<int, MONTHS> DAYS{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > MONTHS)
        return 0;
    return DAYS.at(month - 1) + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::string_view MonthAbbreviation(int month)
{
    constexpr std::array<std::string_view, MONTHS> NAMES{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month < 1 || month > MONTHS ? std::string_view() : NAMES.at(month - 1);
}

std::string MonthDayYearTime(const DateTime& moment, std::string_view month)
{
    return fmt::format("{} {} {}, {:02}:{:02}:{:02}", month, moment.day, moment.year, moment.hour, moment.minute,
                       moment.second);
}

} // namespace base
