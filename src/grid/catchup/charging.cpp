// The capacitors and batteries during the time away.
#include "base/numeric.h"
#include "game/edit/marks.h"
#include "grid/board.h"
#include "grid/catchup/run.h"
#include "grid/cell_sprites.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "help/sectors/sector_overview.h"

namespace theGame::catchup {
namespace {

std::vector<Place> ListTowerBatteries()
{
    std::vector<Place> batteries;
    for (const RegionTower& tower : StandingTowers()) {
        const std::vector<Place> around = GetBatteriesAround(tower.place.x, tower.place.y);
        batteries.insert(batteries.end(), around.begin(), around.end());
    }
    return batteries;
}

void Offer(StorageTally& tally, Place place, std::int64_t units)
{
    tally.offered += base::Saturate<std::uint64_t>(units);
    tally.stored += AddCharge(place.x, place.y, units);
}

/// What an input delivers over the span, in units of which `kiloWattsPerUnit` charge one a second.
std::int64_t UnitsOver(int seconds, int kiloWatts, int kiloWattsPerUnit)
{
    return std::int64_t{kiloWatts} * seconds / kiloWattsPerUnit;
}

void ChargeCapacitor(Run& run, Place place)
{
    CellRecord& cell = Cell(place);
    // One that lost no generator charges at the input that reaches it.
    const int rate = cell.c_mark != 0 ? cell.c_mark : cell.c_watt;
    cell.c_mark = cell.c_mark != 0 ? base::Trunc<int>((1 - run.missedInput(place)) * static_cast<float>(rate)) : rate;
    if (rate <= ZERO_POWER_4X)
        return;
    Offer(run.report.capacitors, place, UnitsOver(run.span, cell.c_mark, DEFAULT_CAPACITOR_MULTIPLIER3));
}

} // namespace

int CountTowerBatteries()
{
    return batteryOff ? 0 : static_cast<int>(ListTowerBatteries().size());
}

void ChargeTowerBatteries(Run& run)
{
    if (run.towerBatteries == 0)
        return;

    AwayReport& report = run.report;
    const std::uint64_t production = powerLinePowerKiloWattWithThreshold();
    const float producedKWh =
        static_cast<float>(production) / base::SECONDS_PER_HOUR * static_cast<float>(run.productionSpan);
    const int surplusEach =
        base::Trunc<int>((producedKWh - static_cast<float>(report.soldKWh)) / static_cast<float>(run.towerBatteries));
    // A surplus on a grid that never met the demand is only rounding.
    const bool alwaysShort =
        report.soldPower.low < report.demandPower.low && report.soldPower.high < report.demandPower.high;
    const std::uint64_t lowestSale = std::min(report.soldPower.low, production);
    // With batteries to take the rest, the plants ran at full power throughout.
    report.soldPower = {production, production};
    if (alwaysShort || surplusEach <= CAPACITOR_MIN_CAPTURE)
        return;

    const auto peakEach = base::Saturate<int>((production - lowestSale) / run.towerBatteries);
    bool anyBurnt = false;
    for (const Place battery : ListTowerBatteries()) {
        Offer(report.batteries, battery, surplusEach);
        if (BurnsBattery(std::int64_t{peakEach} + Cell(battery).c_watt)) {
            BurnBattery(battery.x, battery.y);
            anyBurnt = true;
        }
    }
    if (anyBurnt)
        UpdateTowerBatteriesWires(-1);
}

void ChargeStorage(Run& run)
{
    for (const Place place : ALL_PLACES) {
        const CellRecord& cell = Cell(place);
        if (cell.c_systemmark == 0 || !IsCellTypeGroup(cell.c_type, CELL_TYPE_CAPABATTGROUP))
            continue;
        if (cell.c_type == CELL_TYPE_CAPACITOR)
            ChargeCapacitor(run, place);
        else
            Offer(run.report.batteries, place, UnitsOver(run.span, cell.c_watt, DEFAULT_BATTERY_MULTIPLIER3));

        SetCapacitorSpriteByCapacity(place.x, place.y);
        Cell_go(place).SetColor(cell.c_var == 0 ? colors::GREY : colors::WHITE);
    }
    // The charging rates are spent. No other mark can be on the board: the catch-up runs on a board loaded afresh, or
    // after a resume has left the delete and move pages, which clears their marks.
    ClearMarks();
    lvlup_lostEnergyWh += (run.report.capacitors.LostKWh() + run.report.batteries.LostKWh()) * KILO;
}

} // namespace theGame::catchup
