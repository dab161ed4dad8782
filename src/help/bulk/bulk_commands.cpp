/*
 * Prices a bulk command and then carries it out, in two separate steps. PlanCommand walks the
 * buildings that the selection covers, asks PriceAt about each and collects those that get a
 * price, even a price of zero; copying a region is planned elsewhere. ExecuteCommand applies the
 * same command to the places in that plan and does not decide again which qualify. A new command
 * therefore needs a case in both switches, and its pricing rule must match what its execution can
 * do.
 */
#include "help/bulk/bulk_commands.h"

#include "game/edit/carbon_capture.h"
#include "game/edit/cell_actions.h"
#include "game/store/store_strip.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/emissions.h"
#include "grid/power/power_flow.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "help/bulk/building_filter.h"
#include "help/bulk/copy_region.h"
#include "help/bulk/counted_places.h"
#include "help/bulk/replace_buildings.h"
#include "help/bulk/short_wires.h"

#include <algorithm>
#include <optional>

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;

/// The cash for one building; nothing when the command leaves it alone.
using Price = std::optional<std::uint64_t>;

Price FreeIf(bool qualifies)
{
    // Zero and nothing differ here: a place priced at 0 enters the plan, a place without a price
    // is left out.
    return qualifies ? Price(0) : std::nullopt;
}

struct CaptureCount {
    int freePlaces = 0;
    int units = 0;
};

CaptureCount CountCapture(Place plant)
{
    if (playerLvl < CELL_TYPE_CCS_REQ_LVL || GetCellTypeCCSType(Cell(plant).c_type) == -1)
        return {};
    // The third argument is false to count only; SetCaptureUnits passes true to make the change.
    const auto [freePlaces, units] = GetAvailableAndCreatedCCSInCell(plant.x, plant.y, false, false, -1);
    return {freePlaces, units};
}

/// A level without a price is not for sale here.
Price Priced(std::uint64_t cost)
{
    return cost > 0 ? Price(cost) : std::nullopt;
}

Price PriceOfNextLevel(Place place)
{
    const CellRecord& cell = Cell(place);
    if (cell.c_type == CELL_TYPE_TOWER && cell.c_var < CELL_TYPE_TOWER_MAXLVL &&
        playerLvl >= CELL_TYPE_TOWERUPDATE_REQ_LVL) {
        const int kiloVolts = GetDestCellVoltage(ConvertCellToID(place.x, place.y));
        // The price grows with the voltage of the line: at three times POWER_LINE_kiloVOLTAGE the
        // next level costs three times the tower's cost. A quotient of 0 gives no price, so the
        // tower is left out.
        return Priced(GetCellTypeCost(CELL_TYPE_TOWER) * (kiloVolts / POWER_LINE_kiloVOLTAGE));
    }
    if (cell.c_type == CELL_TYPE_MANUAL && cell.c_var == 1)
        return MANUAL_LEVEL2_COST;
    // Each further level costs as much as the building itself, whichever level it has now.
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_LEVELABLE) && cell.c_var < CELL_TYPE_SUPPLY_MAXLVL)
        return Priced(GetCellTypeCost(cell.c_type));
    return std::nullopt;
}

Price PriceAt(Place place, const BulkSelection& selection)
{
    switch (selection.command) {
    case BulkCommand::SetCCS:
        return FreeIf(CountCapture(place).freePlaces > 0);
    case BulkCommand::DelCCS:
        return FreeIf(CountCapture(place).units > 0);
    case BulkCommand::SetCell:
        // `at(0)` needs a chosen target. PlanCommand returns early for an incomplete selection,
        // and SetCell is incomplete without one.
        return PriceOfReplacing(place, BuildingKind::FromId(selection.target.at(0)));
    case BulkCommand::DelCell:
        return FreeIf(IsCellTypeDeletable(Cell(place).c_type));
    case BulkCommand::AddLevel:
        return PriceOfNextLevel(place);
    case BulkCommand::MoveStorage:
        return FreeIf(IsCellTypeMovable(Cell(place).c_type));
    case BulkCommand::Repair:
        return FreeIf(IsBurntType(Cell(place).c_type));
    case BulkCommand::ConnectWire:
        return FreeIf(CanTakeShortWire(place));
    case BulkCommand::CopySector:
        // PlanCommand sends copies to PlanRegionCopy, so this case only completes the switch.
        break;
    }
    return std::nullopt;
}

