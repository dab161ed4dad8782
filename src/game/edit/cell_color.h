#pragma once

#include "grid/place.h"
#include "platform/geometry.h"

namespace theGame {

inline constexpr int CELL_COLOR_BY_STATE = 0;
inline constexpr int CELL_COLOR_MARKED = 1;

/// Tints a cell's sprite: by its state, black for marked, or white for any other `setcolor`.
void SetCellColor(int x, int y, int setcolor);

/// Gives a cell the colour of its state.
void RestoreCellColor(Place place);
/// Gives a cell any colour; a building that has lost its sprite is logged.
void TintCell(Place place, Color color);

} // namespace theGame
