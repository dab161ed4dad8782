// The error log as a numbered list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace theGame {

inline constexpr int DEFAULT_MAX_LENGTH_PER_LOG = 52;
/// The console shows no list longer than this many characters.
inline constexpr int MAX_LIST_LENGTH = 10000;

/// The longest message that is listed whole.
inline int maxLengthPerLog = DEFAULT_MAX_LENGTH_PER_LOG;
inline bool showLogsDate = false;
/// The number of the first message listed.
inline int showLogsStartIdx = 0;
/// The number of a message that is also shown whole in the main text, or -1.
inline int showLogsIdx = -1;

/// The messages of a log, each on one line and without its time stamp; `withDate` keeps the date.
std::vector<std::string> ReadLogMessages(std::string_view log, bool withDate);

/// The numbered list from message `first` on; "null" when there is nothing to list.
std::string ListLogMessages(const std::vector<std::string>& messages, int first, int maxLength);

} // namespace theGame

namespace buttonScript {

/// Lists the log file in the pop-up, by the settings above.
void ShowLogs(const std::string& path);

} // namespace buttonScript
