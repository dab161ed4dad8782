#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace device {

constexpr int WEEKDAYS = 7;
constexpr int MONTHS = 12;

/// How the device's locale writes numbers and dates, whatever language the game speaks. Days start with Sunday.
struct Culture {
    std::string decimalSeparator = ".";
    std::array<std::string, WEEKDAYS> weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
    std::array<std::string, WEEKDAYS> weekdayAbbreviations{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    /// The short names that stand before a day of the month.
    std::array<std::string, MONTHS> monthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    bool operator==(const Culture&) const = default;
};

/// What the game may know of the machine it runs on.
struct Info {
    std::string operatingSystem = "Linux";
    std::string model = "Desktop";
    std::string language = "en"; ///< the system's language as a lower-case ISO 639 code
    int automaticTime = -1;      ///< the "set the time automatically" setting: 1 on, 0 off, -1 unknown
    int hourFormat = 24;         ///< 12, 24, or -1 for unknown
    /// The order of day (D), month (M) and year (Y) in the locale's short date, and what stands between them.
    std::string dateOrder = "MDY";
    char dateSeparator = '/';
    Culture culture;
    bool developmentBuild = false;
    bool forestsGrow = true; ///< tests switch the random growth of forests off
};

/// Filled before the game starts.
inline Info info;

/// The order and the separator of a short date format such as "%d.%m.%Y"; nothing when it has not all three fields.
std::optional<std::pair<std::string, char>> DateOrderOf(std::string_view format);

/// "de" for "de_AT.UTF-8"; traditional Chinese is told apart as "zh-tw".
std::string LanguageOfLocale(std::string_view locale);

/// The culture of a locale such as "de_DE.UTF-8": the system's own data when it has the locale, else our table for
/// the locale's language, and English for a language that the table lacks. A bare language code, "de", always reads
/// the table.
Culture CultureOfLocale(std::string_view locale);

/// Asks the operating system and the locale.
Info Detect();

/// The application's version, as "2.0.0".
std::string Version();

} // namespace device
