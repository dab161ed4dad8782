#include "persistence/save/save_writer.h"

#include "base/numeric.h"
#include "base/utf8.h"
#include "game/edit/palette_sorting.h"
#include "game/loop/frame_loop.h"
#include "game/store/element_store.h"
#include "grid/board.h"
#include "grid/counters.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/stations.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "grid/regions.h"
#include "minigames/mine/market_offers.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/mine/mine_grid.h"
#include "notify/maintenance/maintenance_save.h"
#include "notify/notification_file.h"
#include "notify/tutorial/tutorial.h"
#include "pages/palette/palette_order.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/time_checks.h"
#include "persistence/failure.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/base93.h"
#include "persistence/save/board_rows.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_reader.h"
#include "persistence/save/saved_counters.h"
#include "platform/clocks.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/scene/camera.h"
#include "ui/effects/indicators.h"
#include "ui/lang/languages.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"

#include <fmt/core.h>

#include <utility>

namespace theGame {
namespace {

constexpr int MARKER_FAILED = 999;
/// Counts the saves, and so numbers the batch of files that belongs to the preferences on disk.
constexpr const char* SAVE_COUNT_KEY = "correctsavetotal";
/// On a device where saves keep being cut short, first the backup is given up and then the flush.
constexpr int QUIT_ERRORS_WITHOUT_BACKUP = 1;
constexpr int QUIT_ERRORS_WITHOUT_FLUSH = 3;

/// The files of the last save wait for its preferences, which could not be written.
bool filesHeldBack = false;
/// A change that must not wait for the autosave asked for a save at the end of the frame.
bool saveRequested = false;

/// Keeps the start of the message for the next start-up, in case the log line does not get out.
void ReportSaveError(const std::string& key, std::string_view code, const std::string& message)
{
    constexpr int LONGEST_UNCUT = 30;
    constexpr int CUT_LENGTH = 28;
    PrefsCache::SetString(key,
                          utf8::Length(message) > LONGEST_UNCUT ? utf8::Substring(message, 0, CUT_LENGTH) : message);
    ToLog(fmt::format("[error] at {}:'{}'", code, message));
}

void BeginSave()
{
    lastSaveAllExecutedProperly = false;
    Prefs_SetBool(GetBackupSpecialKeySuccess(), false);
    // A station that is about to burn out must not escape it by a restart.
    if (std::exchange(setAllStationOverTimer, 0) != 0)
        SetAllStationOver();
    SaveAll_exsavesystemdata();
}

void SaveRegions()
{
    if (!std::exchange(trigger_saveRegions, false))
        return;
    std::string flags;
    for (const bool bought : Regions_active)
        flags += bought ? '1' : '0';
    PrefsCache::SetString(GetSavePath(svp_gras), flags);
}

void SavePaletteOrder()
{
    if (!std::exchange(buttonScript::trigger_saveAddPageCustomSorting, false))
        return;
    const std::string key = GetSavePath(svp_pageaddcustomsorting);
    if (buildAddPageCustomSorting == buildAddPageDefaultSorting)
        PrefsCache::DeleteKey(key);
    else
        PrefsCache::SetString(key, FormatPaletteOrder(buildAddPageCustomSorting));
}

void SaveChangedRows()
{
    ForEachBoardRow([](int part, int y) {
        if (isSectorToSave[part][y])
            SaveCellSector(part, y);
    });
}

void SaveLanguage()
{
    if (std::exchange(varlist::languageUpdate, false))
        PrefsCache::SetInt("lang", varlist::LANGUAGE);
}

void SaveProgress()
{
    PrefsCache::SetString(GetSavePath(svp_playerCash), convertvalto93(playerCash));
    PrefsCache::SetString(GetSavePath(svp_version), device::Version());
    PrefsCache::SetInt(GetSavePath(svp_gameDay), gameDay);
    PrefsCache::SetInt(GetSavePath(svp_playerLvl), playerLvl);
    PrefsCache::SetInt(GetSavePath(svp_tutorial_status), TutorialStatusToSave());
    PrefsCache::SetInt(GetSavePath(svp_globalController), globalController);
    PrefsCache::SetInt(GetSavePath(svp_globalControllerLoad), globalControllerLoad);
    PrefsCache::SetInt(GetSavePath(svp_globalControllerOff), globalControllerOff);
    Prefs_SetUlong(GetSavePath(svp_day_supply_procent), day_supply_procent);
    PrefsCache::SetInt(GetSavePath(svp_lastdate), PackedNow());

    const std::string timePlayedKey = GetSavePath(svp_playerTimePlay);
    savedpTimePlay = base::SaturatingAdd(PrefsCache::GetInt(timePlayedKey), std::exchange(playerTimePlay, 0));
    PrefsCache::SetInt(timePlayedKey, savedpTimePlay);
}

void SaveCameraPlace()
{
    const auto toCell = [](float coordinate) {
        return coordinate >= MAX_CELLS_F0 && coordinate <= MAX_CELLS_F ? base::RoundEven(coordinate) : START_REGION_XY;
    };
    const int x = toCell(scene::camera.position->x);
    const int y = toCell(scene::camera.position->y);
    PrefsCache::SetInt(GetSavePath(svp_region),
                       Regions_active.at(GetRegion(x, y)) ? ConvertCellToID(x, y) : START_REGION_ID);
}

void SaveZoomAndMine()
{
    PrefsCache::SetInt(GetSavePath(svp_camzoom), base::Trunc<int>(*scene::camera.size));
    // On other pages the shaft is unsaved only if its write failed when the mine was left.
    mineScript::Save();
}

/// A backup that fails leaves in its place the one of the last good save, which the next good one replaces.
bool WriteVerifiedBackup()
{
    if (!BackupSave()) {
        ToLog("[error] at 0xD4:01");
        return false;
    }
    if (BackupCheck(BackupMode::Verify).Failed()) {
        files::Discard(BACKUP_PATH);
        ToLog("[error] at 0xD4:01:A2");
        return false;
    }
    backupSize = files::Length(BACKUP_PATH);
    return true;
}

void SaveLocalBackup()
{
    if (quitErrors >= QUIT_ERRORS_WITHOUT_BACKUP) {
        // The file counts as verified, and once the count is reset the slot would be "repaired" back to it.
        OutdateBackup();
        lastSaveHasNotBackup = false;
        backupSize = -1;
        Prefs_SetBool(GetBackupSpecialKeySuccess(), true);
        return;
    }
    bool verified = false;
    try {
        verified = WriteVerifiedBackup();
        Prefs_SetBool(GetBackupSpecialKeySuccess(), verified);
    } catch (const std::exception& error) {
        ReportSaveError("gsaveerror01", "0xD4:14", error.what());
        files::Discard(BACKUP_PATH);
    }
    lastSaveHasNotBackup = !verified;
}

void ShowDiskIcon()
{
    if (!loaded)
        return;
    varlist::diskNode.SetColor(lastSaveHasNotBackup ? colors::RED : colors::WHITE);
    diskNodeScript::Restart();
}

void FlushPreferences()
{
    // The preferences on disk name the batch of held files that goes with them, so the held files' names must be on
    // disk first: a power cut keeps a rename only once the folder is synced.
    files::SyncDataFolder();
    // The flush is all or nothing, and a marker that it wrote would make a complete save look interrupted.
    PrefsCache::DeleteKey(GetSaveSpecialKeySuccess());
    if (quitErrors < QUIT_ERRORS_WITHOUT_FLUSH)
        prefs::Flush();
}

/// The progress marker holds a step's place in this list, counted from 1.
constexpr std::array SAVE_STEPS{
    BeginSave,
    eqScript::SaveAll,
    mineScript::MarketPlaceSave,
    mineScript::SaveSpecialSave,
    glitchfix_storageenergylvlup::Save,
    maintenanceScript::SaveSpecialSave,
    SaveRegions,
    SavePaletteOrder,
    SaveChangedRows,
    SaveLanguage,
    SaveProgress,
    SaveCameraPlace,
    SaveZoomAndMine,
    SaveLocalBackup,
    ShowDiskIcon,
    notifyScript::SaveData,
    FlushPreferences,
};

void WarnOfClockSetBack()
{
    const std::string key = GetSavePath(svp_lastdate);
    if (!PrefsCache::HasKey(key) || PackedNow() >= PrefsCache::GetInt(key))
        return;
    ToLog("[error] at 0xE0:A0");
    notify_SendChangeTimeNotify();
}

void RunSaveSteps()
{
    files::BeginBatch(PrefsCache::GetInt(SAVE_COUNT_KEY));
    WarnOfClockSetBack();
    int marker = 0;
    for (const auto step : SAVE_STEPS) {
        PrefsCache::SetInt(GetSaveSpecialKeySuccess(), ++marker);
        step();
    }
    timeSinceLastSaveAll = clocks::RealTime();
    lastSaveAllExecutedProperly = true;
}

void Attempt(void (*work)())
{
    try {
        work();
    } catch (const std::exception& error) {
        PrefsCache::SetInt(GetSaveSpecialKeySuccess(), MARKER_FAILED);
        lastSaveAllExecutedProperly = false;
        ReportSaveError("gsaveerror02", "0xE3:B0", error.what());
    }
}

} // namespace

void SaveAll()
{
    if (holdUpdate)
        return;
    if (!LoadAll_loaded)
        return ToLog("[error] at 0xE9:02");
    if (debugSaveAllNoSave || varlist::globalFailure)
        return;

    // The files wait until the preferences are on disk: a kill must not pair the board of one save with the
    // stored buildings or the quests of another. When the last save's preferences could not be written, its files
    // are still held back, and go with this save unless the preferences have made it meanwhile.
    if (filesHeldBack && prefs::CommitChanges())
        Attempt(FinishLastSave);
    const int number = base::SaturatingAdd(PrefsCache::GetInt(SAVE_COUNT_KEY), 1);
    PrefsCache::SetInt(SAVE_COUNT_KEY, number);
    Attempt(RunSaveSteps);
    // A step that failed skipped the flush and its sync, but the commit below still names the files that it held back.
    if (!lastSaveAllExecutedProperly)
        Attempt(files::SyncDataFolder);
    filesHeldBack = !prefs::CommitChanges();
    if (!filesHeldBack)
        Attempt(FinishLastSave);
}

void RequestSave()
{
    saveRequested = true;
}

void SaveIfRequested()
{
    if (!saveRequested || !loaded || !IsPageAllowsToSave(activePage))
        return;
    saveRequested = false;
    SaveAll();
}

void FinishLastSave()
{
    files::FinishBatch(PrefsCache::GetInt(SAVE_COUNT_KEY));
}

bool IsPageAllowsToSave(int page)
{
    return page != PAGE_DELETE && page != PAGE_MOVE;
}

} // namespace theGame
