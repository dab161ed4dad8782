// The cell page of what stands in the middle of a region: its tower, or its lock.

#include "base/date.h"
#include "base/utf8.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "pages/cell/cell_page.h"
#include "pages/cell/cell_sheet.h"
#include "pages/phrases.h"
#include "pages/store/store_state.h"
#include "ui/lang/tables.h"

#include <fmt/core.h>

using namespace theGame;

namespace pages {
namespace {

using Bar = CellSheet::Bar;
using Tone = CellSheet::Tone;

/// The plants whose power ends at one tower.
struct TowerSources {
    int count = 0;
    std::int64_t kilowatts = 0;
    std::int64_t co2PerHour = 0; ///< kg, at the share that the grid uses
};

double Megawatts(std::int64_t kilowatts)
{
    // Dividing as floating point keeps the fraction: 1500kW is 1.5MW, not 1.
    return static_cast<float>(kilowatts) / 1000;
}

std::string UsedWatts(double kilowatts)
{
    return Watts(base::Trunc<std::uint64_t>(globalMultiplierReal() * kilowatts));
}

// Walks the whole board and picks the plants whose c_volt equals the tower's positive id. A
// negated id marks a receiver off the grid and never matches.
TowerSources SumSources(Place tower)
{
    const int towerId = ConvertCellToID(tower.x, tower.y);
    const double used = globalMultiplierReal();
    TowerSources sources;
    for (const auto [x, y] : ALL_PLACES) {
        const CellRecord& cell = Cell(x, y);
        if (cell.c_volt != towerId || !IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY))
            continue;
        ++sources.count;
        sources.kilowatts += cell.c_watt;
        // Each plant's emission is cut to whole kilograms before it is added. 1500kW at a share of
        // 0.5 and 333kg/MWh gives 249.75, counted as 249.
        sources.co2PerHour += base::Trunc<std::int64_t>(used * Megawatts(cell.c_watt) * GetCellCO2(x, y));
    }
    return sources;
}

Bar ShareOfGridBar(Place tower)
{
    if (powerLinePowerKiloWatt == 0 || globalMultiplier == 0)
        return {Say(TEXT_POWER), "0W", 0};
    const auto own = base::Saturate<std::uint64_t>(Cell(tower).c_watt);
    // Both figures in the text are scaled by the same multiplier, so the percentage can use the
    // unscaled ones: 20,000 of 80,000kW is 20,000 / 800 = 25.
    return {Say(TEXT_POWER),
            UsedWatts(static_cast<double>(own)) + " / " + UsedWatts(static_cast<double>(powerLinePowerKiloWatt)),
            static_cast<double>(base::Divide(own, powerLinePowerKiloWatt / 100))};
}

std::string RaiseVoltageLabel(int kilovolts)
{
    // Below the required level, the label names that level instead of a price, and DescribeTower
    // disables the action to match.
    if (playerLvl < CELL_TYPE_TOWERUPDATE_REQ_LVL) {
        return fmt::format("{}\n<size=50>{} (<color=yellow>{}</color>)</size>", Say(TEXT_RAISE_VOLTAGE),
                           Shout(TEXT_LEVEL_UP), CELL_TYPE_TOWERUPDATE_REQ_LVL);
    }
    // The price grows with the present voltage: the tower's cost once at POWER_LINE_kiloVOLTAGE,
    // twice at double that. The label shows the voltage after the raise, which doubles it.
    const std::uint64_t price = GetCellTypeCost(CELL_TYPE_TOWER) * (kilovolts / POWER_LINE_kiloVOLTAGE);
    return fmt::format("{} ({}kV, {})", Say(TEXT_RAISE_VOLTAGE), 2 * kilovolts, FormatPrice(price));
}

std::string PowerLine(Place tower, const TowerSources& sources)
{
    const auto sent = static_cast<double>(sources.kilowatts);
    const double arrived = Cell(tower).c_watt;
    std::string line = fmt::format("\n{}: {}", Say(TEXT_POWER), Colored("yellow", UsedWatts(sent)));
    // The loss in brackets compares what the plants send with what the tower receives: 1000 sent
    // and 950 received is 5%. It is shown only when something is used.
    if (globalMultiplierReal() * arrived > 0)
        line +=
            " " + Colored("grey", "(-" + theGame::FormatDecimal(base::Divide(sent - arrived, sent) * 100, 2) + "%)");
    return line;
}

std::string CountAndDescribeEmission(Place tower, const TowerSources& sources)
{
    const double used = globalMultiplierReal();
    // The divisor is the power that reaches the tower, so losses on the way raise the emission per
    // MWh.
    const double perMWh = base::Divide(static_cast<float>(sources.co2PerHour), used * Megawatts(Cell(tower).c_watt));
    const double perHour = perMWh * used * Megawatts(sources.kilowatts);
    // -1 asks for a fresh count, and the call that finds it only sets the sum to 0. Each later
    // call adds one second's worth, 1kg at 3600kg/h, so building the sheet more often than once a
    // second would inflate the total.
    buildcellpageSumCO2Tower =
        buildcellpageSumCO2Tower == -1 ? 0 : buildcellpageSumCO2Tower + perHour / base::SECONDS_PER_HOUR;
    return fmt::format(
        "\n\n{}:\n<color=yellow>{}</color>kg/MWh, <color=#FF8080>{}</color>kg/h\n<size=24><i>{} kg</i></size>",
        Say(TEXT_CO2_EMISSION), theGame::FormatDecimal(perMWh, 2), MyBigValueFormatter(perHour),
        MyBigValueFormatter(buildcellpageSumCO2Tower));
}

/// The regions as they lie on the board, north at the top.
std::string RegionMap(int markedRegion)
{
    std::string map;
    for (int row = MAX_PARTS_SECTORS_SVPC - 1; row >= 0; --row) {
        map += " ";
        for (int column = 0; column < MAX_PARTS_SECTORS_SVPC; ++column) {
            // Multiplying by REGION_SIDE turns a position on the map into a cell of that region,
            // which GetRegion can look up.
            const int region = GetRegion(column * REGION_SIDE, row * REGION_SIDE);
            // The marked region is tested first, so it is yellow whether or not it is active.
            if (region == markedRegion)
                map += Colored("yellow", "-");
            else
                map += Regions_active.at(region) ? Colored("green", "+") : Colored("red", "-");
            map += " ";
        }
        map += row > 0 ? "\n" : "";
    }
    return map;
}

} // namespace

