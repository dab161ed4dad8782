#pragma once

#include <array>

namespace theGame {

/// The building picked on the move page; (-1, -1) for none.
inline std::array<int, 2> movecell{-1, -1};

/// A tap on the move page: picks, drops or releases a building, or places one from the store.
void TapMovePage(int x, int y);

} // namespace theGame

namespace buttonScript {

/// The move was started from the cell page, and leaving the move page returns there.
inline bool pageCellButtonMove = false;
/// That building is no longer picked, so leaving the move page goes to the main page.
inline bool pageCellButtonMoveDontReturnToPageAdd = false;

/// The cell page's move button.
void PageCellButtonMove();

} // namespace buttonScript
