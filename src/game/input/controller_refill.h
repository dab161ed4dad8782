#pragma once

namespace theGame {

/// Each tick: while the controller's reserve bar is held, moves the reserve into its run time.
/// `tick` is the count within the second.
void StepControllerRefill(int tick);

/// Draws the reserve bar, at its own scale, for what the reserve holds.
void ShowControllerReserve();

} // namespace theGame
