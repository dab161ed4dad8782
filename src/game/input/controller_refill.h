#pragma once

namespace theGame {

/// Each tick: while the controller's reserve bar is held, moves the reserve into its run time.
/// `tick` is the count within the second.
void StepControllerRefill(int tick);

} // namespace theGame
