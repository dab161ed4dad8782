// The mine's statistics panel, which slides in over the page, and its button.
#pragma once

namespace mineScript {

/// Remembers the look of the button; runs once, at the start.
void InitStats();

bool IsStatsOpen();

/// The button: opens or closes the panel. In the white-chest mode it only ends that mode.
void OpenStats();
/// Closes the panel if it is open.
void CloseStats();

/// Redraws the panel if it is open.
void GenerateStats();

void ResetStatsButtonText();
/// Twice a second: runs an arrow over the button while a tap on it would close something.
void StepStatsButtonArrow();

// Every step.
void SlideStats();
void FadeStatsButton();

} // namespace mineScript
