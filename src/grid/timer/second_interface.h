#pragma once

// The one-second timer's work on the interface, in the order in which the timer does it.
namespace theGame {

/// Opens the level-up report, and after it the level-up help, once the player is on the main page.
void OpenWaitingLevelPages();
/// Ends presses whose release never arrived.
void ReleaseLostPresses();
/// Writes the demand, the time and the premium points into the top panel's strip.
void ShowStripTexts();
void RebuildOpenDrawers();
/// Rebuilds the cell page, or lights the build page's finish button once the cash covers the price.
void RefreshOpenPage();
/// Refreshes the line under the crosshair, and offers a waiting report.
void RefreshMainScreen();
void BlinkCommandCaret();
void BlinkControllerDot();

/// Twice a second: blinks the arrow that tells a beginner of the build page's description.
void BlinkBuildInfoHint();

} // namespace theGame
