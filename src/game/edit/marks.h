#pragma once

#include "grid/place.h"

namespace theGame {

/// `c_mark` of a wire part or carbon-capture unit that goes with a marked or picked building.
inline constexpr int ATTACHMENT_MARK = -10;

/// Marks a place, or all parts of a wire, in black. A mark of 0 unmarks it and gives it its own colour back.
void SetMark(Place place, int mark);
void SetWireMark(int wire, int mark);

/// Marks, in black, the wires and carbon-capture units of the building at (x, y), but not the building.
void MarkConnectedCCSAndWiresAsWell(int x, int y);

/// Clears every mark on the board and leaves the tints alone.
void ClearMarks();
/// Clears every mark on the board and gives those cells their own colours back.
void ClearMarksAndTints();

} // namespace theGame
