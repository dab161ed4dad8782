/*
 * Does arithmetic on packed moments by splitting them into a year and a second of that year,
 * computing in 64 bits and packing again. Packing, unpacking and both span functions share one
 * leap rule, so they agree on where a year ends. Values are relative to START_YEAR and only
 * comparable while it stays the same.
 */
#include "persistence/clock/packed_date.h"

#include "base/numeric.h"
#include "grid/constants.h"
#include "persistence/log/error_log.h"

#include <fmt/core.h>

#include <array>

namespace theGame {
namespace {

// Even a leap year has only 31,622,400 seconds, so the second of the year never spills into the
// year part and packed values sort in time order.
constexpr int UNITS_PER_YEAR = 100000000;
constexpr int MONTHS = 12;
constexpr int LONGEST_MONTH = 31;
/// Covers a switch to or from summer time on a device whose clock is set by hand.
constexpr int LARGEST_SLIGHT_STEP_BACK = base::SECONDS_PER_HOUR + 1;

/// Not the calendar's rule, which differs in 2100: stored dates were packed by this one.
bool HasLeapDay(std::int64_t year)
{
    return year % 4 == 0;
}

int MonthLength(int month, std::int64_t year)
{
    constexpr std::array<int, MONTHS> LENGTHS{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return LENGTHS.at(month - 1) + (month == 2 && HasLeapDay(year) ? 1 : 0);
}

int YearSeconds(std::int64_t year)
{
    return ONE_YEAR_SECONDS + (HasLeapDay(year) ? base::SECONDS_PER_DAY : 0);
}

struct Moment {
    std::int64_t year;
    std::int64_t secondOfYear;
};

/// Rounds down: a game begun on New Year's Eve east of Greenwich has dates before its START_YEAR.
Moment Split(int packed, int startYear = START_YEAR)
{
    // The last second of a leap year just before startYear is packed as -68377601; flooring gives
    // year -1 and second 31622399, where truncation would give year 0 and a negative second.
    return {std::int64_t{startYear} + base::FloorDivide(packed, UNITS_PER_YEAR),
            base::FloorModulo(packed, UNITS_PER_YEAR)};
}

int Pack(Moment moment)
{
    // A year too far from START_YEAR sticks at the int limit instead of wrapping to the other
    // sign.
    return base::Saturate<int>((moment.year - START_YEAR) * UNITS_PER_YEAR + moment.secondOfYear);
}

void LogImpossibleDate(std::string_view code, int day, int month)
{
    if (day < 1 || day > LONGEST_MONTH || month < 1 || month > MONTHS)
        ToLog(fmt::format("[error] at 0xD8:{}:'{}':'{}'", code, day, month));
}

} // namespace

int ConvertDateToDays(int day, int month, int year)
{
    // The month is tested first because MonthLength throws outside 1 to 12. 30 February of a
    // common year gives 365, one past the last real index 364, so its packed value sorts after the
    // real dates of that year.
    if (month < 1 || month > MONTHS || day < 1 || day > MonthLength(month, year))
        return YearSeconds(year) / base::SECONDS_PER_DAY;
    // 1 March of a leap year is 0 + 31 + 29 = 60.
    int days = day - 1;
    for (int earlier = 1; earlier < month; ++earlier)
        days += MonthLength(earlier, year);
    return days;
}

int ConvertDateToPacked(const base::DateTime& moment)
{
    LogImpossibleDate("02", moment.day, moment.month);
    const int days = ConvertDateToDays(moment.day, moment.month, moment.year);
    return Pack({moment.year, days * base::SECONDS_PER_DAY + moment.SecondOfDay()});
}

base::DateTime GetDate(int packed, int start_year)
{
    const Moment moment = Split(packed, start_year == -1 ? START_YEAR : start_year);
    const int seconds = static_cast<int>(moment.secondOfYear);
    base::DateTime date{.year = base::Saturate<int>(moment.year),
                        .month = 1,
                        .day = 1 + seconds / base::SECONDS_PER_DAY,
                        .hour = seconds % base::SECONDS_PER_DAY / base::SECONDS_PER_HOUR,
                        .minute = seconds % base::SECONDS_PER_HOUR / base::SECONDS_PER_MINUTE,
                        .second = seconds % base::SECONDS_PER_MINUTE};
    // Takes off whole months until the day fits: day 61 of a leap year becomes 30, then 1 in month
    // 3. The month test comes first so that MonthLength is never asked for month 13.
    while (date.month <= MONTHS && date.day > MonthLength(date.month, date.year))
        date.day -= MonthLength(date.month++, date.year);
    LogImpossibleDate("01", date.day, date.month);
    return date;
}

int GetDateOffset(int packed1, int packed2)
{
    if (packed1 < packed2)
        return std::int64_t{packed2} - packed1 <= LARGEST_SLIGHT_STEP_BACK ? DATE_OFFSET_SLIGHTLY_BACK
                                                                           : DATE_OFFSET_FAR_BACK;
    const Moment later = Split(packed1);
    const Moment earlier = Split(packed2);
    if (later.year - earlier.year > 1) {
        triggerFixE8Error = true;
        return ONE_YEAR_SECONDS;
    }
    // From ten seconds before a new year to twenty after it, the old year's length + 20 - (that
    // length - 10) gives 30.
    const int yearCrossed = later.year > earlier.year ? YearSeconds(earlier.year) : 0;
    return static_cast<int>(yearCrossed + later.secondOfYear - earlier.secondOfYear);
}

int SumDate(int packed, int offset)
{
    Moment moment = Split(packed);
    moment.secondOfYear += offset;
    // Subtracts the length of the year being left, then moves on; the loop below steps back first,
    // because it needs the length of the year being entered.
    while (offset > 0 && moment.secondOfYear >= YearSeconds(moment.year))
        moment.secondOfYear -= YearSeconds(moment.year++);
    while (moment.secondOfYear < 0)
        moment.secondOfYear += YearSeconds(--moment.year);
    return Pack(moment);
}

} // namespace theGame
