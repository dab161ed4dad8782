// A game whose every part tells which save it comes from.
#pragma once

#include <optional>

namespace stress {

/// Turns a new game into number 0.
void BeginNumberedGame();
/// Changes the cash, the board, a quest and the store to those of the number.
void PlayOnTo(int number);

/// The number by the cash, after checking that the board is of the same save.
int LoadedNumber();
/// The numbers by the quest's progress and by the stored building; nothing when it is gone.
std::optional<int> QuestNumber();
std::optional<int> StoreNumber();

} // namespace stress
