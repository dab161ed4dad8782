// The mine page: opening, closing and its clock.
#pragma once

#include "platform/scene/object.h"

namespace mineScript {

/// Start callback; runs after the scene objects are bound.
void InitMinePage();

/// Shows the page and builds the shaft. What was left open over it is closed.
void GeneratePanel();

/// Ends the white-chest mode, undoes unfinished digging, removes the cells and saves the shaft.
void ClosePanel();

/// Takes back whatever cannot be saved half done: a dig, a lit bomb, a timed chest, a puzzle.
void SettleShaft();

/// Starts the next level's shaft, once this one is dug out.
void LvlUp();

/// Every frame: digging, bombs, puzzles and the page's animations.
void MineTick();

/// The attention pulse: enlarges the market button while an offer can be met, and the exchange button while it
/// gives purple gems.
void PulseMineHints();

/// Ends the pulse: both buttons return to their size.
void RestMineHints();

/// The cell that the tutorial arrow should point at, scrolled into view; empty once the player has dug, or while
/// the shaft is out of view.
scene::Object ShowFirstDigCell();

} // namespace mineScript
