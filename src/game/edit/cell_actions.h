#pragma once

namespace buttonScript {

/// The cell page's action button: upgrade, buy, switch or repair, by the type of the cell last pressed.
void DoCellAction();

/// Raises a plant or a tower by one level. Neither charges for it.
void CellAddLevel(int x, int y);
void TowerAddLevel(int x, int y);

} // namespace buttonScript
