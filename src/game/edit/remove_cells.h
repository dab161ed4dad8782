#pragma once

namespace buttonScript {

/// Real time at which the player last agreed to the delete question.
inline double timeSinceLastDeleteApprove = 0;

/// Bracket the sales of energy from storage that is being removed; the second tells the player what they brought.
void BeginEnergyRetrieval();
void ReportEnergyRetrieval();

/// Removes every marked cell and sells the energy stored in them. With `is_editor` (the delete page's own
/// button) it asks first when the buildings are valuable, and ends on the main page.
void FinishDeleteCell(bool is_editor);

} // namespace buttonScript
