#pragma once

#include "grid/place.h"

// After a long press on the main page, the finger carries a building or pulls a wire along.
namespace theGame {

void BeginFastMove(Place building);
void BeginReroute(Place wirePart);

/// One of the two drags owns the finger.
bool IsDraggingOnBoard();
/// Each frame of a drag: follows the finger from place to place.
void StepBoardDrag();
void EndBoardDrag();

} // namespace theGame
