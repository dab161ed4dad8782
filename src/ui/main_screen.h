#pragma once

/// The controls and marks that lie over the board.
namespace theGame {

/// The last value given to `EnableSideButtons`.
inline bool sideButtonsEnabled = false;

/// Shows the crosshair when `mode`, the player's setting and the page all allow it, and hides it otherwise.
void Crosshair(bool mode);

/// Shows or hides the buttons below the top panel and, once the tutorial is over, the controller.
void EnableSideButtons(bool mode);

/// Hides the progress bar of a hold gesture and puts it back to its resting look.
void SetProgressBarActiveFalse();

/// Each tick: fades the highlight circle.
void StepNodeCircle();

} // namespace theGame

namespace buttonScript {

/// Moves the camera to a board place; with `ortho` it also returns to the standard zoom.
void CenterAtPos(int x, int y, bool ortho);
/// Moves the camera to a region's tower, in answer to a tap.
void CenterAtRegion(int idx);
/// Rings the centre of the screen for a moment.
void ShowNodeCircle();

} // namespace buttonScript
