#pragma once

#include "persistence/save/save_keys.h"

#include <string>

/// A plain-text copy of a slot's preferences, one "key TAB value" a line, from which lost values are restored.
namespace theGame {

/// Full path of the current slot's backup file.
inline std::string BACKUP_PATH;

/// What BackupCheck has found.
struct BackupResult {
    bool warning = false;   ///< a line named an unknown position
    bool issue = false;     ///< a value differed or was missing, or a line was malformed
    bool repair = false;    ///< the preferences were changed to match the file
    bool io = false;        ///< the file could not be read
    bool dateIssue = false; ///< the file is older than the last backup that the preferences know of

    bool Failed() const { return issue || io; }
};

enum class BackupMode {
    Verify, ///< only compare
    Repair, ///< log what differs and take the file's value
    Replay, ///< fill an empty slot; differences are expected
};

/// Writes the current slot's backup file, and answers whether it could. A failure is logged, and leaves the file that
/// an earlier save wrote as it was.
bool BackupSave();

/// For a save that writes no backup: the file of the last one stays, for a store that is lost, but the slot is dated
/// later than the file by more than the start-up repair allows, so that it never takes the slot back to it.
void OutdateBackup();

/// Whether the current slot's backup file has changed since it was written. Nothing must be repaired from it then.
bool IsBackupDamaged();

/// Compares a slot's backup file with its preferences. A missing file raises no flag. Never throws.
BackupResult BackupCheck(BackupMode mode, int idx = CURRENT_SLOT);

} // namespace theGame
