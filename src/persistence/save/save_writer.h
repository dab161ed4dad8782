#pragma once

#include <cstdint>

namespace theGame {

/// Saving is switched off for the rest of the run.
inline bool debugSaveAllNoSave = false;
/// How many starts have found an interrupted save. From 1 on, saves write no local backup.
inline int quitErrors = 0;
/// The real-time counter at the end of the last complete save.
inline double timeSinceLastSaveAll = 0;
/// Least real seconds between two autosaves.
inline float timeBetweenSaves = 55;
/// False while a save runs and after one that failed.
inline bool lastSaveAllExecutedProperly = true;
inline bool lastSaveHasNotBackup = false;
/// Bytes in the last verified local backup; -1 when saves skip it.
inline std::int64_t backupSize = 0;

/// Writes the whole current slot. Does nothing while quitting or after a failure. Never throws:
/// a save that fails is logged and leaves its progress marker for the next start to find.
void SaveAll();

/// Asks for a save at the end of the frame, for a change that must not wait for the autosave. The save waits while
/// the page does not allow one.
void RequestSave();
/// The end of a frame: saves if that was asked for.
void SaveIfRequested();

/// Puts the files of the last save that reached the preferences in their places, and drops those of a save that
/// did not. Start-up does this in case the last run was killed while it saved.
void FinishLastSave();

/// False on the delete and move pages, where the board is in the middle of an edit.
bool IsPageAllowsToSave(int page);

} // namespace theGame
