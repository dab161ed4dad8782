#pragma once

#include "grid/place.h"

#include <string>

/// What each capacitor and battery held at the last level-up check.
struct storage_glitchfix_storageenergylvlup {
    theGame::BoardArray<int> Cell;
};

/// Stored energy counts towards a level-up only in the period in which it was made, so that it cannot be hoarded for a
/// later level. This snapshot tells the old charge from the new.
namespace glitchfix_storageenergylvlup {

/// The save slot's snapshot file; set at start-up.
inline std::string PATH_FILE;
inline storage_glitchfix_storageenergylvlup storage;

/// Takes a new snapshot.
void DoAction();
/// Reads the file; a missing or damaged one gives zeros.
void Load();
/// Writes the file; the game goes on if that fails.
void Save();

} // namespace glitchfix_storageenergylvlup
