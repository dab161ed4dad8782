#pragma once

#include "grid/report/away_report.h"
#include "platform/scene/object.h"

// One sheet of the report page. The main and the secondary report are two panels of the same layout.
namespace theGame {

/// Writes the report into the sheet's texts, bars and warnings.
void FillReportSheet(scene::Object panel, const AwayReport& report);
/// Makes each figure explain itself when it is tapped.
void WireReportSheet(scene::Object panel);

} // namespace theGame