void DescribeTower(Place place, CellSheet& sheet)
{
    // The positive id makes this the voltage of a tower.
    const int kilovolts = GetDestCellVoltage(ConvertCellToID(place.x, place.y));
    sheet.title += fmt::format(" ({})", Regions.at(GetRegion(place.x, place.y)));
    sheet.bars = {ShareOfGridBar(place),
                  Bar{Say(TEXT_LINE_VOLTAGE), fmt::format("{}kV AC", kilovolts),
                      static_cast<double>(Percent(kilovolts, POWER_line_MAXkiloVOLTAGE)), Tone::Neutral},
                  ControllerBar()};
    // A tower at its top level gets no action at all; the level requirement only disables the
    // action.
    if (Cell(place).c_var < CELL_TYPE_TOWER_MAXLVL)
        sheet.action = RaiseVoltageLabel(kilovolts);
    sheet.actionEnabled = playerLvl >= CELL_TYPE_TOWERUPDATE_REQ_LVL;

    const TowerSources sources = SumSources(place);
    sheet.text = fmt::format("{}: {}", Say(TEXT_CONNECTED_SOURCES), sources.count);
    if (sources.count > 0)
        sheet.text += PowerLine(place, sources);
    // The running total grows only while the connected plants emit something.
    if (sources.co2PerHour != 0)
        sheet.text += CountAndDescribeEmission(place, sources);
}

void DescribeRegionLock(Place place, CellSheet& sheet)
{
    const int bought = CountBoughtRegions();
    const std::uint64_t price = GetNextRegionPrice(bought);
    // The first two bars stay empty for a lock.
    sheet.bars[2] = {Say(TEXT_REGIONS), fmt::format("{}/{}", bought, REGION_COUNT),
                     static_cast<double>(Percent(bought, REGION_COUNT)), Tone::Neutral};
    // The multiplication saturates, so a very large cash balance can't wrap around. 30 towards a
    // price of 40 gives 75, and cash beyond the price gives more than 100, as nothing caps it
    // here.
    sheet.bars[3] = {Say(TEXT_PRICE), FormatPrice(price, true),
                     static_cast<double>(base::Divide(base::SaturatingMultiply(playerCash, 100), price)), Tone::Green};
    // While managerStore_7 is above zero, the label shows that count in place of the price.
    sheet.action = fmt::format("{} ({})", utf8::Upper(CellTypeName[CELL_TYPE_LOCK]),
                               managerStore_7 > 0 ? fmt::format("x{}", managerStore_7) : FormatPrice(price));
    sheet.text = RegionMap(GetRegion(place.x, place.y));
    sheet.textKind = CellSheet::TextKind::RegionMap;
}

} // namespace pages
