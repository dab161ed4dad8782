// The white-chest mode: a full set of gems buys a bomb, and the player picks an empty cell for it.
#pragma once

namespace mineScript {

inline bool isExchangeWhiteChestActive = false;

/// Starts the mode. Nothing is spent until a cell is picked.
void EnableExchangeWhiteChest();
void DisableExchangeWhiteChest();

/// The mode is on, and the cell is dug and empty.
bool CanTakeWhiteChest(int idx);
/// Puts the chest there, takes the gems and ends the mode.
void PlaceWhiteChest(int idx);

/// Flips the markers between shown and hidden.
void BlinkWhiteChestMarkers();
/// Every second step: marks the cells that can take the chest, and shakes the mode's icon.
void StepWhiteChestMode();

} // namespace mineScript
