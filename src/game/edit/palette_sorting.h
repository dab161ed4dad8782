#pragma once

namespace buttonScript {

/// The player changed the palette's order since it was last saved.
inline bool trigger_saveAddPageCustomSorting = false;

/// The palette's arrows: each starts its sorting mode, or ends the other arrow's.
void SetPageAddArrowUp();
void SetPageAddArrowDown();
/// Restores the default order.
void SetPageAddArrowReset();

/// A sorting mode is on: a tap on an entry moves it instead of choosing it.
bool IsSortingPalette();
/// Moves an entry one position in the direction of that mode.
void MovePaletteEntry(int entry);

} // namespace buttonScript
