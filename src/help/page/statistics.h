// The statistics view: lifetime figures and the list of past days, which loads in batches.
#pragma once

namespace buttonScript {

/// The statistics are shown instead of the topics.
inline bool pageHelp_state = false;

/// Switches between the topics and the statistics.
void SetHelpStatsButton();

/// Shows one of the two, and closes the settings and the save slots.
void ShowTopicsOrStatistics(bool statistics);

/// Rewrites the lifetime figures.
void UpdateStatsText();

/// Every tick: adds the rows of a running batch one after another while the help page is open.
void StepStatsBatch();

/// Every second: starts the next batch once the player has scrolled to the end of the list.
void StartStatsBatchAtListEnd();

} // namespace buttonScript
