#pragma once

namespace theGame {

/// One game tick: the two timers when they are due, then every animation and hold gesture.
void RunGameTick();
/// Tells the frame when the next tenth tick comes, on which the steps of every tenth tick and the highlights act,
/// where the last one changed the scene. `leftOver` is the time since the last tick.
void NoteNextTenthTick(float leftOver);

} // namespace theGame
