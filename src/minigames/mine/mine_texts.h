// The three readouts of the mine page.
#pragma once

#include "minigames/mine/mine_counters.h"

namespace mineScript {

/// The mine's level and price bonus, and under them every countdown that is running.
void UpdateLevelText();

/// The shaft's progress (`showCount`) or, for a few seconds, the dug total; then the queue, with its limit if asked.
void UpdateTotalCountText(bool showCount, bool highlightMaxLate);
/// Whether the progress is shown, not the dug total.
bool IsProgressShown();
/// Every second: goes back from the total to the progress, and blinks the last few cells.
void ProgressTextSecond();

/// The chests in the two containers. A count is red when its container is full or `highlight` names it.
void UpdateChestsInfoText(ChestKind highlight = ChestKind::None);

} // namespace mineScript
