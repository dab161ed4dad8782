/*
 * Swaps and removes buildings for the bulk commands and prices a change from one kind to another.
 * ReplaceBuildings first removes the wires that do not suit the new type, for all places together,
 * and then changes the buildings one by one. Deletion works by marks: clear them, mark what has to
 * go, and let one FinishDeleteCell remove it. PutBuilding is the shared last step that writes a
 * building into its place, and copying a region uses it too.
 */
#include "help/bulk/replace_buildings.h"

#include "game/edit/carbon_capture.h"
#include "game/edit/marks.h"
#include "game/edit/remove_cells.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/power_flow.h"
#include "grid/power/wire_sprites.h"

#include <algorithm>

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;

// Wires stay if the old and the new type share at least one of these groups, so changing one AC
// plant for another keeps them.
bool KeepsWires(int oldType, int newType)
{
    return std::ranges::any_of(std::array{CELL_TYPE_AC, CELL_TYPE_DC, CELL_TYPE_STATIONGROUP}, [&](CellGroup group) {
        return IsCellTypeGroup(oldType, group) && IsCellTypeGroup(newType, group);
    });
}

void RemoveUnfittingWires(std::span<const Place> places, int newType)
{
    ClearMarks();
    // Has to run while the places still hold their old types. Unlike DeleteBuildings, it does not
    // mark the buildings themselves.
    for (const Place place : places) {
        if (!KeepsWires(Cell(place).c_type, newType))
            MarkConnectedCCSAndWiresAsWell(place.x, place.y);
    }
    FinishDeleteCell(false);
}

void RemoveUnfittingCaptureUnits(Place place, int newType)
{
    // Two types that take no units both give -1 and so count as fitting.
    const bool fit = GetCellTypeCCSType(Cell(place).c_type) == GetCellTypeCCSType(newType);
    if (!fit && CountFacingCCS(place.x, place.y, true) > 0)
        GetAvailableAndCreatedCCSInCell(place.x, place.y, true, false, -1);
}

void Replace(Place place, BuildingKind target)
{
    const auto [x, y] = place;
    // A reference to the board's record: `c_type` is read from it before PutBuilding, for the old
    // building, and `c_volt` afterwards, for the new one.
    CellRecord& cell = Cell(place);
    const bool pointsAlongWire = IsCellTypeGroup(cell.c_type, CELL_TYPE_STATIONGROUP) && GetStationArrowSprite(x, y);
    const float rotation = pointsAlongWire ? Cell_go(place).Rotation() : 0;

    // Needs the old type, so it comes before PutBuilding, as does switching off the old plant.
    RemoveUnfittingCaptureUnits(place, target.type);
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY)) {
        CellPowerOff(x, y);
        // A plant at rest holds its power negated, which a station would take for a current.
        cell.c_watt = 0;
    }

    const bool diesel = target.type == CELL_TYPE_GENERATOR;
    // A generator's value is its fuel; for other types it is the level.
    PutBuilding(place, target.type, diesel ? GENERATOR_MAX_TANK_START : target.level);
    if (diesel)
        SetGeneratorSpriteByFuel(x, y);
    if (IsCellTypeGroup(target.type, CELL_TYPE_SUPPLY)) {
        CellPowerOn(x, y);
        // Without voltage after being switched on, the new plant is drawn grey.
        if (cell.c_volt == 0)
            Cell_go(place).SetColor(colors::GREY);
    }
    // Restores the arrow and its direction, which were noted before the building changed.
    if (pointsAlongWire) {
        SetStationArrowSprite(x, y);
        Cell_go(place).SetRotation(rotation);
    }
}

} // namespace

std::uint64_t PriceOfChange(BuildingKind present, BuildingKind wanted)
{
    const int levelsPaid = present.type == wanted.type ? present.level : 0;
    // Levels of the same type are credited: from level 1 to 3 costs two levels, from another type
    // all three, and going down costs 0. A burnt type is priced as its working one.
    return GetCellTypeCost(GetWorkingType(wanted.type)) * std::max(wanted.level - levelsPaid, 0);
}

std::optional<std::uint64_t> PriceOfReplacing(Place place, BuildingKind target)
{
    const BuildingKind present = BuildingKind::At(place);
    // A lower level of the same type also counts as a change. It is priced at 0 and so still
    // enters the plan.
    if (present.Id() != target.Id())
        return PriceOfChange(present, target);
    // A new generator comes with fuel, which is worth having only if the old one holds less.
    if (target.type == CELL_TYPE_GENERATOR && Cell(place).c_var < GENERATOR_MAX_TANK_START)
        return GetCellTypeCost(CELL_TYPE_GENERATOR);
    return std::nullopt;
}

void ReplaceBuildings(std::span<const Place> places, BuildingKind target)
{
    RemoveUnfittingWires(places, target.type);
    for (const Place place : places)
        Replace(place, target);
}

void DeleteBuildings(std::span<const Place> places)
{
    ClearMarks();
    for (const Place place : places) {
        // Marks the building itself; the next call adds the wires and capture units connected to
        // it.
        Cell(place).c_mark = ATTACHMENT_MARK;
        MarkConnectedCCSAndWiresAsWell(place.x, place.y);
    }
    FinishDeleteCell(false);
}

void PutBuilding(Place place, int type, int var)
{
    // The type and value are written first, because CreateCell is given only the place.
    SetCellVar(place.x, place.y, var, type);
    Cell(place).c_systemmark = 1;
    CreateCell(place.x, place.y, false, false);
}

} // namespace buttonScript::classAdvancedPage
