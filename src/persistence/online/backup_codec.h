#pragma once

#include "persistence/online/online_backup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts that the game and the service exchange about online backups.
namespace theGame {

/// A local backup file as one line with an end marker, free of apostrophes and tabs.
std::string EncodeBackupExport(std::string_view backupFile);
/// Undoes the escapes. Nothing for a text that lacks the end marker, and so was cut short.
std::optional<std::string> DecodeBackupExport(std::string_view exportText);

/// The key lines of a decoded backup, moved to slot `idx`; empty when it has none.
std::string MoveBackupToSlot(std::string_view decodedBackup, int idx);

/// Entries that do not have the eight fields are left out.
std::vector<ListedBackup> ParseBackupList(std::string_view reply);

} // namespace theGame
