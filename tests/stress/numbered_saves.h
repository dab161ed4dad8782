// A game whose every part tells which save it comes from.
#pragma once

#include <optional>

namespace stress {

/// Turns a new game into number 0.
void BeginNumberedGame();
/// Changes the cash, the board, a quest, the store, the mine and the storage snapshot to those of the number.
void PlayOnTo(int number);

/// The number by the cash, after checking that the board is of the same save.
int LoadedNumber();
/// The numbers by the quest's progress and by the stored building; nothing when it is gone.
std::optional<int> QuestNumber();
std::optional<int> StoreNumber();
/// The numbers by the mine's file and by the storage snapshot.
int MineNumber();
int SnapshotNumber();

} // namespace stress
