/*
 * Keeps the charge of capacitors and batteries and decides what power reaches them. A battery
 * beside a tower needs no wire: a negative `c_systemmark` says that it hangs there, and the grid's
 * surplus is split evenly by the number of such batteries. UpdateTowerBatteriesWires rebuilds the
 * signs, the count, the stubs and the share, and has to run after a battery burns or is repaired.
 * A capacitor beside a distribution station lives on the plants whose path ends there, so it is
 * changed between BeginDistributionResplit and FinishDistributionResplit.
 */
#include "grid/power/storage.h"

#include "base/numeric.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/stubs.h"
#include "grid/power/wires.h"
#include "grid/regions.h"
#include "help/sectors/sector_overview.h"
#include "pages/store/store_state.h"
#include "persistence/log/error_log.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace theGame {
namespace {

bool IsBuilt(Place place, CellType type)
{
    // A mark of 0 means not built; the sign does not matter, so batteries on a tower pass too.
    return Cell(place).c_type == type && Cell(place).c_systemmark != 0;
}

bool HangsOnTower(const CellRecord& cell)
{
    return cell.c_type == CELL_TYPE_BATTERY && cell.c_systemmark < 0;
}

/// The highest direction in which a distribution station feeds.
int ReachOf(const CellRecord& station)
{
    return station.c_var != 0 ? DISTRIBUTION_DIRECTIONS_MAX : DISTRIBUTION_DIRECTIONS;
}

std::vector<Place> BuiltNeighbours(int x, int y, int directions, CellType type)
{
    std::vector<Place> found;
    for (int dir = 1; dir <= directions; ++dir) {
        if (const Place neighbour = GetPosByDirection(x, y, dir); IsBuilt(neighbour, type))
            found.push_back(neighbour);
    }
    return found;
}

int AttachBatteries(int x, int y)
{
    const std::vector<Place> batteries = GetBatteriesAround(x, y);
    // The absolute value makes this repeatable: a plain minus would set a battery loose that is
    // already attached.
    for (const Place battery : batteries)
        Cell(battery).c_systemmark = -std::abs(Cell(battery).c_systemmark);
    return static_cast<int>(batteries.size());
}

int GetSurplusPerBattery()
{
    const std::uint64_t available = powerLinePowerKiloWattWithThreshold();
    // Leaving here also keeps the unsigned subtraction below from wrapping and the division from
    // meeting a count of 0.
    if (nowConsumption >= available || globalMultiplier == 0 || UpdateTowerBatteries_total_count <= 0 || batteryOff)
        return 0;

    constexpr std::uint64_t MOST = std::numeric_limits<int>::max() - 1;
    // With 1000 kW available, 400 used and 3 batteries, each gets 200. Where the share and the
    // most that came over wires overflow together, the latter is taken off, so their sum is again
    // no more than `each`.
    const int each = static_cast<int>(std::min((available - nowConsumption) / UpdateTowerBatteries_total_count, MOST));
    // A battery's whole input has to fit an int.
    return base::CheckedAdd(each, antioverloadint_maxBatteryPower) ? each : each - antioverloadint_maxBatteryPower;
}

/// The plants that feed a distribution station which reaches the place.
std::vector<Place> PlantsFeedingCapacitorAt(int x, int y)
{
    std::vector<Place> plants;
    for (int dir = 1; dir <= DISTRIBUTION_DIRECTIONS_MAX; ++dir) {
        const Place station = GetPosByDirection(x, y, dir);
        // The direction is seen from the capacitor, yet the reach test holds from the station as
        // well, since opposite directions are both straight or both diagonal.
        if (Cell(station).c_type != CELL_TYPE_DISTRIBUTION || dir > ReachOf(Cell(station)))
            continue;
        // A path that ends at a distribution station holds that station's id negated. Ids differ
        // by place, so a plant is listed at most once.
        const int pathEnd = -ConvertCellToID(station.x, station.y);
        for (const Place place : ALL_PLACES) {
            if (Cell(place).c_volt == pathEnd && IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_SUPPLY))
                plants.push_back(place);
        }
    }
    return plants;
}

void ChangeBatteryType(int x, int y, CellType type)
{
    SetCellVar(x, y, -1, type);
    // 1 means built and on no tower; a recount can attach it again.
    Cell(x, y).c_systemmark = 1;
    Cell_go(x, y).SetSprite(GetCellTypeSprite(type));
    Cell_go(x, y).SetScale(CELL_SCALE);
}

} // namespace

int GetStorageCapacity(int celltype_id)
{
    return celltype_id == CELL_TYPE_CAPACITOR ? CAPACITOR_CAPACITY_WATT_HOURS : BATTERY_CAPACITY_WATT_HOURS;
}

int GetStorageInput(int x, int y)
{
    const CellRecord& cell = Cell(x, y);
    return HangsOnTower(cell) ? base::SaturatingAdd(cell.c_watt, UpdateTowerBatteries_each_power) : cell.c_watt;
}

