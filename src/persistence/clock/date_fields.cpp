/*
 * Converts moments to and from text, following the device's date order, separator and clock.
 * Writing uses either the 12-hour or the 24-hour form; reading goes by the AM or PM suffix instead
 * of the setting, so text remains readable after the clock setting changes. ParseDateFields throws
 * on bad input, while ParseCultureDateText returns nullopt. The private readers check the shape of
 * their part, and the finished date is judged as a whole by IsValid.
 */
#include "persistence/clock/date_fields.h"

#include "base/text.h"
#include "persistence/clock/game_clock.h"
#include "platform/device.h"

#include <fmt/core.h>

#include <stdexcept>

namespace theGame {

base::DateTime ParseDateFields(std::span<const std::string> fields)
{
    // Must precede the lambda's use, since indexing a span beyond its size is undefined.
    if (fields.size() != DATE_FIELD_COUNT)
        throw std::invalid_argument("a date and time has six fields");
    const auto field = [&](std::size_t index) { return base::Parse<int>(fields[index]); };
    const base::DateTime moment{field(0), field(1), field(2), field(3), field(4), field(5)};
    // Catches numbers that parse well one by one but form no date, such as 30 February.
    if (!moment.IsValid())
        throw std::invalid_argument("there is no such date and time");
    return moment;
}

namespace {

constexpr int NOON = 12;

/// The day, month and year of the short date, in the culture's order.
std::string ShortDate(const base::DateTime& moment)
{
    std::string text;
    // With the order "DMY" and the separator ".", 5 March 2024 becomes "5.3.2024", without leading
    // zeros. Any letter other than D and M stands for the year.
    for (const char field : device::info.dateOrder) {
        if (!text.empty())
            text += device::info.dateSeparator;
        text += std::to_string(field == 'D' ? moment.day : field == 'M' ? moment.month : moment.year);
    }
    return text;
}

std::optional<base::DateTime> ReadShortDate(std::string_view text)
{
    const std::vector<std::string> parts = base::Split(text, device::info.dateSeparator);
    // Parts and order letters are paired by index below, so both must number exactly three.
    if (parts.size() != 3 || device::info.dateOrder.size() != 3)
        return std::nullopt;
    base::DateTime date;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> value = base::TryParse<int>(parts[i]);
        if (!value)
            return std::nullopt;
        const char field = device::info.dateOrder[i];
        (field == 'D' ? date.day : field == 'M' ? date.month : date.year) = *value;
    }
    return date;
}

/// "13:00:00", or "1:00:00 PM". Both are read whatever the device's clock.
bool ReadLongTime(std::string_view text, base::DateTime& date)
{
    // Without a blank, find gives npos: the suffix is then empty and the substr below takes the
    // whole text.
    const std::size_t blank = text.find(' ');
    const std::string suffix = base::AsciiLower(blank == std::string_view::npos ? "" : text.substr(blank + 1));
    const std::vector<std::string> parts = base::Split(text.substr(0, blank), ':');
    if (parts.size() != 3 || (!suffix.empty() && suffix != "am" && suffix != "pm"))
        return false;
    const auto hour = base::TryParse<int>(parts[0]);
    const auto minute = base::TryParse<int>(parts[1]);
    const auto second = base::TryParse<int>(parts[2]);
    // With a suffix the hour must be 1 to 12. Without one, an hour such as 25 passes here and is
    // left to the caller's IsValid.
    if (!hour || !minute || !second || (!suffix.empty() && (*hour < 1 || *hour > NOON)))
        return false;
    // The remainder turns 12 into 0, so 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
    date.hour = suffix.empty() ? *hour : *hour % NOON + (suffix == "pm" ? NOON : 0);
    date.minute = *minute;
    date.second = *second;
    return true;
}

} // namespace

std::string CultureDateText(const base::DateTime& moment)
{
    if (!hour_format_12hour)
        return fmt::format("{} {:02}:{:02}:{:02}", ShortDate(moment), moment.hour, moment.minute, moment.second);
    return fmt::format("{} {}:{:02}:{:02} {}", ShortDate(moment), HourOnTheDial(moment.hour), moment.minute,
                       moment.second, moment.hour < NOON ? "AM" : "PM");
}

std::optional<base::DateTime> ParseCultureDateText(std::string_view text)
{
    // The form that DateTime reads itself is tried first, whatever the device's culture.
    if (const auto earlier = base::DateTime::FromText(text))
        return earlier;
    // Only the first blank divides date from time; the one before AM or PM stays in the rest for
    // ReadLongTime.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    std::optional<base::DateTime> date = ReadShortDate(text.substr(0, blank));
    // The order matters: ReadLongTime fills in the hour, minute and second that IsValid then
    // checks together with the date.
    if (!date || !ReadLongTime(text.substr(blank + 1), *date) || !date->IsValid())
        return std::nullopt;
    return date;
}

std::string SlashedDateTime(const base::DateTime& moment)
{
    // Only the dashes change; the rest stays as ToText writes it.
    return base::ReplaceAll(moment.ToText(), "-", "/");
}

} // namespace theGame
