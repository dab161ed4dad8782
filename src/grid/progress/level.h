#pragma once

#include <cstdint>

// The level, and the period between two daily checks in which the player works towards the next one.
namespace theGame {

inline int playerLvl = 1;

/// The hour of the game clock at which the check is due.
inline int lvlup_nextDayHour = 0;
/// 1 when the period has only just begun, and the next check is to be skipped.
inline int lvlup_startup = 0;
/// The last check was such a skipped one.
inline bool latesExecuteOfLvlUpNextDayReturnValueOfStartup = false;

/// The period's energy: sold towards the level-up, sold in all, and lost at full storage.
inline std::uint64_t lvlup_soldEnergyWh = 0;
inline std::uint64_t lvlup_ALLsoldEnergyWh = 0;
inline std::uint64_t lvlup_lostEnergyWh = 0;
inline std::uint64_t lvlup_co2 = 0; ///< kg

/// Pages that wait for the player to be back on the main page, and whether the first tells of a success.
inline bool show_reportlvlup_page = false;
inline bool show_helplvlup_page = false;
inline bool reportlvlup_page_lvlupsuccess = false;

/// Counts energy that the grid sold, or CO2 that it emitted, for the period and for the player's lifetime.
void CountSoldEnergy(std::uint64_t wattHours);
void CountEmittedCO2(std::uint64_t kilograms);

/// The kWh that the period has to sell.
float GetLevelEnergyTarget();
/// Whether the period's CO2 for each whole MWh sold is within the level's limit; it is while none has been sold.
bool IsLevelCO2Met();
/// Whether the period so far would pass the check.
bool AreLevelTargetsMet();
/// The level-up check; true when a level was gained. `execute` is set for the daily check, which closes the period
/// either way, and clear for the player's early one, which does so only on success.
bool LvlUpNextDay(bool execute);
/// Lets a period that begins now run until the coming full hour of tomorrow, and stores that.
void ScheduleLevelCheckFromNow();
/// Starts a new period; with `save`, records the old one as a day report first.
void EraseLvlUpVariables(int prevLvl, int prevNextDayHour, bool save);
/// Works out everything that follows from the level and the store's upgrades.
void UpdateGlobalVariables();

} // namespace theGame
