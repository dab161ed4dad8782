#pragma once

namespace theGame {

inline constexpr int CELL_COLOR_BY_STATE = 0;
inline constexpr int CELL_COLOR_MARKED = 1;

/// Tints a cell's sprite: by its state, black for marked, or white for any other `setcolor`.
void SetCellColor(int x, int y, int setcolor);

} // namespace theGame
