/*
 * Builds the sheet for one building in two passes. The shared pass sets the title and writes the
 * main text, either from the building's place in the power network or from a fixed text for its
 * type. The second pass runs the function chosen by type, which adds its own bars, tiles, text and
 * action. That order matters, because the second pass appends to the main text and reads the
 * destination and the missing-wire flag left by the first.
 */
#include "pages/cell/cell_sheet.h"

#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "help/sectors/sector_overview.h"
#include "pages/cell/power_path.h"
#include "pages/phrases.h"
#include "ui/lang/tables.h"
#include "ui/lang/typography.h"

#include <fmt/core.h>

#include <algorithm>

using namespace theGame;

namespace pages {
namespace {

using Describe = void (*)(Place, CellSheet&);

// Single types are matched first and the two station groups last. A null result makes DescribeCell
// return no sheet, so a new building type has no page until it gets a case here.
Describe DescriberOf(int type)
{
    switch (type) {
    case CELL_TYPE_CAPACITOR:
        return DescribeCapacitor;
    case CELL_TYPE_BATTERY:
        return DescribeBattery;
    case CELL_TYPE_BATTERY_OVER:
        return DescribeBurntBattery;
    case CELL_TYPE_DISTRIBUTION:
        return DescribeDistributionStation;
    case CELL_TYPE_WIND:
        return DescribeWindTurbine;
    case CELL_TYPE_COAL1:
    case CELL_TYPE_COAL2:
    case CELL_TYPE_COAL3:
    case CELL_TYPE_COAL4:
    case CELL_TYPE_GAS:
    case CELL_TYPE_NUCLEAR:
    case CELL_TYPE_SUPERNUCLEAR:
        return DescribeFuelPlant;
    case CELL_TYPE_WATER:
        return DescribeWaterPlant;
    case CELL_TYPE_SOLAR:
        return DescribeSolarPlant;
    case CELL_TYPE_FUSION:
        return DescribeFusionPlant;
    case CELL_TYPE_GENERATOR:
        return DescribeDieselGenerator;
    case CELL_TYPE_MANUAL:
        return DescribeCrankGenerator;
    case CELL_TYPE_TOWER:
        return DescribeTower;
    case CELL_TYPE_LOCK:
        return DescribeRegionLock;
    default:
        if (IsCellTypeGroup(type, CELL_TYPE_STATIONGROUP))
            return DescribeStation;
        return IsCellTypeGroup(type, CELL_TYPE_OVERSTATGROUP) ? DescribeBurntStation : nullptr;
    }
}

std::string ConnectedTo(int type)
{
    return fmt::format("{} {}", Say(TEXT_CONNECTED_TO), ui::Quoted(CellTypeName[type]));
}

/// The `c_volt` values of the plants that feed a receiver: its own, and those of distribution stations that serve it.
std::vector<int> PathEndsFeeding(Place place)
{
    // The end of a path is a signed cell id: positive for a tower on the grid, negative for a
    // receiver off it. A receiver therefore looks for its own id negated.
    std::vector<int> ends{-ConvertCellToID(place.x, place.y)};
    if (Cell(place).c_type != CELL_TYPE_CAPACITOR)
        return ends;

    for (int direction = 1; direction <= DISTRIBUTION_DIRECTIONS_MAX; ++direction) {
        const Place next = GetPosByDirection(place.x, place.y, direction);
        const CellRecord& station = Cell(next);
        // The first DISTRIBUTION_DIRECTIONS neighbours count for every distribution station, the
        // farther ones only when that station's c_var is set.
        const bool reaches = direction <= DISTRIBUTION_DIRECTIONS || station.c_var != 0;
        if (station.c_type == CELL_TYPE_DISTRIBUTION && reaches && station.c_watt > ZERO_POWER_4X)
            ends.push_back(-ConvertCellToID(next.x, next.y));
    }
    return ends;
}

void DescribeFeed(Place place, CellSheet& sheet)
{
    const std::vector<int> ends = PathEndsFeeding(place);
    // Scans the whole board. Asking whether an end occurs at all, not how often, keeps a plant
    // from being counted twice.
    const auto sources = std::ranges::count_if(Cell, [&](const CellRecord& cell) {
        return IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY) && std::ranges::count(ends, cell.c_volt) > 0;
    });
    const std::string sourcesLine = fmt::format("{}: <color=yellow>{}</color>", Say(TEXT_CONNECTED_SOURCES), sources);

