#pragma once

#include "notify/levelup/day_reports.h"

#include <span>

namespace helplvlupScript {

/// The reports in a file; none when it is missing or damaged.
std::vector<DayReport> ReadDayReports(const std::string& path);

/// Replaces the file. When that fails the old one stays, and the next day's write makes up for it.
void WriteDayReports(const std::string& path, std::span<const DayReport> reports);

} // namespace helplvlupScript
