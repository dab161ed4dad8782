#pragma once

#include <string>

/// The names that the game and its web service agree on and that outsiders should not guess.
/// Whoever runs a service sets them through the environment variable named with each.
namespace service {

/// GRIDWRIGHT_LOG_SCRIPT: takes the lines of the error log.
std::string LogScript();
/// GRIDWRIGHT_BACKUP_SCRIPT: keeps the online backups.
std::string BackupScript();
/// GRIDWRIGHT_BUG_REPORT_SCRIPT: takes the players' bug reports.
std::string BugReportScript();
/// GRIDWRIGHT_CLOCK_OVERRIDE_WORD: in a reply of the time service, accepts whatever the device's clock says.
std::string ClockOverrideWord();

} // namespace service
