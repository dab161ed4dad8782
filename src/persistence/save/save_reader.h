#pragma once

namespace theGame {

/// The section that loading has reached; 999 once it has finished.
inline int LoadAll_error_phase = 0;
/// The slot is in memory and may be saved. Start-up as a whole ends later, with `loaded`.
inline bool LoadAll_loaded = false;

/// Rebuilds the game from the current slot, or begins a new one. Runs once. A damaged board is repaired;
/// a number that cannot be read throws.
void LoadAll();

} // namespace theGame
