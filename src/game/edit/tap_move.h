#pragma once

#include "grid/place.h"

#include <optional>

namespace theGame {

/// The building picked on the move page.
inline std::optional<Place> movecell;

/// A tap on the move page: picks, drops or releases a building, or places one from the store.
void TapMovePage(Place place);

/// Lets go of the picked building: it and everything marked with it get their own colours back.
void ReleasePickedCell();

/// Forgets the picked building and all marks, and leaves the tints alone: for a building that has gone.
void ForgetPickedCell();

} // namespace theGame

namespace buttonScript {

/// The move was started from the cell page, and leaving the move page returns there.
inline bool pageCellButtonMove = false;
/// That building is no longer picked, so leaving the move page goes to the main page.
inline bool pageCellButtonMoveDontReturnToPageAdd = false;

/// The building that the cell page sent here is no longer the one being moved.
void DetachMoveFromCellPage();

/// The cell page's move button.
void PageCellButtonMove();

} // namespace buttonScript
