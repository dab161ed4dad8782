#pragma once

#include "grid/constants.h"

#include <cstdint>

// What the grid produces, what the people want, and what selling it earns.
namespace theGame {

/// Kilowatts that reach the towers.
inline std::uint64_t powerLinePowerKiloWatt = 0;
/// What the top panel's counting readout last showed of them; the trigger asks for a redraw.
inline std::uint64_t lastupdatedpowerLinePowerKiloWatt = 0;
inline std::uint64_t lastupdatedpowerLinePowerKiloWatt2 = 0;
inline bool lastupdatedpowerLinePowerKiloWatt_trigger = false;

/// The level's demand: for a day, as a mean, and at this moment (kW).
inline std::uint64_t powerLineRequiredDailyPowerkWh = 0;
inline std::uint64_t powerLineRequiredPowerkW = 0;
inline std::uint64_t nowConsumption = 0;
/// The population relative to that of level 1.
inline float population_Multiplier = 1;

/// The share of the line power that is being sold, 0..1; above 1 until it is first worked out.
inline double globalMultiplier = 1.1;

/// The grid pays half as much again as a sale by hand.
constexpr int GridPrice(int handPrice)
{
    return handPrice * 3 / 2;
}

/// Cash for a MWh sold from storage by hand, and over the grid.
inline int MWh_price = MWh_price_primary;
inline int MWh_price_GRID = GridPrice(MWh_price_primary);
/// What selling all of the line power would earn, and the Wh that it would sell each second.
inline std::uint64_t powerLineAddCashHour = 0;
inline float powerLineAddCashSec = 0;
inline std::uint64_t powerLineAddSoldWh = 0;
/// Income of less than one unit of cash, carried from second to second.
inline double powerLineAddCashSecBufor = 0;

/// Today's supplied share, summed in FULL_SUPPLY_SECOND for each second, and the seconds counted.
inline std::uint64_t day_supply_procent = 0;
inline int day_supply_counter = 0;

/// Works out the demand, the share sold and the surplus. With the flag, counts this second into today's supply.
void GetNowConsumption(bool adddaysupplycounter);
/// Works out `globalMultiplier` from the demand, the controller and the maintenance cap.
void GetNowGlobalMultiplier();
/// Tints every wire, grid plant and carbon-capture unit by its state.
void ResetAllWires();
/// Works out the income rates from the line power and the price.
void UpdateIncomes();
/// Writes the hourly income into the top panel.
void ShowIncome();
/// Adds a signed change to the line power.
void AddPowerLinePower(int power);

/// The line power that worn modules let through.
std::uint64_t powerLinePowerKiloWattWithThreshold();
/// The share of the line power that is used, by the people or by tower batteries: now, at the day's peak, and at a
/// time of day.
double globalMultiplierReal();
double globalMultiplierRealMax();
double globalMultiplierRealAtPoint(int hour, int minute, int second);

/// What that many minutes earn at the present rate.
std::uint64_t GetEarningsFromMinutes(int minutes);
/// What an hour of meeting the mean demand earns.
std::uint64_t GetDailyRewardEarnings();

/// The kW of the running plants, before losses, by where they go: to a tower, or along a path that ends at a
/// capacitor, battery or distribution station.
struct TotalPower {
    std::uint64_t grid = 0;
    std::uint64_t dcPlantsToStorage = 0;
    std::uint64_t otherPlantsToStorage = 0;
};
TotalPower GetTotalPower();

} // namespace theGame
