#pragma once

#include "base/date.h"

/// A moment of the game clock as one int: (year - START_YEAR) * 100000000 + the second of the year.
/// Every fourth year is a leap year. Moments before START_YEAR are negative.
namespace theGame {

/// The last year after START_YEAR that still fits into an int.
inline constexpr int MAX_PACKED_YEARS = 21;

/// What GetDateOffset answers in place of a negative span.
inline constexpr int DATE_OFFSET_SLIGHTLY_BACK = -1; ///< by an hour and a second at most
inline constexpr int DATE_OFFSET_FAR_BACK = -2;

/// The local calendar year of the slot's first start.
inline int START_YEAR = 0;
/// Set when GetDateOffset had to cut a span that crossed two new years.
inline bool triggerFixE8Error = false;

/// 24:00:00 is the end of the day. An impossible day or month is logged.
int ConvertDateToPacked(const base::DateTime& moment);

/// The day of the year, from 0; the length of the year for a date that does not exist.
int ConvertDateToDays(int day, int month, int year);

/// Unpacks a date of a slot that began in `start_year` (-1: the current slot).
/// A value past the end of its year is logged and comes out in month 13.
base::DateTime GetDate(int packed, int start_year = -1);

/// Seconds from packed2 to packed1; one of the two markers above when packed1 is the earlier, and
/// ONE_YEAR_SECONDS when they are two or more calendar years apart.
int GetDateOffset(int packed1, int packed2);

/// The date `offset` seconds later, or earlier.
int SumDate(int packed, int offset);

} // namespace theGame
