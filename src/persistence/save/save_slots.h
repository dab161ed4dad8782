#pragma once

namespace theGame {

/// The slot that the next start will load: the preference "idx", or 0 when that names no slot.
int ChosenSaveSlot();

/// Start-up: makes the chosen slot the current one, and sets the paths of its files and of the error log.
/// A save that a kill cut short is finished or dropped, and a slot that the preferences have lost is restored
/// from its local backup.
void SelectSaveSlot();

/// Deletes a slot's files and keys. The current slot is refused.
void EraseSaveIdx(int idx);

/// The failure screen's new-game button: marks the current slot as broken, chooses the first other slot
/// that is not for the next start, and leaves.
void ChangeSaveIdxDueToException();

} // namespace theGame
