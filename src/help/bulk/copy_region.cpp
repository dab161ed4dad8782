/*
 * Prices and performs the copying of one region onto others. Both steps start from a place in a
 * target region and look up its counterpart in the source, so one original can serve several
 * targets. PlanRegionCopy lists the places to fill and adds up what they lack compared with their
 * originals. CopyRegion clears the targets, places the copies, connects them once they all stand
 * and finally removes wires and capture units left without a partner. The source must not be among
 * the targets, since it is read after the clearing.
 */
#include "help/bulk/copy_region.h"

#include "base/numeric.h"
#include "game/edit/carbon_capture.h"
#include "game/edit/surroundings.h"
#include "game/edit/wire_draft.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/power/wires.h"
#include "help/bulk/replace_buildings.h"

#include <algorithm>
#include <cmath>

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;

std::vector<Place> PlacesIn(std::span<const int> regions)
{
    std::vector<Place> places;
    std::ranges::copy_if(ALL_PLACES, std::back_inserter(places), [&](Place place) {
        // The result follows the order of the board, not of `regions`, and is empty when no region
        // is given.
        return std::ranges::find(regions, GetRegion(place.x, place.y)) != regions.end();
    });
    return places;
}

Place Original(Place copy, int source)
{
    return ConvertCellToEquivalentInAnotherSector(copy.x, copy.y, source);
}

/// Each of a tower's levels costs twice the one before.
std::uint64_t PriceOfTowerLevels(int from, int to)
{
    const auto worth = [](int level) {
        // Levels 1, 2 and 3 are worth 1, 2 and 4 tower costs, up to the highest level, so going
        // from 1 to 3 costs 4 - 1 = 3 of them. The clamp makes a value of 0 count as level 1.
        return std::uint64_t{1} << (base::Clamp(level, 1, CELL_TYPE_TOWER_MAXLVL) - 1);
    };
    return to > from ? GetCellTypeCost(CELL_TYPE_TOWER) * (worth(to) - worth(from)) : 0;
}

std::uint64_t PriceOfExtraFuel(const CellRecord& original, const CellRecord& present)
{
    // A generator already standing there is credited with its own fuel; otherwise the price of the
    // new one includes the starting tank.
    const int fuelPaid = present.c_type == CELL_TYPE_GENERATOR ? present.c_var : GENERATOR_MAX_TANK_START;
    const float litres = static_cast<float>(original.c_var - fuelPaid) / GENERATOR_TANK_FACTOR;
    // Rounded up to whole money: 2.5 litres at a price of 3 would cost 8.
    return base::Trunc<std::uint64_t>(std::ceil(litres * GENERATOR_TANK_LITER_COST));
}

bool IsUpgradedCrank(const CellRecord& cell)
{
    return cell.c_type == CELL_TYPE_MANUAL && cell.c_var > 1;
}

std::uint64_t PriceOfCopy(Place from, Place to)
{
    const CellRecord& original = Cell(from);
    const CellRecord& present = Cell(to);
    // Towers are charged by their doubling levels alone and skip the per-level price below.
    if (original.c_type == CELL_TYPE_TOWER)
        return PriceOfTowerLevels(present.c_var, original.c_var);

    std::uint64_t price = PriceOfChange(BuildingKind::At(to), BuildingKind::At(from));
    // The upgrade has a price of its own, added unless an upgraded one already stands there.
    if (IsUpgradedCrank(original) && !IsUpgradedCrank(present))
        price += MANUAL_LEVEL2_COST;
    if (original.c_type == CELL_TYPE_GENERATOR)
        price += PriceOfExtraFuel(original, present);
    return price;
}

/// The copy's `c_var`: stored energy is not copied, and a tower never loses a level.
int CopiedValue(const CellRecord& original, const CellRecord& present)
{
    // Goes by the working type, so burnt storage also starts at 0.
    if (IsCellTypeGroup(GetWorkingType(original.c_type), CELL_TYPE_CAPABATTGROUP))
        return 0;
    return original.c_type == CELL_TYPE_TOWER ? std::max(original.c_var, present.c_var) : original.c_var;
}

