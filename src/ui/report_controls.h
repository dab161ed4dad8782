#pragma once

namespace theGame {

/// The tip that the report page shows.
inline int lastTip = 0;

} // namespace theGame

namespace buttonScript {

/// The report button below the top panel: opens the report that is waiting.
void ShowReport();

void PageReportNextTip();
/// Shows tip `lastTip`, or the first when there is no such tip.
void PageReportLoadTip();

/// The report's help text, whose first line is also the page's heading.
constexpr int G_LANG_REPORT_HELP = 129;
constexpr int REPORT_DESC_HELP = -1;
/// Explains field 0 to 11 of the report, or toggles the help text for `REPORT_DESC_HELP`.
void ShowReportDesc(int idx);

} // namespace buttonScript
