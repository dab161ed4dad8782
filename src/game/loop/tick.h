#pragma once

namespace theGame {

/// One game tick: the two timers when they are due, then every animation and hold gesture.
void RunGameTick();
/// Tells the frame when the next tenth tick comes, whose steps are on a clock of their own, where those of the last one
/// changed the scene. `leftOver` is the time since the last tick.
void NoteNextTenthTick(float leftOver);

} // namespace theGame