int AddCharge(int x, int y, std::int64_t units)
{
    const CellRecord& cell = Cell(x, y);
    // With room for 5 units and 10 offered, 5 are taken; a negative amount takes none.
    const auto taken = static_cast<int>(base::Clamp(units, 0, GetStorageCapacity(cell.c_type) - cell.c_var));
    if (taken != 0)
        SetCellVar(x, y, cell.c_var + taken, -1);
    return taken;
}

bool BurnsBattery(std::int64_t kiloWatts)
{
    return kiloWatts > BATTERY_MAX_CURRENT && managerStore_5 != 1;
}

std::vector<Place> GetBatteriesAround(int x, int y)
{
    return BuiltNeighbours(x, y, DISTRIBUTION_DIRECTIONS_MAX, CELL_TYPE_BATTERY);
}

std::vector<Place> GetFedCapacitors(int x, int y)
{
    return BuiltNeighbours(x, y, ReachOf(Cell(x, y)), CELL_TYPE_CAPACITOR);
}

int temp_GetTowerBatteriesCount(int x, int y)
{
    return static_cast<int>(GetBatteriesAround(x, y).size());
}

int GetDistributionStationCapacitorsCount(int x, int y)
{
    // For a tower the count has a side effect, on which UpdateTowerBatteriesWires relies: the
    // batteries counted become attached.
    if (Cell(x, y).c_type == CELL_TYPE_TOWER)
        return AttachBatteries(x, y);
    if (Cell(x, y).c_type == CELL_TYPE_DISTRIBUTION)
        return static_cast<int>(GetFedCapacitors(x, y).size());
    ToLog("[error] at (0xB5)");
    return 0;
}

void UpdateTowerBatteriesWires(int update_only_one_sector)
{
    // All batteries are let go first, so that one whose tower is gone does not keep its share.
    for (CellRecord& cell : Cell) {
        if (HangsOnTower(cell))
            cell.c_systemmark = -cell.c_systemmark;
    }

    UpdateTowerBatteries_total_count = 0;
    for (const auto& [region, tower] : StandingTowers()) {
        // All towers are counted even if one region is redrawn, because the share depends on the
        // total. Counting comes before drawing, since the stubs follow the signs it sets.
        UpdateTowerBatteries_total_count += GetDistributionStationCapacitorsCount(tower.x, tower.y);
        if (update_only_one_sector == -1 || update_only_one_sector == region)
            UpdateAllTowerWires(tower.x, tower.y);
    }
    // Comes last, as it needs the full count and has to tint the stubs that were just created.
    UpdateTowerBatteriesPower();
}

void UpdateTowerBatteriesPower()
{
    UpdateTowerBatteries_each_power = GetSurplusPerBattery();
    TintTowerStubs(UpdateTowerBatteries_each_power > 0);
}

void BeginDistributionResplit(int x, int y)
{
    for (const Place plant : PlantsFeedingCapacitorAt(x, y)) {
        // CellPowerOff keeps the path, by which FinishDistributionResplit finds the plant again;
        // DisableCellPower would lose it.
        CellPowerOff(plant.x, plant.y);
        InitCell(plant.x, plant.y, -1, -1);
    }
}

void FinishDistributionResplit(int x, int y)
{
    for (const Place plant : PlantsFeedingCapacitorAt(x, y))
        AddCellPower(plant.x, plant.y, 0, true);
}

void UpdateAllTowerWires(int x, int y)
{
    if (Cell(x, y).c_type != CELL_TYPE_TOWER)
        return;
    for (int dir = 1; dir <= DISTRIBUTION_DIRECTIONS_MAX; ++dir)
        UpdateDistributionStationWire(x, y, dir, HangsOnTower(Cell(GetPosByDirection(x, y, dir))));
}

void UpdateAllDistributionStationWires(int x, int y)
{
    const CellRecord& station = Cell(x, y);
    if (station.c_type != CELL_TYPE_DISTRIBUTION)
        return;
    // All eight directions are visited even at a reach of four, so that stubs out of reach are
    // removed.
    for (int dir = 1; dir <= DISTRIBUTION_DIRECTIONS_MAX; ++dir) {
        const bool feeds = dir <= ReachOf(station) && station.c_watt > ZERO_POWER_4X &&
                           IsBuilt(GetPosByDirection(x, y, dir), CELL_TYPE_CAPACITOR);
        UpdateDistributionStationWire(x, y, dir, feeds);
    }
}

void BurnBattery(int x, int y)
{
    DeleteWiresInto(x, y);
    ChangeBatteryType(x, y, CELL_TYPE_BATTERY_OVER);
    Cell_go(x, y).SetColor(colors::WHITE);
    Cell_go(x, y).SetTag("");
}

void RepairBattery(int x, int y)
{
    ChangeBatteryType(x, y, CELL_TYPE_BATTERY);
    // The charge outlasts the burning, as both changes of type pass -1 for it; only an empty
    // battery is greyed.
    if (Cell(x, y).c_var == 0)
        Cell_go(x, y).SetColor(colors::GREY);
    SetCapacitorSpriteByCapacity(x, y);
    // The type has to be a battery's again by now, or the recount would pass it over.
    UpdateTowerBatteriesWires(GetRegion(x, y));
}

} // namespace theGame
