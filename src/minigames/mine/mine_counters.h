// The mine's counters, which are saved with the slot.
#pragma once

namespace theGame {

/// Cells dug over all mine levels.
inline int pagemine_total = 0;
/// The drill's heat, 0 to 300. It cools by 2 a second, also while the game is closed.
inline int pagemine_bar = 0;

} // namespace theGame

namespace mineScript {

/// Writes the counters to their two save positions.
void SaveSpecialSave();

/// Reads them back; a field that is no number throws.
void SaveSpecialLoad();

} // namespace mineScript
