/*
 * Takes the names of days and months from the device's culture data and brings them to the case
 * and length that the screens use.
 */
#include "ui/lang/weekdays.h"

#include "base/utf8.h"
#include "platform/device.h"

namespace varlist {

std::string DateAndTime(const base::DateTime& moment)
{
    const auto& months = device::info.culture.monthAbbreviations;
    // Months count from 1 and the list from 0; a month out of range gives an empty name.
    const std::string month = moment.month >= 1 && moment.month <= device::MONTHS ? months.at(moment.month - 1) : "";
    return utf8::UpperFirst(base::MonthDayYearTime(moment, month));
}

std::string WeekdayName(int weekday)
{
    return utf8::Upper(device::info.culture.weekdays.at(weekday));
}

std::string WeekdayAbbreviation(int weekday)
{
    constexpr int LONGEST = 3;
    const std::string name =
        utf8::Substring(utf8::Upper(device::info.culture.weekdayAbbreviations.at(weekday)), 0, LONGEST);
    // "SO." has a full stop at index 2 and becomes "SO"; "MON" stays whole.
    return utf8::Substring(name, LONGEST - 1) == "." ? utf8::Substring(name, 0, LONGEST - 1) : name;
}

} // namespace varlist