    const CellRecord& cell = Cell(place);
    sheet.idle = IsCellTypeGroup(cell.c_type, CELL_TYPE_CAPABATTGROUP) && cell.c_var == 0;
    sheet.hasBatterySwitch = cell.c_type == CELL_TYPE_BATTERY && cell.c_systemmark < 0;
    if (!sheet.hasBatterySwitch) {
        sheet.mainText = sources > 0 ? sourcesLine : Say(TEXT_NO_SOURCE);
        return;
    }

    const std::string share =
        batteryOff ? Colored("red", "off") : Colored("yellow", Watts(UpdateTowerBatteries_each_power));
    sheet.mainText = fmt::format("{} ({})", ConnectedTo(CELL_TYPE_TOWER), share);
    if (sources > 0)
        sheet.mainText += "\n" + sourcesLine;
}

void DescribePath(Place place, CellSheet& sheet)
{
    const PowerPath path = PowerPath::From(place);
    if (path.HasReceiver() && !path.IsStalled()) {
        sheet.destination = path.End();
        sheet.mainText = ConnectedTo(Cell(path.End()).c_type);
        return;
    }

    // A missing wire takes precedence over the other reasons, since a path without a wire has no
    // receiver and can't be stalled either. The destination keeps its default here.
    sheet.needsWire = Cell(place).c_wire < 1;
    // Only plants are greyed for having nowhere to send power; a station in the same state keeps
    // its normal picture.
    sheet.idle = IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_SUPPLY);
    if (sheet.needsWire)
        sheet.mainText = Say(TEXT_NO_WIRE);
    else
        sheet.mainText = Say(path.IsStalled() ? TEXT_GRID_NOT_SELLING : TEXT_NO_RECEIVER);
}

// Receivers are described by what feeds them, everything else by where its wire leads. The fixed
// texts are tested first, so they win whatever other groups a type belongs to.
void DescribeConnection(Place place, CellSheet& sheet)
{
    const int type = Cell(place).c_type;
    if (type == CELL_TYPE_TOWER)
        sheet.mainText = Say(TEXT_ABOUT_TOWER);
    else if (type == CELL_TYPE_LOCK)
        sheet.mainText = Say(TEXT_ABOUT_LOCK);
    else if (type == CELL_TYPE_BATTERY_OVER)
        sheet.mainText = Say(TEXT_ABOUT_BURNT_BATTERY);
    else if (IsCellTypeGroup(type, CELL_TYPE_OVERSTATGROUP))
        sheet.mainText = Say(TEXT_ABOUT_BURNT_STATION);
    else if (IsCellTypeGroup(type, CELL_TYPE_RECEIVER))
        DescribeFeed(place, sheet);
    else
        DescribePath(place, sheet);
}

} // namespace

std::optional<CellSheet> DescribeCell(Place place)
{
    const int type = Cell(place).c_type;
    const Describe describe = DescriberOf(type);
    if (!describe)
        return std::nullopt;

    CellSheet sheet;
    sheet.title = CellTypeName[type];
    DescribeConnection(place, sheet);
    describe(place, sheet);
    // This must come after the type's own function, because it replaces whatever action was set
    // there, such as a plant's upgrade.
    if (sheet.needsWire)
        sheet.action = ACTION_LEAD_ON;
    return sheet;
}

CellSheet::Bar ControllerBar()
{
    // The text shows whole percent while the bar keeps the fraction: a multiplier of 0.876 reads
    // 87% and fills 87.6.
    const double percent = globalMultiplierReal() * 100;
    return {ControllerName(), fmt::format("{}: {}%", Say(TEXT_POWER), base::Trunc<int>(percent)), percent,
            CellSheet::Tone::Green};
}

} // namespace pages
