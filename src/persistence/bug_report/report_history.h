#pragma once

#include <string>
#include <string_view>

/// The bug reports that were sent from the current slot: a line each in a file, and a list on the page.
namespace buttonScript {

/// Stands for a line break wherever a report has to be one line.
inline constexpr std::string_view REPORT_LINE_BREAK = " [n] ";

/// Lists the reports of earlier runs; only the first call does anything.
void LoadReportHistory();
/// Dates a message that has just been sent, lists it and adds it to the file.
void AddToReportHistory(const std::string& message);

} // namespace buttonScript
