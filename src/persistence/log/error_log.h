#pragma once

#include <string>

namespace theGame {

/// The error log's full path. Until start-up has set it, no line is written to a file.
inline std::string LOG_PATH_FILE;

/// The game's one diagnostic channel: shows the text (preference "debug"), appends it to the error log and
/// uploads it (preference "reportbugs"). Repeats are dropped, and so is everything after 13 texts. Never throws.
/// `forcenovisible` keeps it off the screen, `nofilelogs` out of the file; `unsent` marks a resent line.
void ToLog(const std::string& str, bool forcenovisible = false, bool nofilelogs = false, bool unsent = false) noexcept;

/// From now on the warnings, errors and exceptions that reach the platform's log hook go to ToLog.
void InstallEngineLogHook();

/// False when the player has switched the automatic reports off.
bool ReportsAreUploaded();

} // namespace theGame
