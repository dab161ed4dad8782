#pragma once

#include "base/date.h"

#include <string>

namespace varlist {

// Days and months are named as the device's locale names them, whatever language the game speaks.

/// The full name of a day of the week (0 is Sunday), in capitals.
std::string WeekdayName(int weekday);
/// Its short name in capitals, cut to three characters, or to two where the third is a full stop: "MON", "SO", "DIM".
std::string WeekdayAbbreviation(int weekday);
/// A moment as "Mar 10 2026, 11:30:12", with the locale's short name of the month and its first letter in capitals.
std::string DateAndTime(const base::DateTime& moment);

} // namespace varlist
