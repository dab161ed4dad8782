#pragma once

// Once a second, whatever wants the player's attention swells for a moment.
namespace varlist {

/// Something in the top panel wants attention, so the controller's dot is red and blinks.
inline bool controllerDotRed = false;

} // namespace varlist

namespace theGame {

/// Each tick: the cycle's steps. `tick` is the count within the second.
void StepHighlights(int tick);
/// Each tick: the glow behind a controller that is off, or has a full reserve to spend.
void StepControllerGlow(int tick);
/// Every tenth tick: moves the tutorial's arrow while there is one.
void StepTutorialArrow();

} // namespace theGame
