/*
 * Keeps one copy of the device's UTC time in six shared fields and derives the other forms from
 * it, so readers between two refreshes see the same moment. The hour helpers depend on
 * utc_offset_hour and hour_format_12hour, which stay 0 and false until GetUtcOffsetHour and
 * Update1224Hour have run.
 */
#include "persistence/clock/game_clock.h"

#include "base/numeric.h"
#include "persistence/clock/packed_date.h"
#include "platform/clocks.h"
#include "platform/device.h"

#include <fmt/core.h>

namespace theGame {

void SetGameClock(const base::DateTime& moment)
{
    YEAR = moment.year;
    MONTH = moment.month;
    DAY = moment.day;
    HOUR = moment.hour;
    MINUTE = moment.minute;
    SECOND = moment.second;
}

void UpdateLocalDateTime()
{
    SetGameClock(clocks::UtcNow());
}

void CheckLocalDateTime()
{
    if (clocks::UtcNow().SecondOfDay() != ConvertNowTimeToDateTime().SecondOfDay())
        UpdateLocalDateTime();
}

base::DateTime ConvertNowTimeToDateTime()
{
    return {YEAR, MONTH, DAY, HOUR, MINUTE, SECOND};
}

int PackedNow()
{
    return ConvertDateToPacked(ConvertNowTimeToDateTime());
}

double GetPreciseTime()
{
    // With the wall clock 250 ms into its second and the counter at 80.50, the result is 80.25.
    const auto millisecond = base::FloorModulo(clocks::WallMilliseconds(), 1000);
    return clocks::RealTime() - static_cast<double>(millisecond) / 1000;
}

void GetUtcOffsetHour()
{
    utc_offset_hour = clocks::ZoneOffset() / base::SECONDS_PER_HOUR;
}

void Update1224Hour()
{
    // An unknown style (-1) falls to the 24-hour form.
    hour_format_12hour = rewardedScript::AndroidGet1224Time() == 1;
}

int RealHour(int hour)
{
    // The floor modulo wraps both ways: hour 2 at offset -5 gives 21, hour 22 at offset 3 gives 1.
    return base::FloorModulo(hour + utc_offset_hour, base::HOURS_PER_DAY);
}

namespace {

constexpr int NOON = 12;

} // namespace

int HourOnTheDial(int hour)
{
    // Midnight and noon both leave remainder 0 and must read 12; 13 reads 1.
    return hour % NOON == 0 ? NOON : hour % NOON;
}

std::string DisplayHour(int hours, int minutes, bool add12hourleadingzeros)
{
    if (!hour_format_12hour)
        return fmt::format("{:02}:{:02}", hours, minutes);
    return fmt::format("{:0{}}:{:02}{}", HourOnTheDial(hours), add12hourleadingzeros ? 2 : 1, minutes,
                       hours < NOON ? "am" : "pm");
}

} // namespace theGame

namespace rewardedScript {

int AndroidGetAutoTime()
{
    return device::info.automaticTime;
}

int AndroidGet1224Time()
{
    switch (device::info.hourFormat) {
    case 12:
        return 1;
    case 24:
        return 2;
    default:
        return -1;
    }
}

} // namespace rewardedScript
