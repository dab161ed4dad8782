#pragma once

#include "grid/place.h"

// Selling stored energy by holding: one cell under the finger, or all cells of a kind through the manager.
namespace theGame {

/// The place holds storage with enough charge for a capture.
bool IsWorthCapturing(Place place);

/// One tick of the hold on a capacitor or battery.
void StepCapture();
/// Sells what that hold has drained.
void SettleCapture();

/// One tick of the hold on one of the store's two storage bars. `tick` is the count within the second.
void StepManagerCapture(int tick);
/// Sells what that hold has drained.
void FinishManagerCapture();

} // namespace theGame
