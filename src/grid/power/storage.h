#pragma once

#include "grid/constants.h"
#include "grid/place.h"

#include <cstdint>
#include <vector>

// Capacitors and batteries, and how they hang on distribution stations and towers without a wire.
namespace theGame {

// These follow from the level and the upgrades, and are 0 until UpdateGlobalVariables has run. In spite of their names
// the capacities are in the units of `c_var`: 10 Wh for a capacitor, kWh for a battery.
inline int CAPACITOR_CAPACITY_WATT_HOURS = 0;
inline int CAPACITOR_CAPACITY_WATT_HOURS_4PROCENT = 0;
inline int CAPACITOR_CAPACITY_WATT_HOURS_20PROCENT = 0;
inline int BATTERY_CAPACITY_WATT_HOURS = 0;
inline int BATTERY_CAPACITY_WATT_HOURS_4PROCENT = 0;
inline int BATTERY_CAPACITY_WATT_HOURS_20PROCENT = 0;
inline int BATTERY_MAX_CURRENT = 0; ///< The kW above which a charging battery burns.
inline int BATTERY_AMPERE = 0;
inline int BATTERY_kiloVOLTAGE = BATTERY_STARTUP_kiloVOLTAGE;

/// The batteries that hang on towers, and the kW of surplus that each of them gets.
inline int UpdateTowerBatteries_total_count = 0;
inline int UpdateTowerBatteries_each_power = 0;
/// The most that a battery got over wires in this second.
inline int antioverloadint_maxBatteryPower = 0;

/// The capacity of a capacitor or battery type in the units of its `c_var`.
int GetStorageCapacity(int celltype_id);
/// The kW that reach a capacitor or battery: over wires and, for a battery on a tower, as its share of the surplus.
int GetStorageInput(int x, int y);
/// Adds to a capacitor's or battery's `c_var` as many of the units as fit, and returns how many that were.
int AddCharge(int x, int y, std::int64_t units);
/// Whether a charging battery burns at this input.
bool BurnsBattery(std::int64_t kiloWatts);

/// The places of the built batteries around (x, y).
std::vector<Place> GetBatteriesAround(int x, int y);

/// Finds anew which batteries hang on towers, and redraws the stubs of one region's tower (-1: of all).
void UpdateTowerBatteriesWires(int update_only_one_sector);
/// Shares the grid's surplus among the tower batteries.
void UpdateTowerBatteriesPower();
/// The capacitors that a distribution station feeds; for a tower, the batteries around it, which this attaches.
int GetDistributionStationCapacitorsCount(int x, int y);
/// The places of the capacitors that a distribution station feeds, in the order of their directions.
std::vector<Place> GetFedCapacitors(int x, int y);
/// The built batteries on the eight places around (x, y).
int temp_GetTowerBatteriesCount(int x, int y);

/// Bracket every change of the capacitor at (x, y) with these two: the first takes the power off the distribution
/// stations beside it, the second puts it back, split among the capacitors that are there then.
void BeginDistributionResplit(int x, int y);
void FinishDistributionResplit(int x, int y);

/// Redraw the short wires from a tower, or a distribution station, to its storage. Other cells are ignored.
void UpdateAllTowerWires(int x, int y);
void UpdateAllDistributionStationWires(int x, int y);

/// Burns a battery out, with the wires into it. The caller recounts the tower batteries afterwards.
void BurnBattery(int x, int y);
/// Turns a burnt battery into a working one. The caller takes the price.
void RepairBattery(int x, int y);

} // namespace theGame
