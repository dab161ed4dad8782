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
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (const std::string_view locale = value ? value : ""; !locale.empty())
            return LanguageOfLocale(locale);
    }
    return Info().language;
}

int HourFormat()
{
    const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (!locale)
        return -1;
    const std::string_view format = nl_langinfo_l(T_FMT, locale);
    const bool twelve = base::Contains(format, "%r") || base::Contains(format, "%I") || base::Contains(format, "%l");
    freelocale(locale);
    return twelve ? 12 : 24;
}

} // namespace

std::string LanguageOfLocale(std::string_view locale)
{
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK"))
        return "zh-tw";
    return base::AsciiLower(locale.substr(0, locale.find_first_of("_.@:")));
}

Info Detect()
{
    Info detected{.language = Language(), .hourFormat = HourFormat()};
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
