#pragma once

// The few frames between the exit save and the end, which show how the save went.
namespace theGame {

/// Covers the game and holds the frame loop.
void BeginQuitScreen();
/// One frame of it; the last one quits. Does nothing unless it has begun.
void StepQuitScreen();

} // namespace theGame
