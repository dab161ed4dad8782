#pragma once

namespace theGame {

/// Start-up: takes the slot of this run from the preference "idx", and sets the paths of all its files
/// and of the error log.
void SelectSaveSlot();

/// Deletes a slot's files and keys. The current slot is refused.
void EraseSaveIdx(int idx);

/// The failure screen's new-game button: marks the current slot as broken, chooses the first other slot
/// that is not for the next start, and leaves.
void ChangeSaveIdxDueToException();

} // namespace theGame
