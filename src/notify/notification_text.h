#pragma once

#include <string>
#include <vector>

namespace notifyScript {

/// Notification text `textid` of a language, with "[000]", "[001]", ... replaced by the arguments in turn.
std::string FormatNotifyString(int langid, int textid, const std::vector<std::string>& args = {});

/// The same in the player's language.
std::string NotifyText(int textid, const std::vector<std::string>& args = {});

/// The title that all warnings share.
std::string WarningTitle();

/// "Day 12"
std::string DayTitle(int day);

} // namespace notifyScript
