#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Copies of a slot kept by the web service, each under a code.
namespace theGame {

inline constexpr int BACKUP_CODE_LENGTH = 10;
/// The characters of a backup code.
inline constexpr std::string_view standardChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// One of this installation's backups; the texts are the service's.
struct ListedBackup {
    std::string code;
    bool active = false;
    std::string added; ///< UTC
    std::string used;  ///< UTC; empty when never loaded
    std::string cash;
    std::string day;
    std::string level;
};

/// The service's last list, in the order of the export window's drop-down.
inline std::vector<ListedBackup> Memory_ExportWindow_CodesListDropdown_List;

/// A backup has been imported and the game is quitting to load it.
inline bool backupImported = false;
/// Length of the imported text, for the quit screen.
inline int importedBackupLength = 0;
/// The last request for the list failed.
inline bool backupListFailed = false;
/// An import was refused because the chosen slot is in use; choosing an empty one reopens the export window.
inline bool importWaitsForEmptySlot = false;

/// Saves, and stores the slot with the service. The price is taken once the service has accepted it.
void ExportBackupToServer();
/// Loads a backup into the empty slot chosen for the next start, and quits.
void ImportBackupFromServer(const std::string& code);
/// Fills the drop-down from the service; with `loadpopup` the first code's details then open.
void GetBackupListFromServer(bool loadpopup);
/// Fills the drop-down, in grey, with the codes of the last list that arrived in any run.
void LoadBackupCodesFromPrefs();

} // namespace theGame
