#pragma once

/// The cell page: the inspection screen of one built place of the board.
namespace theGame {

/// The shown building has no wire, so the action button leads to the palette's wire entry.
inline bool buildCellPageNotConnectedToNetwork = false;

/// The place at the end of the shown building's power path; (0, 0) when there is none.
inline int buildcellpage_dest_x = 0;
inline int buildcellpage_dest_y = 0;

/// Kilograms of CO2 counted on a tower's page since it opened; -1 starts the count again.
inline double buildcellpageSumCO2Tower = -1;

/// Fills the page for a place, or closes it when nothing with a page stands there. Never changes the board.
void BuildCellPage(int x, int y);

} // namespace theGame
