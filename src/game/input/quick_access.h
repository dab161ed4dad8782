#pragma once

// The three long presses that remove, move and connect without going through the palette.
namespace theGame {

/// One tick of fast remove and fast move, whichever of them is counting.
void StepQuickAccess();
/// One tick of fast connect.
void StepFastConnect();
/// Stops them for the rest of this press.
void StopQuickAccess();

} // namespace theGame
