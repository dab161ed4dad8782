#pragma once

#include <vector>

/// The build palette.
namespace theGame {

/// By entry, whether the level allows it; empty until the palette is built. Sorting does not touch it.
inline std::vector<bool> secureAddPageButtonInteractable;

/// Rebuilds every entry for the player's level and language, and the fast-switch bar's defaults with them.
void BuildAddPage();

/// Puts the entries in the player's order: at once with `force`, else by sliding.
void SortBuildAddPage(bool force);

/// One tick of that slide.
void StepPaletteSlide();

} // namespace theGame
