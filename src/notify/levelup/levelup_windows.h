#pragma once

/// The two windows of the level-up help page.
namespace helplvlupScript {

/// Opens or closes the window that sells one more hour before the level-up check.
void OpenSetHourWindow();
/// Closes it if it is open.
void CloseSetHourWindow();
/// Shows that window with the current time; the clock calls it every minute while it is open.
void UpdateSetHourWindow();
/// Its pay button.
void DoSetHourWindow();

/// Opens or closes the window that draws the shown day's bars on one scale.
void FillFullBarWindow();
/// A carousel switch: an open window turns to the day now shown, with the sound of opening, unless it shows it.
void TurnFullBarWindow();
/// Redraws that window, when it is open, for the day now shown, without a sound.
void RefreshFullBarWindow();
void CloseFullBarWindow();

} // namespace helplvlupScript