void CopyBuilding(Place from, Place to)
{
    const int type = Cell(from).c_type;
    // At the border a capacitor can come to stand beside a working distribution station of the next region.
    if (type == CELL_TYPE_CAPACITOR)
        BeginDistributionResplit(to.x, to.y);
    // The arguments are worked out before the call, so a tower's present level is read before the
    // place is overwritten.
    PutBuilding(to, type, CopiedValue(Cell(from), Cell(to)));

    if (IsCellTypeGroup(type, CELL_TYPE_CCS))
        SetSpriteCCSByDirection(to.x, to.y);
    if (type == CELL_TYPE_WIRE)
        SetSpriteWireByDirection(to.x, to.y);
    SetCellTypeSpriteByLevel(to.x, to.y);
    if (IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP | CELL_TYPE_SUPPLY))
        Cell_go(to).SetColor(colors::GREY);
    // Closes what BeginDistributionResplit opened above; the two conditions have to stay the same.
    if (type == CELL_TYPE_CAPACITOR)
        FinishDistributionResplit(to.x, to.y);
}

// Runs after every copy has been placed, so a building's neighbours are there when it is
// connected. The high-voltage grid is set up once, after the last of them.
void ConnectCopies(std::span<const Place> places)
{
    for (const auto [x, y] : places) {
        InitCell(x, y, -1, -1);
        if (IsCellTypeGroup(Cell(x, y).c_type, CELL_TYPE_SOURCE)) {
            InitWire(x, y, false);
            UpdateAttachedCCSColor(x, y);
        }
    }
    InitHighVoltageGrid(true);
}

/// A wire or a carbon-capture unit whose other end lay outside the source region.
bool IsLooseEnd(Place place)
{
    const CellRecord& cell = Cell(place);
    // A unit is loose unless the building that PlantOf gives for it takes exactly this type of
    // unit.
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_CCS))
        return GetCellTypeCCSType(Cell(PlantOf(place)).c_type) != cell.c_type;
    return cell.c_type == CELL_TYPE_WIRE && cell.c_wire < 1;
}

} // namespace

BulkPlan PlanRegionCopy(int source, std::span<const int> targets)
{
    BulkPlan plan;
    // Copying a region onto itself gives an empty plan, which ExecuteCommand ignores.
    if (std::ranges::find(targets, source) != targets.end())
        return plan;
    for (const Place copy : PlacesIn(targets)) {
        const Place original = Original(copy, source);
        // Originals up to this type are not copied, and a place that holds this type itself is
        // never filled. CopyRegion still clears deletable buildings from places skipped here.
        if (Cell(original).c_type <= CELL_TYPE_SPECIALSERVEREMPTY || Cell(copy).c_type == CELL_TYPE_SPECIALSERVEREMPTY)
            continue;
        plan.places.push_back(copy);
        plan.cash += PriceOfCopy(original, copy);
    }
    return plan;
}

void CopyRegion(int source, std::span<const int> targets, std::span<const Place> placesToFill)
{
    std::vector<Place> old = PlacesIn(targets);
    // Looks at the whole of the target regions, not just at the places to fill. What cannot be
    // deleted stays and may be overwritten by its copy.
    std::erase_if(old, [](Place place) { return !IsCellTypeDeletable(Cell(place).c_type); });
    DeleteBuildings(old);

    for (const Place copy : placesToFill)
        CopyBuilding(Original(copy, source), copy);
    ConnectCopies(placesToFill);
    // Comes after ConnectCopies, since wires are judged by their state once connected. It goes
    // over the whole board, not only the target regions.
    for (const Place place : ALL_PLACES) {
        if (IsLooseEnd(place))
            DestroyCell(place.x, place.y, false);
    }
    UpdateTowerBatteriesWires(-1);
}

} // namespace buttonScript::classAdvancedPage
