#pragma once

#include <array>

/// The bar on the build and move pages that changes the building without going through the palette.
namespace theGame {

/// The types that follow the recently chosen ones on the bar; 0 for an empty place.
inline std::array<int, 13> fastSwitchDefaultList{};

/// Takes the defaults from the palette: in the player's order, what the level allows and has not outgrown.
void ChooseFastSwitchDefaults();

void BuildFastSwitchPage();

/// Pays for what is placed, then opens the move page (button 0) or chooses the button's type.
void OnClickFastSwitchButton(int idx);

} // namespace theGame
