#pragma once

#include "grid/place.h"

#include <optional>

namespace theGame {

/// The building picked on the move page.
inline std::optional<Place> movecell;

/// A tap on the move page: picks, drops or releases a building, or places one from the store.
void TapMovePage(int x, int y);

/// Lets go of the picked building: it and everything marked with it get their own colours back.
void ReleasePickedCell();

} // namespace theGame

namespace buttonScript {

/// The move was started from the cell page, and leaving the move page returns there.
inline bool pageCellButtonMove = false;
/// That building is no longer picked, so leaving the move page goes to the main page.
inline bool pageCellButtonMoveDontReturnToPageAdd = false;

/// The cell page's move button.
void PageCellButtonMove();

} // namespace buttonScript
