#pragma once

#include <string>

namespace varlist {

/// The full name of a day of the week (0 is Sunday) in the current language, in capitals.
std::string WeekdayName(int weekday);
/// Its usual short form, of two or three capitals.
std::string WeekdayAbbreviation(int weekday);

} // namespace varlist
