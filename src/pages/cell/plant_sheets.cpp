// The cell page of everything that produces power.

#include "game/edit/build_selection.h"
#include "game/edit/carbon_capture.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/power/power_flow.h"
#include "grid/progress/level.h"
#include "pages/cell/cell_sheet.h"
#include "pages/cell/power_path.h"
#include "pages/daylight.h"
#include "pages/phrases.h"
#include "persistence/clock/game_clock.h"
#include "ui/lang/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

using namespace theGame;

namespace pages {
namespace {

using Bar = CellSheet::Bar;
using Tile = CellSheet::Tile;
using Tone = CellSheet::Tone;

constexpr int AC_GENERATOR_KILOVOLTS = 24;

// For plants with levels this is the power of one level; for those without, it serves as the whole
// rating.
int KilowattsPerLevel(Place place)
{
    return CellTypeKiloWatts.at(Cell(place).c_type);
}

/// What the plant can give; a plant at rest keeps it as a negative number.
int RatedKilowatts(Place place)
{
    return std::abs(Cell(place).c_watt);
}

// Tells only that the path is live: wired, with a receiver, and not stalled at a tower. It doesn't
// look at the plant's own output, which OutputBar tests separately.
bool IsRunning(Place place)
{
    return PowerPath::From(place).LiveKilovolts() > 0;
}

Bar RatingBar(int kilowatts, int largest)
{
    return {Say(TEXT_RATED_POWER), Watts(kilowatts), static_cast<double>(Percent(kilowatts, largest)), Tone::Neutral};
}

Bar FixedRatingBar(Place place)
{
    // The same figure is passed as value and maximum, so the bar stands full.
    return RatingBar(KilowattsPerLevel(place), KilowattsPerLevel(place));
}

Bar LevelRatingBar(Place place)
{
    // The bar is measured against a plant at its top level, so one at half that level without
    // carbon capture fills half of it.
    return RatingBar(RatedKilowatts(place), KilowattsPerLevel(place) * CELL_TYPE_SUPPLY_MAXLVL);
}

Bar PowerBar(Phrase label, std::int64_t kilowatts, std::int64_t whole)
{
    // Text and bar share one whole percentage. The tone is left at its default, Energy.
    const std::int64_t percent = Percent(kilowatts, whole);
    return {Say(label), WithPercent(Watts(kilowatts), percent), static_cast<double>(percent)};
}

/// What the plant delivers now, as a share of `whole`.
Bar OutputBar(Place place, int whole)
{
    const bool delivers = IsRunning(place) && RatedKilowatts(place) > ZERO_POWER;
    // The grid's share applies only to a path that ends at a tower. At a multiplier of 0.5, a
    // 500kW plant delivers 250kW there, but the full 500kW to any other receiver.
    return PowerBar(TEXT_POWER, delivers ? PowerPath::From(place).Flowing(RatedKilowatts(place)) : 0, whole);
}

/// Fills the third bar: green up to the level's limit, with the rest showing behind it.
void DescribeEmission(Place place, bool emitting, CellSheet& sheet)
{
    const int kilograms = emitting ? GetCellCO2(place.x, place.y) : 0;
    // With 800kg emitted and 600kg allowed, the green bar stands for 600 and co2Percent for 800,
    // so the last 200 stick out behind it.
    const int allowed = std::min(kilograms, GetRequiredCO2ByLevel(playerLvl));
    sheet.bars[2] = {Say(TEXT_CO2_EMISSION), emitting ? fmt::format("{}kg / MWh", kilograms) : "n/a",
                     static_cast<double>(Percent(allowed, MAX_CO2)), Tone::Green};
    sheet.co2Percent = static_cast<double>(Percent(kilograms, MAX_CO2));
}

Bar NoEmissionBar(Place place)
{
    // The bar is empty in both cases; only the text tells a clean running plant from one that
    // isn't running.
    return {Say(TEXT_CO2_EMISSION), IsRunning(place) ? "0kg / MWh" : "n/a", 0};
}

Tile GeneratorTile(Place place)
{
    const std::string name = Say(TEXT_GENERATOR) + "\n";
    if (!IsRunning(place))
        return {"off2", name + "OFF"};
    if (IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_DC))
        return {"generator_dc", fmt::format("{}{}kV DC", name, CAPACITOR_kiloVOLTAGE)};
    return {"generator_ac", fmt::format("{}{}kV AC", name, AC_GENERATOR_KILOVOLTS)};
}

Tile TransformerTile(Place place)
{
    // Zero covers a missing wire, a missing receiver and a stalled grid alike, so each of them
    // reads OFF. A 110kV path reads 24/110 kV.
    const int kilovolts = PowerPath::From(place).LiveKilovolts();
    const std::string ratio = kilovolts > 0 ? fmt::format("{}/{} kV", AC_GENERATOR_KILOVOLTS, kilovolts) : "OFF";
    return {"transformator", Say(TEXT_TRANSFORMER) + "\n" + ratio};
}

std::string_view UnitSprite(int type)
{
    if (type == CELL_TYPE_GAS)
        return "gas_stove";
    return type == CELL_TYPE_NUCLEAR || type == CELL_TYPE_SUPERNUCLEAR ? "reactor" : "stove";
}

std::optional<std::string> CarbonCaptureAction(Place place)
{
    // A negative unit type means that this kind of plant takes no carbon capture.
    const int unitType = GetCellTypeCCSType(Cell(place).c_type);
    if (unitType < 0 || playerLvl < CELL_TYPE_CCS_REQ_LVL)
        return std::nullopt;

    const auto [freePlaces, attached] = GetAvailableAndCreatedCCSInCell(place.x, place.y, false, false, -1);
    // The price is that of a single unit; it isn't multiplied by the count shown beside it.
    const std::string unit = fmt::format("{} ({})", CellTypeName[unitType], FormatPrice(GetCellTypeCost(unitType)));
    // Free places come first, so the red entry for attached units appears only once no place is
    // left.
    if (freePlaces > 0)
        return fmt::format("<color=lime>+ {}</color> {}", freePlaces, unit);
    if (attached > 0)
        return fmt::format("<color=red>✗</color><color=yellow> {}</color> {}", attached, unit);
    return std::nullopt;
}

/// The next level or, at the top level, carbon capture.
std::optional<std::string> PlantAction(Place place)
{
    const CellRecord& cell = Cell(place);
    // c_var is the plant's level. Below the top, the label offers one more level with its power
    // and price.
    if (cell.c_var >= CELL_TYPE_SUPPLY_MAXLVL)
        return CarbonCaptureAction(place);
    return fmt::format("+ {} ({})", Watts(KilowattsPerLevel(place)), FormatPrice(GetCellTypeCost(cell.c_type)));
}

std::string CarbonCaptureLine(Place place)
{
    const CellRecord& cell = Cell(place);
    // Carbon capture shows up as the gap between nominal and actual power: three levels of
    // 100,000kW that give 270,000kW lose 30,000kW to it.
    const int taken = KilowattsPerLevel(place) * cell.c_var - cell.c_watt;
    // A plant at rest holds its power as a negative number, which would make the gap far too
    // large, so it gets no line.
    if (cell.c_watt < 1 || taken == 0)
        return "";
    return fmt::format("\n{}({}): <color=yellow>{}</color>", Say(TEXT_CARBON_CAPTURE),
                       CountFacingCCS(place.x, place.y, true), Watts(taken));
}

// The tank is kept in seconds of running time, and GENERATOR_TANK_FACTOR of them make a litre.
// Litres are cut to whole numbers before the tremble is added.
Bar FuelBar(Place place)
{
    const CellRecord& cell = Cell(place);
    // The gauge of a running engine trembles by a few hundredths.
    const bool trembles = cell.c_var > GENERATOR_TANK_FACTOR && cell.c_volt != 0;
    // The offset runs from -0.04 to 0.03 over eight seconds. As it needs more than one litre's
    // worth of fuel, the reading can't fall below zero.
    const float tremble = trembles ? static_cast<float>(SECOND % 8) * 0.01f - 0.04f : 0;
    const auto litres = [](int seconds, float extra) {
        const int wholeLitres = seconds / GENERATOR_TANK_FACTOR;
        return theGame::FormatDecimal(extra + static_cast<float>(wholeLitres), 2) + "L";
    };
    const std::int64_t percent = Percent(cell.c_var, GENERATOR_MAX_TANK);
    return {Say(TEXT_FUEL), WithPercent(litres(cell.c_var, tremble) + " / " + litres(GENERATOR_MAX_TANK, 0), percent),
            static_cast<double>(percent), Tone::Green};
}

} // namespace

