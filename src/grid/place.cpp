/*
 * Works out the board's geometry: regions, neighbours, directions and wind, from plain arithmetic
 * and one direction table, with no state that changes. Lookups by direction answer 0 or (0, 0) for
 * input without a meaning, while ThrowOffBoard raises the exception for BoardArray.
 */
#include "grid/place.h"

#include "persistence/log/error_log.h"

#include <fmt/core.h>

#include <stdexcept>

namespace theGame {
namespace {

/// The step and the opposite of each direction; entry 0 stands for no direction.
struct Direction {
    int dx;
    int dy;
    int reverse;
};
// Entry 2 steps one column to the right and names 4, left, as its opposite. The orthogonal steps
// come first, so GetDirection can stop after them.
constexpr std::array<Direction, DISTRIBUTION_DIRECTIONS_MAX + 1> DIRECTIONS{
    {{0, 0, 0}, {0, 1, 3}, {1, 0, 4}, {0, -1, 1}, {-1, 0, 2}, {-1, 1, 7}, {1, 1, 8}, {1, -1, 5}, {-1, -1, 6}}};

/// The wind pattern repeats after this many cells.
constexpr int WIND_PERIOD = 10;

constexpr bool IsDirection(int dir)
{
    return dir >= 1 && dir <= DISTRIBUTION_DIRECTIONS_MAX;
}

constexpr auto ListPlaces()
{
    std::array<Place, PLACE_COUNT> places;
    for (int id = 0; id < PLACE_COUNT; ++id)
        places[id] = ConvertIDToCell(id);
    return places;
}

} // namespace

// Filled at compile time, so initialisers in other files can already walk it.
constinit const std::array<Place, PLACE_COUNT> ALL_PLACES = ListPlaces();

void ThrowOffBoard(int x, int y)
{
    throw std::out_of_range(fmt::format("({}, {}) is off the board", x, y));
}

int GetRegion(int x, int y)
{
    // Each division must drop its remainder before the multiplication: (27, 27) gives 2 * 5 + 2 =
    // 12.
    const int region = x / REGION_SIDE * MAX_PARTS_SECTORS_SVPC + y / REGION_SIDE;
    if (region >= 0 && region < REGION_COUNT)
        return region;
    ToLog(fmt::format("[error] at 0xE2:{}:{}:{}", x, y, region));
    return 0;
}

Place GetCentralCellFromRegion(int region_id)
{
    return {region_id / MAX_PARTS_SECTORS_SVPC * REGION_SIDE + REGION_SIDE / 2,
            region_id % MAX_PARTS_SECTORS_SVPC * REGION_SIDE + REGION_SIDE / 2};
}

// Keeps the offset from the region's centre: (28, 25) lies at (+1, -2) from (27, 27), so in sector
// 0, centred at (5, 5), it becomes (6, 3).
Place ConvertCellToEquivalentInAnotherSector(int x, int y, int sector)
{
    const Place from = GetCentralCellFromRegion(GetRegion(x, y));
    const Place to = GetCentralCellFromRegion(sector);
    return {x + to.x - from.x, y + to.y - from.y};
}

int GetDirection(int firstx, int firsty, int secondx, int secondy)
{
    for (int dir = 1; dir <= DISTRIBUTION_DIRECTIONS; ++dir) {
        if (firstx + DIRECTIONS[dir].dx == secondx && firsty + DIRECTIONS[dir].dy == secondy)
            return dir;
    }
    return 0;
}

int GetReverseDirection(int dir)
{
    return IsDirection(dir) ? DIRECTIONS[dir].reverse : 0;
}

Place GetPosByDirection(int x, int y, int dir)
{
    if (!IsDirection(dir))
        return {};
    const Place neighbour{x + DIRECTIONS[dir].dx, y + DIRECTIONS[dir].dy};
    return IsOnBoard(neighbour.x, neighbour.y) ? neighbour : Place{};
}

int GetCellWind(int x, int y)
{
    // On the board this runs from 3, as at (9, 0), to 21, as at (0, 9).
    return y % WIND_PERIOD - x % WIND_PERIOD + AVG_WIND;
}

} // namespace theGame
