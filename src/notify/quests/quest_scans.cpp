/*
 * Answers questions about the board for the quest goals by reading all cells or all wires afresh
 * on each call. Nothing is cached or changed, so a result holds only for that moment. The two
 * generator counts share one test of type, charge and wire, with different thresholds.
 */
#include "notify/quests/quest_scans.h"

#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/wires.h"

#include <algorithm>
#include <cstdlib>

using namespace theGame;

namespace notifyScript {
namespace {

constexpr int CLUSTER_GENERATORS = 4;
// Multiplies before dividing, since 65 / 100 alone is 0 in whole numbers.
constexpr int CLUSTER_CRANK = MOVE_MANUAL_MAX * 65 / 100;
constexpr int CROWD_CRANK = MOVE_MANUAL_MAX * 45 / 100;

bool IsWiredAndCranked(const CellRecord& cell, int crank)
{
    return cell.c_type == CELL_TYPE_MANUAL && cell.c_systemmark >= crank && cell.c_wire > 0;
}

int CountCapacitorsAround(Place station)
{
    const int directions = Cell(station).c_var != 0 ? DISTRIBUTION_DIRECTIONS_MAX : DISTRIBUTION_DIRECTIONS;
    int capacitors = 0;
    for (int direction = 1; direction <= directions; ++direction) {
        const CellRecord& neighbour = Cell(GetPosByDirection(station.x, station.y, direction));
        capacitors += neighbour.c_type == CELL_TYPE_CAPACITOR && neighbour.c_systemmark != 0;
    }
    return capacitors;
}

} // namespace

int CountCrankClusters()
{
    // Tallies generators at the cell that their wire feeds, so eight on one receiver make one
    // cluster, and three on each of two receivers make none.
    BoardArray<int> generatorsByReceiver;
    for (const CellRecord& cell : Cell) {
        if (!IsWiredAndCranked(cell, CLUSTER_CRANK))
            continue;
        // A wire without parts has no front() to read, so its generator is left out.
        const std::span<const Place> parts = WireParts(cell.c_wire);
        if (!parts.empty())
            ++generatorsByReceiver(ConvertIDToCell(std::abs(Cell(parts.front()).c_volt)));
    }
    return static_cast<int>(
        std::ranges::count_if(generatorsByReceiver, [](int count) { return count >= CLUSTER_GENERATORS; }));
}

int CountCrankedGenerators()
{
    return static_cast<int>(
        std::ranges::count_if(Cell, [](const CellRecord& cell) { return IsWiredAndCranked(cell, CROWD_CRANK); }));
}

int MostCapacitorsOnOneDistribution()
{
    int most = 0;
    // Two wires into one station merely measure it twice, which leaves the maximum as it is.
    // Without such a station the result is 0.
    for (const WireRecord& wire : Wire) {
        const Place end = ConvertIDToCell(wire.wire_destposid);
        if (wire.wire_countof > 0 && Cell(end).c_type == CELL_TYPE_DISTRIBUTION)
            most = std::max(most, CountCapacitorsAround(end));
    }
    return most;
}

} // namespace notifyScript