void DescribeWindTurbine(Place place, CellSheet& sheet)
{
    // For a wind turbine, c_systemmark holds the wind speed in m/s.
    const int wind = Cell(place).c_systemmark;
    sheet.bars = {FixedRatingBar(place), OutputBar(place, KilowattsPerLevel(place)),
                  Bar{Say(TEXT_WIND_SPEED), fmt::format("{}m/s", wind), static_cast<double>(Percent(wind, MAX_WIND)),
                      Tone::Neutral},
                  NoEmissionBar(place)};
    sheet.tiles = {GeneratorTile(place)};
}

void DescribeFuelPlant(Place place, CellSheet& sheet)
{
    const CellRecord& cell = Cell(place);
    sheet.mainText += CarbonCaptureLine(place);
    sheet.bars = {LevelRatingBar(place), OutputBar(place, RatedKilowatts(place))};
    // Must follow the assignment to bars, which replaces all four slots and would wipe the third
    // one again.
    DescribeEmission(place, IsRunning(place), sheet);
    sheet.tiles = {GeneratorTile(place), TransformerTile(place)};
    // One tile for each level, capped at the top level. Every tile shows nominal power, so a loss
    // to carbon capture appears only in the main text.
    for (int unit = 1; unit <= std::min(cell.c_var, CELL_TYPE_SUPPLY_MAXLVL); ++unit) {
        sheet.tiles.push_back(
            {UnitSprite(cell.c_type), fmt::format("{} {}\n{}", Say(TEXT_UNIT), unit, Watts(KilowattsPerLevel(place)))});
    }
    sheet.action = PlantAction(place);
}