/// While it lives, a free place between two plants is counted for the first of them only.
struct CountFreePlacesOnce {
    CountFreePlacesOnce() { prohibitDuplicateOperations.emplace(); }
    ~CountFreePlacesOnce() { prohibitDuplicateOperations.reset(); }
};

BulkPlan PlanBuildings(const BulkSelection& selection)
{
    // Has to span the whole loop, so that the counts of different plants share one list of places.
    // It is gone again before ExecuteCommand runs.
    const CountFreePlacesOnce once;
    BulkPlan plan;
    for (const Place place : FindChosenBuildings(selection)) {
        const Price price = PriceAt(place, selection);
        if (!price)
            continue;
        plan.places.push_back(place);
        plan.cash += *price;
        // Repairs cost no cash. Each burnt battery adds its price in points, on top of the points
        // for the size of the command.
        if (selection.command == BulkCommand::Repair && Cell(place).c_type == CELL_TYPE_BATTERY_OVER)
            plan.points += BATTERY_REPAIR_PRICE;
    }
    return plan;
}

void SetCaptureUnits(std::span<const Place> plants, bool wanted)
{
    for (const auto [x, y] : plants) {
        GetAvailableAndCreatedCCSInCell(x, y, true, wanted, -1);
        RestartCellPower(x, y);
    }
}

void AddLevels(std::span<const Place> places)
{
    for (const auto [x, y] : places) {
        // The same split as in PriceOfNextLevel: towers have their own way to gain a level.
        if (Cell(x, y).c_type == CELL_TYPE_TOWER)
            TowerAddLevel(x, y);
        else
            CellAddLevel(x, y);
    }
}

void Repair(std::span<const Place> places)
{
    for (const auto [x, y] : places) {
        if (Cell(x, y).c_type == CELL_TYPE_BATTERY_OVER)
            RepairBattery(x, y);
        else
            RepairStation(x, y);
    }
}

} // namespace

int CommandCost(std::size_t count)
{
    // One more point from each of these sizes on.
    constexpr std::array<std::size_t, 5> STEPS{5, 10, 20, 30, 40};
    // Counts the steps that are not above `count`: 4 buildings cost 0 points, 5 cost 1, 39 cost 4,
    // and 40 or more cost 5.
    return static_cast<int>(std::ranges::upper_bound(STEPS, count) - STEPS.begin());
}

BulkPlan PlanCommand(const BulkSelection& selection)
{
    if (!selection.IsComplete())
        return {};
    BulkPlan plan =
        selection.Copies() ? PlanRegionCopy(selection.buildings.front(), selection.regions) : PlanBuildings(selection);
    // Counts the places that got a price, not everything selected. Copies pay for their size too.
    plan.points += CommandCost(plan.places.size());
    return plan;
}

void ExecuteCommand(const BulkSelection& selection, const BulkPlan& plan)
{
    if (plan.places.empty())
        return;
    switch (selection.command) {
    case BulkCommand::SetCCS:
    case BulkCommand::DelCCS:
        SetCaptureUnits(plan.places, selection.command == BulkCommand::SetCCS);
        break;
    case BulkCommand::SetCell:
        ReplaceBuildings(plan.places, BuildingKind::FromId(selection.target.at(0)));
        break;
    case BulkCommand::DelCell:
        DeleteBuildings(plan.places);
        break;
    case BulkCommand::AddLevel:
        AddLevels(plan.places);
        break;
    case BulkCommand::MoveStorage:
        eqScript::StoreBuildings(plan.places);
        break;
    case BulkCommand::Repair:
        Repair(plan.places);
        break;
    case BulkCommand::CopySector:
        // The regions are passed beside the places because the copy also clears buildings that
        // stand where nothing will be filled in.
        CopyRegion(selection.buildings.front(), selection.regions, plan.places);
        break;
    case BulkCommand::ConnectWire:
        LayShortWires(plan.places);
        break;
    }
    // Done once after the whole batch instead of once per building.
    ReCalcWorldCO2();
}

} // namespace buttonScript::classAdvancedPage
