#pragma once

#include "base/date.h"

// What the player is told about when they last played.
namespace theGame::catchup {

/// The game clock is earlier than the last save. A small step ends the run, since waiting mends it, and gives false;
/// a large one is logged and announced, and play goes on.
bool AcceptBackwardClock(const base::DateTime& lastSave);

/// Once in a run: shows on the curtain when the player left, and sets up its replay of the time since.
void ShowLastSeen(const base::DateTime& lastSave, int secondsAway);

} // namespace theGame::catchup