void DescribeWaterPlant(Place place, CellSheet& sheet)
{
    sheet.bars = {LevelRatingBar(place), OutputBar(place, RatedKilowatts(place)), NoEmissionBar(place)};
    sheet.tiles = {GeneratorTile(place)};
    sheet.action = PlantAction(place);
}

void DescribeSolarPlant(Place place, CellSheet& sheet)
{
    const int inThisLight = base::Trunc<int>(Daylight() * SOLAR_POWER_KILOWATTS);
    // The sunlight bar follows the time of day alone, so it can stand high while an unconnected
    // plant delivers nothing.
    sheet.bars = {FixedRatingBar(place), OutputBar(place, KilowattsPerLevel(place)), NoEmissionBar(place),
                  PowerBar(TEXT_SUNLIGHT, inThisLight, SOLAR_POWER_KILOWATTS)};
    sheet.tiles = {GeneratorTile(place)};
}

void DescribeFusionPlant(Place place, CellSheet& sheet)
{
    const int rated = RatedKilowatts(place);
    // The plant's own rating is the maximum for both bars. There are no tiles and no action.
    sheet.bars = {RatingBar(rated, rated), OutputBar(place, rated), NoEmissionBar(place)};
}

void DescribeDieselGenerator(Place place, CellSheet& sheet)
{
    const int fuel = Cell(place).c_var;
    // The empty third slot is filled by DescribeEmission just below.
    sheet.bars = {FixedRatingBar(place), OutputBar(place, KilowattsPerLevel(place)), std::nullopt, FuelBar(place)};
    DescribeEmission(place, IsRunning(place) && fuel > 0, sheet);

    // The out-of-fuel line needs a live path; without one, the main text already names the wiring
    // or the grid as the reason. The refuelling hint is appended after the running time and drops
    // out when the tank is full.
    if (fuel != 0)
        sheet.text = Say(TEXT_RUNNING_TIME) + "\n" + Colored("yellow", Duration(fuel)) + "\n";
    else if (IsRunning(place))
        sheet.mainText += "\n" + Say(TEXT_OUT_OF_FUEL);
    if (fuel < GENERATOR_MAX_TANK)
        sheet.text += Say(TEXT_HOLD_TO_REFUEL);
}

void DescribeCrankGenerator(Place place, CellSheet& sheet)
{
    const std::string upgrade = Colored("yellow", Shout(TEXT_UPGRADE));
    if (Cell(place).c_var < MANUAL_TOP_LEVEL) {
        sheet.action = fmt::format("{} ({})", upgrade, FormatPrice(MANUAL_LEVEL2_COST));
        // Too little cash or crank seconds still missing makes the action refuse, but
        // actionEnabled stays set.
        sheet.actionRefuses = playerCash < MANUAL_LEVEL2_COST || buttonScript::CrankSecondsMissing() > 0;
    }
    // Without a wire, DescribeCell puts its lead-on action in place of the upgrade, so the text
    // about the upgrade is left out too.
    if (!sheet.needsWire)
        sheet.text = upgrade + "\n" + Say(TEXT_ABOUT_CRANK_UPGRADE);
}

} // namespace pages
