// The mine page: what the rest of the game needs to open, close and decorate it.
#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object pageMine;

/// Finds the objects of the mine page and hides it.
void BindMinePage();

} // namespace varlist

namespace mineScript {

/// Attaches the handlers of the page's buttons.
void WireMinePage();

/// Start callback; runs after the scene objects are bound.
void InitMinePage();

/// Shows the page and builds the shaft. Reopens the statistics if they were left open, and labels their button.
void GeneratePanel();

/// Ends the white-chest mode, undoes unfinished digging, removes the cells and saves the shaft.
void ClosePanel();

/// Every frame: digging, bombs, puzzles and the page's animations.
void MineTick();

/// The attention pulse: enlarges the market button while an offer can be met, and the exchange button while it
/// gives purple gems.
void PulseMineHints();

/// Ends the pulse: both buttons return to their size.
void RestMineHints();

/// The cell that the tutorial arrow should point at, scrolled into view; empty once the player has dug, or while
/// the market is shown.
scene::Object ShowFirstDigCell();

} // namespace mineScript
