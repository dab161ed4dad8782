/*
 * Gathers what the game may know of its machine from environment variables, the C library's locale
 * data and uname. Detect runs the private helpers and returns a new Info, leaving it to its caller
 * to store it. What a helper cannot find out stays at the default of Info, except the hour format,
 * which becomes -1.
 */
#include "platform/device.h"

#include "base/text.h"

#include <langinfo.h>
#include <sys/utsname.h>

#include <clocale>
#include <cstdlib>

namespace device {
namespace {

/// From the environment, in the order that the system's own translations use; the locale need not be installed.
std::string Language()
{
    // An empty variable counts as unset. LANGUAGE may list several languages: "de:en" gives "de",
    // since LanguageOfLocale cuts at the colon.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (const std::string_view locale = value ? value : ""; !locale.empty())
            return LanguageOfLocale(locale);
    }
    return Info().language;
}

/// The locale that names a category, as the C library chooses it: "LC_NUMERIC" or "LC_TIME".
std::string LocaleOf(const char* category)
{
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

Culture DetectCulture()
{
    // The two categories may differ: names of days and months follow LC_TIME, and only the decimal
    // separator is taken from LC_NUMERIC.
    Culture culture = CultureOfLocale(LocaleOf("LC_TIME"));
    culture.decimalSeparator = CultureOfLocale(LocaleOf("LC_NUMERIC")).decimalSeparator;
    return culture;
}

int HourFormat()
{
    // The empty name stands for the environment's choice. A locale object of its own leaves the
    // process's global locale alone; creating it fails when the locale is not installed.
    const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (!locale)
        return -1;
    // The view points into the locale's data, so the search must be over before freelocale.
    const std::string_view format = nl_langinfo_l(T_FMT, locale);
    const bool twelve = base::Contains(format, "%r") || base::Contains(format, "%I") || base::Contains(format, "%l");
    freelocale(locale);
    return twelve ? 12 : 24;
}

void DetectDateOrder(Info& info)
{
    const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (!locale)
        return;
    if (const auto order = DateOrderOf(nl_langinfo_l(D_FMT, locale))) {
        info.dateOrder = order->first;
        info.dateSeparator = order->second;
    }
    freelocale(locale);
}

} // namespace

std::optional<std::pair<std::string, char>> DateOrderOf(std::string_view format)
{
    // %D and %F each stand for a whole date, so the loop below would find no single field in them.
    if (format == "%D")
        return std::pair("MDY", '/');
    if (format == "%F")
        return std::pair("YMD", '-');
    std::string order;
    char separator = 0;
    // For "%d.%m.%Y" the order grows to "D", the first dot becomes the separator, the second is
    // passed over, and the result is "DMY" with '.'.
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            if (!order.empty() && order.size() < 3 && separator == 0)
                separator = format[at];
            // A separator of several bytes, as in "%Y年%m月%d日", cannot be told by one.
            if (static_cast<unsigned char>(format[at]) >= 0x80)
                return std::nullopt;
            continue;
        }
        if (++at == format.size())
            break;
        if (format[at] == 'E' || format[at] == 'O' || format[at] == '-') // modifiers of the field that follows
            if (++at == format.size())
                break;
        // The two strings pair up by position: d and e give D, m gives M, Y and y give Y. Other
        // fields add nothing.
        const std::string_view fields = "dmYye";
        const std::string_view letters = "DMYYD";
        if (const std::size_t field = fields.find(format[at]); field != std::string_view::npos)
            order += letters[field];
    }
    // Three letters alone are not enough: a repeated field, as in "DDM", must fail too.
    if (order.size() != 3 || separator == 0 || order.find('D') == std::string::npos ||
        order.find('M') == std::string::npos || order.find('Y') == std::string::npos)
        return std::nullopt;
    return std::pair(order, separator);
}

std::string LanguageOfLocale(std::string_view locale)
{
    // Must come before the cut below, which would leave only "zh".
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK"))
        return "zh-tw";
    return base::AsciiLower(locale.substr(0, locale.find_first_of("_.@:")));
}

Info Detect()
{
    Info detected{.language = Language(), .hourFormat = HourFormat(), .culture = DetectCulture()};
    DetectDateOrder(detected);
    if (utsname system{}; uname(&system) == 0) {
        detected.operatingSystem = std::string(system.sysname) + ' ' + system.release;
        detected.model = std::string("Desktop ") + system.machine;
    }
    return detected;
}

std::string Version()
{
    return VERSION;
}

} // namespace device
