/*
 * Answers questions about a place from the board, wire and region tables without changing them.
 * Directions link the functions: Neighbours steps through them, a capture unit stores one towards
 * its plant, and UnitsFacing combines both to find the units of a plant.
 */
#include "game/edit/surroundings.h"

#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/power/wires.h"
#include "grid/regions.h"

#include <algorithm>

namespace theGame {

std::vector<Place> Neighbours(Place place)
{
    std::vector<Place> neighbours;
    for (int direction = 1; direction <= DISTRIBUTION_DIRECTIONS; ++direction) {
        const Place neighbour = GetPosByDirection(place.x, place.y, direction);
        // The direction is read back as a check: a step that leaves the board does not yield a
        // neighbour in that direction and is dropped.
        if (DirectionBetween(place, neighbour) == direction)
            neighbours.push_back(neighbour);
    }
    return neighbours;
}

int DirectionBetween(Place from, Place to)
{
    return GetDirection(from.x, from.y, to.x, to.y);
}

bool IsInBoughtRegion(Place place)
{
    return Regions_active.at(GetRegion(place.x, place.y));
}

bool IsFreePlace(Place place)
{
    return Cell(place).c_type == CELL_TYPE_VOID && IsInBoughtRegion(place);
}

int CommonRegion(const std::vector<Place>& places)
{
    if (places.empty())
        return -1;
    // The first place sets the region and a single place outside it gives -1, as an empty list
    // does.
    const int region = GetRegion(places.front().x, places.front().y);
    return std::ranges::all_of(places, [&](Place place) { return GetRegion(place.x, place.y) == region; }) ? region
                                                                                                           : -1;
}

Place PlantOf(Place unit)
{
    // A capture unit's c_var is the direction to its plant, not a level or a charge.
    return GetPosByDirection(unit.x, unit.y, Cell(unit).c_var);
}

std::vector<Place> UnitsFacing(Place plant)
{
    std::vector<Place> units = Neighbours(plant);
    std::erase_if(units, [plant](Place place) {
        // The type is tested first because c_var is a direction just for capture units. Units
        // still being placed have a c_systemmark of 0 and are left out.
        const CellRecord& cell = Cell(place);
        return !IsCellTypeGroup(cell.c_type, CELL_TYPE_CCS) || cell.c_systemmark == 0 || PlantOf(place) != plant;
    });
    return units;
}

Place WireSource(int wire)
{
    return ConvertIDToCell(Wire.at(wire).wire_sourceposid);
}

Place WireDestination(int wire)
{
    return ConvertIDToCell(Wire.at(wire).wire_destposid);
}

std::vector<int> WiresAt(Place place)
{
    const int id = ConvertCellToID(place.x, place.y);
    std::vector<int> wires;
    for (int wire = WIRE_MIN_COUNT; wire < wirecell_lastid; ++wire) {
        const auto& record = Wire.at(wire);
        // Ids without parts are skipped. A wire that merely passes through the place is not
        // listed, since its two ends alone are compared.
        if (record.wire_countof > 0 && (record.wire_sourceposid == id || record.wire_destposid == id))
            wires.push_back(wire);
    }
    return wires;
}

} // namespace theGame
