#pragma once

// The three long presses that remove, move and connect without going through the palette.
namespace theGame {

/// One tick of whichever of them is counting.
void StepQuickAccess();
/// Stops them for the rest of this press.
void StopQuickAccess();

} // namespace theGame
