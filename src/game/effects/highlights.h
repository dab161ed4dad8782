#pragma once

// Once a second, whatever wants the player's attention swells for a moment.
namespace varlist {

/// Something in the top panel wants attention, so the controller's dot is red and blinks.
inline bool controllerDotRed = false;

} // namespace varlist

namespace theGame {

/// Each tick: the cycle's steps, and the glow behind the controller. `tick` is the count within the second.
void StepHighlights(int tick);

} // namespace theGame
