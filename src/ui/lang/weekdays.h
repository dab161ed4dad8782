#pragma once

#include "base/date.h"

#include <string>

namespace varlist {

/// The full name of a day of the week (0 is Sunday) in the current language, in capitals.
std::string WeekdayName(int weekday);
/// Its usual short form, of two or three capitals.
std::string WeekdayAbbreviation(int weekday);
/// A moment as the current language writes a date, then the time as "HH:mm:ss": "Mar 10 2026, 11:30:12" in English,
/// "10. März 2026, 11:30:12" in German.
std::string DateAndTime(const base::DateTime& moment);

} // namespace varlist
