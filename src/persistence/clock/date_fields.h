#pragma once

#include "base/date.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace theGame {

/// Year, month, day, hour, minute and second.
inline constexpr std::size_t DATE_FIELD_COUNT = 6;

/// The moment that six decimal fields name, in the order above.
/// Throws std::invalid_argument for another count, a field that is no number and an impossible date.
base::DateTime ParseDateFields(std::span<const std::string> fields);

/// A moment as the device's culture writes a date and a time by default: its short date, with day and month unpadded
/// and the year in full, a blank, and its long time; on a 12-hour clock "3/7/2026 1:00:00 PM".
std::string CultureDateText(const base::DateTime& moment);
/// Reads what CultureDateText writes, on either clock, and the "2026-03-07 13:00:00" of earlier builds.
std::optional<base::DateTime> ParseCultureDateText(std::string_view text);

/// "2026/03/10 12:00:00", as the log and the time checks write it.
std::string SlashedDateTime(const base::DateTime& moment);

} // namespace theGame
