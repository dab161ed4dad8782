#include "persistence/save/save_slots.h"

#include "game/store/element_store.h"
#include "grid/progress/storage_snapshot.h"
#include "minigames/mine/mine_grid.h"
#include "notify/levelup/day_reports.h"
#include "notify/notification_file.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/preferences.h"
#include "ui/lang/languages.h"

#include <fmt/core.h>

namespace theGame {
namespace {

void SetFilePaths()
{
    LOG_PATH_FILE = files::PathOf("error_log.txt");
    BACKUP_PATH = SlotFilePath(SlotFile::Backup);
    eqScript::EQ_PATH_FILE = SlotFilePath(SlotFile::ElementStore);
    helplvlupScript::STORAGE_PATH_FILE = SlotFilePath(SlotFile::DayReports);
    mineScript::MINE_PATH_FILE = SlotFilePath(SlotFile::Mine);
    glitchfix_storageenergylvlup::PATH_FILE = SlotFilePath(SlotFile::StorageSnapshot);
    notifyScript::SAVE_PATH = SlotFilePath(SlotFile::Notifications);
}

void EraseKeys(int idx)
{
    for (const std::string& key : prefs::KeysWithPrefix(SlotKeyPrefix(idx)))
        PrefsCache::DeleteKey(key);
}

/// The backup is all that is left of the slot's game, and a new game would overwrite it with its first save.
void RestoreLostSlot(int idx)
{
    const std::string path = SlotFilePath(SlotFile::Backup, idx);
    if (BackupCheck(BackupMode::Replay, idx).Failed()) {
        EraseKeys(idx);
        files::Move(path, path + ".damaged");
    }
    // Only a new game chooses a language, and the player's choice was in no backup.
    if (!PrefsCache::HasKey("lang"))
        PrefsCache::SetInt("lang", varlist::LANGUAGE_DEFAULT);
    ToLog(fmt::format("[error] at 0xE4:05:{}", idx));
}

void RestoreLostSlots()
{
    if (!prefs::DamageReport().empty())
        ToLog("[error] at 0xE4:04:'" + prefs::DamageReport() + "'");
    for (int idx = 0; idx < SAVE_SLOT_COUNT; ++idx)
        if (!PrefsCache::HasKey(GetSavePath(svp_lastdate, idx)) && !PrefsCache::HasKey(GetBackupSpecialKey(idx)) &&
            files::Exists(SlotFilePath(SlotFile::Backup, idx)))
            RestoreLostSlot(idx);
}

} // namespace

int ChosenSaveSlot()
{
    const int idx = PrefsCache::GetInt("idx");
    return idx >= 0 && idx < SAVE_SLOT_COUNT ? idx : 0;
}

void SelectSaveSlot()
{
    SAVE_PATH_INDEX = ChosenSaveSlot();
    SetFilePaths();
    FinishLastSave();
    RestoreLostSlots();
}

void EraseSaveIdx(int idx)
{
    if (idx == SAVE_PATH_INDEX || idx == CURRENT_SLOT)
        return ToLog("[error] at (0xB6)");
    for (int file = 0; file < SLOT_FILE_COUNT; ++file)
        files::Delete(SlotFilePath(static_cast<SlotFile>(file), idx));
    files::Delete(SlotFilePath(SlotFile::ElementStore, idx) + ".bak");
    // The keys go at the end of the frame. A backup that a power cut brought back without them would restore the slot.
    files::SyncDataFolder();
    EraseKeys(idx);
}

void ChangeSaveIdxDueToException()
{
    for (int idx = 0; idx < SAVE_SLOT_COUNT; ++idx) {
        if (idx == SAVE_PATH_INDEX || PrefsCache::GetInt(GetSavePath(svp_error, idx)) != 0)
            continue;
        Prefs_SetBool(GetSavePath(svp_error), true);
        PrefsCache::SetInt("idx", idx);
        Prefs_SetBool("exception", true);
        break;
    }
    host::Quit();
}

} // namespace theGame
