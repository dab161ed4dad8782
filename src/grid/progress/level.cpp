/*
 * Adds up what the grid sells and emits in a period, judges it against the level's targets and
 * refreshes the figures that depend on the level. CountSoldEnergy and CountEmittedCO2 feed the
 * totals, AreLevelTargetsMet reads them, and LvlUpNextDay decides whether a level is gained and
 * the period closed. EraseLvlUpVariables then zeroes the totals for the next period. After a
 * change of level or store upgrade the derived figures are stale until UpdateGlobalVariables has
 * run.
 */
#include "grid/progress/level.h"

#include "base/numeric.h"
#include "grid/counters.h"
#include "grid/economy/curves.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/progress/day.h"
#include "grid/progress/level_rewards.h"
#include "grid/report/level_up_page.h"
#include "minigames/slots/slot_machine.h"
#include "notify/levelup/day_reports.h"
#include "notify/quests/quests.h"
#include "pages/palette/palette.h"
#include "pages/store/store_state.h"
#include "persistence/clock/game_clock.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "ui/navigation/pages.h"

namespace theGame {
namespace {

constexpr int CASINO_BET_AT_FIRST_LEVEL = 50;
/// The share of the daily demand that the daily capacitor quest asks for.
constexpr double CAPACITOR_QUEST_SHARE = 0.15;
constexpr int STATION_AMPS_PER_UPGRADE = 1000;

int Scaled(int value, float factor)
{
    return base::Trunc<int>(factor * static_cast<float>(value));
}

void UpdateDemand()
{
    powerLineRequiredDailyPowerkWh = GetPowerLineRequiredDailyPowerkWh(playerLvl);
    powerLineRequiredPowerkW = powerLineRequiredDailyPowerkWh / base::HOURS_PER_DAY;
    population_Multiplier = static_cast<float>(GetPopulationByLevel(playerLvl)) / START_POPULATION;
    casinoScript::DEFAULT_PRICE = base::Trunc<std::uint64_t>(population_Multiplier * CASINO_BET_AT_FIRST_LEVEL);
    notifyScript::QUEST_VAR_043_01 =
        base::Trunc<int>(static_cast<double>(powerLineRequiredDailyPowerkWh) * CAPACITOR_QUEST_SHARE);
}

void UpdateEquipment()
{
    BATTERY_AMPERE = Scaled(BATTERY_START_AMPERE, GrowthFactor(B_UPGRADE_FACTOR, managerStore_4));
    BATTERY_kiloVOLTAGE = GetBatteryVoltageByLevel(playerLvl);
    // A battery fills in one hour at its highest current.
    BATTERY_MAX_CURRENT = base::SaturatingMultiply(BATTERY_AMPERE, BATTERY_kiloVOLTAGE);
    BATTERY_CAPACITY_WATT_HOURS = BATTERY_MAX_CURRENT;
    BATTERY_CAPACITY_WATT_HOURS_4PROCENT = Scaled(BATTERY_CAPACITY_WATT_HOURS, SHARE_4PROCENT);
    BATTERY_CAPACITY_WATT_HOURS_20PROCENT = Scaled(BATTERY_CAPACITY_WATT_HOURS, SHARE_20PROCENT);

    CAPACITOR_CAPACITY_WATT_HOURS =
        Scaled(CAPACITOR_START_CAPACITY_WATT_HOURS, GrowthFactor(C_UPGRADE_FACTOR, managerStore_3));
    CAPACITOR_CAPACITY_WATT_HOURS_4PROCENT = Scaled(CAPACITOR_CAPACITY_WATT_HOURS, SHARE_4PROCENT);
    CAPACITOR_CAPACITY_WATT_HOURS_20PROCENT = Scaled(CAPACITOR_CAPACITY_WATT_HOURS, SHARE_20PROCENT);

    // With managerStore_9 at 3 the limit lies 3000 above its starting value.
    STATION_MAX_AMPER = STATION_STARTUP_MAX_AMPER + managerStore_9 * STATION_AMPS_PER_UPGRADE;
}

void UpdatePrices()
{
    MWh_price = managerStore_1 > 0 ? MWh_price_raised : MWh_price_primary;
    MWh_price_GRID = GridPrice(MWh_price);
    UpdateIncomes();
}

void SaveIfAllowed()
{
    if (IsPageAllowsToSave(activePage))
        SaveAll();
}

// Clears only the flag and leaves the totals alone, so what was sold before the skipped check
// counts towards the next one.
void SkipCheck()
{
    lvlup_startup = 0;
    PrefsCache::SetInt(GetSavePath(svp_lvlup_startup), lvlup_startup);
    // No period closes, so a date that the catch-up left for its report must not reach a later one.
    saveDateOnEraseLvlUpVariables.clear();
    SaveIfAllowed();
}

void GainLevel()
{
    // The level goes up first, because the figures and the bonus below are worked out from
    // playerLvl.
    ++playerLvl;
    UpdateGlobalVariables();
    BuildAddPage();
    AddPlayerCash(GetLevelUpBonus(playerLvl), true, false);
    playerCoins += PREMIUM_LVLUP_POINTS;
    ReportLevelUp();
    InsertDailyRewardedAdCashNotify();
}

/// A period that still waits for its skipped check began in the hour before that check.
int GetPeriodStartHour()
{
    // If the waiting check is due at hour 0, the period began at hour 23; a plain subtraction
    // would give -1.
    return lvlup_startup == 1 ? base::FloorModulo(lvlup_nextDayHour - 1, base::HOURS_PER_DAY) : lvlup_nextDayHour;
}

} // namespace

void CountSoldEnergy(std::uint64_t wattHours)
{
    soldEnergyWh = base::SaturatingAdd(soldEnergyWh, wattHours);
    lvlup_soldEnergyWh += wattHours;
    lvlup_ALLsoldEnergyWh += wattHours;
}

void CountEmittedCO2(std::uint64_t kilograms)
{
    lvlup_co2 += kilograms;
    totalProdCO2 += kilograms;
}

float GetLevelEnergyTarget()
{
    return static_cast<float>(powerLineRequiredDailyPowerkWh) * PROCENT_UPTIME;
}

bool IsLevelCO2Met()
{
    // Only whole MWh count: 2,500,000 Wh are taken as 2, so 900 kg of CO2 give an intensity of
    // 450.
    const std::uint64_t intensity = base::Divide(lvlup_co2, lvlup_soldEnergyWh / KILO / KILO);
    return std::cmp_less_equal(intensity, GetRequiredCO2ByLevel(playerLvl));
}

bool AreLevelTargetsMet()
{
    const std::uint64_t wholeKWh = lvlup_soldEnergyWh / KILO;
    return static_cast<float>(wholeKWh) >= GetLevelEnergyTarget() && IsLevelCO2Met();
}

bool LvlUpNextDay(bool execute)
{
    // Set on each call. An early check has execute clear, so it stores false here and is judged
    // even while the flag lvlup_startup is 1.
    latesExecuteOfLvlUpNextDayReturnValueOfStartup = execute && lvlup_startup == 1;
    if (latesExecuteOfLvlUpNextDayReturnValueOfStartup) {
        SkipCheck();
        return false;
    }

    // GainLevel raises playerLvl, but the day report belongs to the level at which the period was
    // played.
    const int prevLvl = playerLvl;
    const bool passed = AreLevelTargetsMet();
    // A failed early check returns with the period untouched. A failed daily check goes on to
    // close it, but adds no report of its own while another one is waiting to be shown.
    if (passed)
        GainLevel();
    else if (!execute)
        return false;
    else if (!show_reportlvlup_page)
        ReportFailedLevelCheck();

    // The start hour has to be read before ScheduleLevelCheckFromNow overwrites both values that
    // it is worked out from.
    EraseLvlUpVariables(prevLvl, GetPeriodStartHour(), true);
    if (passed)
        ReCalcWorldCO2();
    if (!execute) {
        // Only now: saved any earlier, the new level would come back with the old period's energy.
        ScheduleLevelCheckFromNow();
        SaveIfAllowed();
    }
    return passed;
}

void ScheduleLevelCheckFromNow()
{
    // At 14:20 this gives hour 15. With the flag set, the check at 15:00 today is skipped and the
    // one at 15:00 tomorrow counts, so a period is never shorter than a full day.
    lvlup_nextDayHour = (HOUR + 1) % base::HOURS_PER_DAY;
    lvlup_startup = 1;
    PrefsCache::SetInt(GetSavePath(svp_lvlup_nextDayHour), lvlup_nextDayHour);
    PrefsCache::SetInt(GetSavePath(svp_lvlup_startup), lvlup_startup);
}

void EraseLvlUpVariables(int prevLvl, int prevNextDayHour, bool save)
{
    // The report comes first, as the totals of the old period are gone after the lines below. The
    // reset of managerStore_2 makes that upgrade end with the period.
    if (save)
        helplvlupScript::AppendDayReport(prevLvl, prevNextDayHour);
    lvlup_soldEnergyWh = 0;
    lvlup_ALLsoldEnergyWh = 0;
    lvlup_lostEnergyWh = 0;
    lvlup_co2 = 0;
    managerStore_2 = 0;
}

// The equipment figures start from constants and the present upgrade counts, not from their last
// values, so repeated calls do not add up.
void UpdateGlobalVariables()
{
    UpdateDemand();
    UpdateEquipment();
    UpdatePrices();
}

} // namespace theGame
