#pragma once

namespace theGame {

/// One game tick: the two timers when they are due, then every animation and hold gesture.
void RunGameTick();

} // namespace theGame
