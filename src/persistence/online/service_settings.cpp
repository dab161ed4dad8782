/*
 * Looks up the names shared with the service in environment variables, on each call anew, and
 * falls back to a built-in text.
 */
#include "persistence/online/service_settings.h"

#include <cstdlib>

namespace service {
namespace {

std::string Setting(const char* variable, const char* standard)
{
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset. The text is copied at once, because
    // getenv's result may not survive a later change to the environment.
    return value && *value ? value : standard;
}

} // namespace

std::string LogScript()
{
    return Setting("GRIDWRIGHT_LOG_SCRIPT", "b_2d60e41b.php");
}

std::string BackupScript()
{
    return Setting("GRIDWRIGHT_BACKUP_SCRIPT", "ba_7b1en2095fe3.php");
}

std::string BugReportScript()
{
    return Setting("GRIDWRIGHT_BUG_REPORT_SCRIPT", "b2_4e17b0d52.php");
}

std::string ClockOverrideWord()
{
    return Setting("GRIDWRIGHT_CLOCK_OVERRIDE_WORD", "@skipclockz");
}

} // namespace service
