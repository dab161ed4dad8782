#pragma once

#include <span>
#include <string>
#include <string_view>

/// The names under which a save slot is kept: its preference keys and its files.
namespace theGame {

inline constexpr int SAVE_SLOT_COUNT = 9;
/// Stands for SAVE_PATH_INDEX wherever a slot number is asked for.
inline constexpr int CURRENT_SLOT = -1;

/// The slot of this run. The preference "idx" names the slot of the next one.
inline int SAVE_PATH_INDEX = 0;

/// Save positions: each names one value of a slot. The numbers are stored and never change.
enum SavePosition : int {
    svp_zero = 0,
    svp_c = 1,        ///< prefix of the board rows
    svp_gras = 2,     ///< bought regions
    svp_lastdate = 3, ///< 0 in an empty slot
    svp_tutorial_status = 4,
    svp_playerCash = 5,
    svp_lvlup_nextDayHour = 9,
    svp_lvlup_startup = 10,
    svp_gameDay = 11,
    svp_playerLvl = 12,
    svp_globalController = 24,
    svp_globalControllerLoad = 25,
    svp_day_supply_procent = 26,
    svp_region = 27, ///< the cell under the camera
    svp_LANG = 28,   ///< older saves only
    svp_playerTimePlay = 29,
    svp_d = 30, ///< prefix of each closed day's supply
    svp_globalControllerOff = 31,
    svp_camzoom = 32,
    svp_startdate1 = 33, ///< year of the first start
    svp_startdate2 = 34, ///< its day and time
    svp_version = 35,
    svp_d_lvl = 36, ///< prefix of each closed day's level
    svp_d_counter = 37,
    svp_error = 38, ///< 1 when the slot was left because it would not load
    svp_playerCoins = 39,
    svp_managerStore_0 = 40,            ///< older saves only, one position for each item
    svp_managerStore_managerTimer = 51, ///< older saves only
    svp_miniGame_highscore = 52,
    svp_miniGame_totalscore = 53,
    svp_lvlup_soldEnergyWh = 54,
    svp_lvlup_co2 = 55,
    svp_soldEnergyWh = 56,
    svp_soundOff = 57, ///< older saves only
    svp_batteryOff = 58,
    svp_lastTip = 59,
    svp_totalEarnings = 60,
    svp_applicationStartups = 61,
    svp_spentCoins = 62,
    svp_totalProdCO2 = 63,
    svp_reward1Hour = 64,
    svp_rewardCasino = 65,
    svp_rewardMinigame = 66,
    svp_sunlight = 67, ///< older saves only
    svp_rewardDaily = 68,
    svp_PRICE_FACTOR = 69,
    svp_casinoSpins = 70, ///< older saves only
    svp_pagemine_save = 71,
    svp_pagemine_marketplace = 72,
    svp_pagemine_save2 = 73,
    svp_lvlup_ALLsoldEnergyWh = 74,
    svp_watchedAds = 75,
    svp_lvlup_lostEnergyWh = 76,
    svp_pageaddcustomsorting = 77,
    svp_managerStore = 78,
    svp_maintenance_sv1 = 79,
    svp_maintenance_sv2 = 80,
    svp_sv20ints = 81,
    svp_MAX = 82,
};

/// What a position holds. OTHER is the prefix of a family of keys and has no value of its own.
enum class svp_TYPEID { typenone, INT, FLOAT, STRING, OTHER };

/// The kind of a position, 0 to svp_MAX - 1.
svp_TYPEID SavePositionType(int svp);

/// The last digits of a board row's key, read as if they were a position, lie in this range.
inline constexpr int minimum_value_of_svp_c = 1000;
inline constexpr int maximum_value_of_svp_c = 1454;

/// What every key of a slot begins with, such as "4_".
std::string SlotKeyPrefix(int idx = CURRENT_SLOT);
/// The key of a position, such as "4_38".
std::string GetSavePath(int svp, int idx = CURRENT_SLOT);
/// The whole number stored at a position of a slot, or `whenMissing` when nothing is.
int StoredInt(SavePosition position, int whenMissing = 0, int idx = CURRENT_SLOT);
/// The key of one fifth (`part`, 0 to 4) of board row y.
std::string BoardRowKey(int part, int y, int idx = CURRENT_SLOT);
/// The key of a closed day's supply (svp_d) or level (svp_d_lvl).
std::string DayHistoryKey(int svp, int day, int idx = CURRENT_SLOT);

/// The key of the local backup's date.
std::string GetBackupSpecialKey(int idx = CURRENT_SLOT);
/// The key of the local backup's checksum.
std::string GetBackupChecksumKey(int idx = CURRENT_SLOT);
/// The key that holds 1 when the last save wrote and verified the local backup.
std::string GetBackupSpecialKeySuccess(int idx = CURRENT_SLOT);
/// The key of the progress marker, which exists only while a save runs or after one that did not finish.
std::string GetSaveSpecialKeySuccess(int idx = CURRENT_SLOT);

enum class SlotFile { OldSaveGame, ElementStore, Mine, DayReports, StorageSnapshot, Backup, BugReports, Notifications };
inline constexpr int SLOT_FILE_COUNT = 8;

/// Full path of one of a slot's files.
std::string SlotFilePath(SlotFile file, int idx = CURRENT_SLOT);

inline constexpr char PACKED_VALUE_SEPARATOR = '|';

/// The numbers in decimal, with the separator between them.
std::string PackValuesAsString(std::span<const int> values, char separator);

/// "1.2.3" is build 123 and "1.10.3" build 203; -1 for a text that is no version.
int GetBuildFromVersion(std::string_view version);

} // namespace theGame
