#pragma once

#include "base/date.h"
#include "grid/report/away_report.h"

#include <optional>

namespace theGame {

/// Simulates, in one pass, the time from the last save to the game clock, and saves. `extraSeconds` is the part of the
/// absence that is left for a further run. Gives nothing when there was no time to make up for.
std::optional<AwayReport> CALCULATE(int extraSeconds);

/// When the game was last saved, by the game clock.
base::DateTime GetLastSaveTime();
/// The seconds from the last save to the game clock: 0 in a new game, negative when the clock has gone back.
int GetSecondsAway();

} // namespace theGame
