/*
 * Turns the text of a log file into a numbered list. Lines are first gathered into entries, a new
 * one starting at each line that opens with a bracket; entries that are too short are dropped and
 * the rest lose all or part of their stamp. ShowLogs runs these steps and reads the settings,
 * which the console commands change.
 */
#include "help/console/log_viewer.h"

#include "base/text.h"
#include "base/utf8.h"
#include "help/console/console_command.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace theGame {
namespace {

// A stamp is "[2025/01/02 03:04:05] ".
constexpr int STAMP_LENGTH = 22;
// Cutting out characters 11 to 19 removes the time but keeps the closing bracket: "[2025/01/02
// 03:04:05] x" becomes "[2025/01/02] x".
constexpr int DATE_END = 11;
constexpr int TIME_END = 20;
/// A stamp, one character and the blank that follows each line.
constexpr int SHORTEST_ENTRY = STAMP_LENGTH + 2;

// The stamp itself is not checked, so a continuation line that opens with a bracket also starts an
// entry.
bool StartsMessage(std::string_view line)
{
    return line.size() >= 3 && line.front() == '[';
}

std::string ShortenStamp(std::string_view entry, bool withDate)
{
    if (withDate)
        return utf8::Substring(entry, 0, DATE_END) + utf8::Substring(entry, TIME_END);
    return utf8::Substring(entry, STAMP_LENGTH);
}

std::string ReadOrEmpty(const std::string& path)
{
    try {
        return files::ReadAll(path);
    } catch (const files::Error&) {
        // A log that cannot be read counts as empty, and the list then says "null".
        return {};
    }
}

} // namespace

std::vector<std::string> ReadLogMessages(std::string_view log, bool withDate)
{
    // One entry exists from the start, so that lines before the first stamp have a place and
    // back() is valid.
    std::vector<std::string> entries(1);
    for (const std::string& line : base::SplitLines(log)) {
        if (StartsMessage(line))
            entries.emplace_back();
        entries.back() += line + " ";
    }

    std::vector<std::string> messages;
    for (const std::string& entry : entries) {
        // A bare stamp with its added blank has 23 characters and is dropped, as is the first
        // entry when it stayed empty.
        if (utf8::Length(entry) >= SHORTEST_ENTRY)
            messages.push_back(ShortenStamp(entry, withDate));
    }
    return messages;
}

std::string ListLogMessages(const std::vector<std::string>& messages, int first, int maxLength)
{
    std::string list;
    // `first` must not be negative, since it is used as an index; a start past the end gives an
    // empty list.
    for (int number = first; number < std::ssize(messages); ++number) {
        const std::string& message = messages[number];
        const bool fits = utf8::Length(message) <= maxLength;
        // With a limit of 52, a message of 52 characters stays whole and one of 53 is cut to 51.
        list += fmt::format("{} {}\r\n", number, fits ? message : utf8::Substring(message, 0, maxLength - 1));
    }
    if (list.empty())
        return "null";
    list.pop_back();
    return utf8::Substring(list, 0, MAX_LIST_LENGTH);
}

} // namespace theGame

void buttonScript::ShowLogs(const std::string& path)
{
    using namespace theGame;
    const std::vector<std::string> messages = ReadLogMessages(ReadOrEmpty(path), showLogsDate);
    // The number may be left from an earlier, longer log, so it is checked against the present
    // one.
    if (showLogsIdx >= 0 && showLogsIdx < std::ssize(messages))
        console::Say(messages[showLogsIdx], console::LONG_SECONDS);
    console::ShowList(ListLogMessages(messages, showLogsStartIdx, maxLengthPerLog));
}
