// The diesel generators during the time away.
#include "base/numeric.h"
#include "grid/board.h"
#include "grid/catchup/run.h"
#include "grid/cell_sprites.h"
#include "grid/economy/emissions.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "notify/grid_warnings.h"
#include "persistence/log/error_log.h"

#include <fmt/core.h>

#include <algorithm>

namespace theGame::catchup {
namespace {

/// The seconds whose exhaust is counted into the running period.
int SecondsUntilLevelCheck(const Run& run)
{
    const int untilHour = base::FloorModulo(lvlup_nextDayHour * base::SECONDS_PER_HOUR - run.start.SecondOfDay() - 1,
                                            base::SECONDS_PER_DAY);
    return untilHour + (run.span >= base::SECONDS_PER_DAY ? base::SECONDS_PER_DAY : 0);
}

void CountExhaust(Run& run, int x, int y, int burnSeconds)
{
    const int wholeMW = Cell(x, y).c_watt / KILO;
    const double perSecond = static_cast<double>(GetCellCO2(x, y) * wholeMW) / base::SECONDS_PER_HOUR;
    const auto exhaust = [perSecond](int seconds) { return base::Trunc<std::uint64_t>(perSecond * seconds); };
    const int beforeCheck = std::min(burnSeconds, SecondsUntilLevelCheck(run));
    CountEmittedCO2(exhaust(beforeCheck));
    run.deferredCO2 += exhaust(burnSeconds - beforeCheck);
    run.report.co2Kg += exhaust(burnSeconds);
}

std::vector<Place> CapacitorsFedBy(Place end)
{
    if (Cell(end).c_type == CELL_TYPE_DISTRIBUTION)
        return GetFedCapacitors(end.x, end.y);
    if (Cell(end).c_type == CELL_TYPE_CAPACITOR)
        return {end};
    ToLog(fmt::format("[error] at (0xB4:{}:{})", end.x, end.y));
    return {};
}

/// The first generator that runs dry fixes the charging rate of the span: the input that arrived before it stopped.
void KeepChargingRate(Place place)
{
    CellRecord& cell = Cell(place);
    if (cell.c_mark == 0)
        cell.c_mark = cell.c_watt;
}

/// Takes the power of a generator that has run dry off its capacitors.
void Stop(Run& run, int x, int y, int burnSeconds)
{
    const Place end = ConvertIDToCell(std::abs(Cell(x, y).c_volt));
    const std::vector<Place> capacitors = CapacitorsFedBy(end);
    KeepChargingRate(end);
    std::vector<int> inputBefore(capacitors.size());
    for (std::size_t i = 0; i < capacitors.size(); ++i) {
        KeepChargingRate(capacitors[i]);
        inputBefore[i] = Cell(capacitors[i]).c_watt;
    }

    RestartCellPower(x, y);

    const float dryShare = static_cast<float>(run.span - burnSeconds) / static_cast<float>(run.span);
    for (std::size_t i = 0; i < capacitors.size(); ++i) {
        const CellRecord& capacitor = Cell(capacitors[i]);
        const int drop = inputBefore[i] - (capacitor.c_watt > ZERO_POWER_4X ? capacitor.c_watt : 0);
        run.missedInput(capacitors[i]) +=
            base::Divide(dryShare * static_cast<float>(drop), static_cast<float>(capacitor.c_mark));
    }
}

/// A loaded generator's fuel step is not that of its sprite, so the sprite is replaced whatever the step says.
void ShowFuel(int x, int y)
{
    Cell(x, y).c_systemmark = 0;
    SetGeneratorSpriteByFuel(x, y);
}

} // namespace

void BurnFuel(Run& run)
{
    bool anyStopped = false;
    for (const auto [x, y] : ALL_PLACES) {
        const CellRecord& cell = Cell(x, y);
        if (cell.c_type != CELL_TYPE_GENERATOR || cell.c_systemmark == 0 || cell.c_var <= 0)
            continue;
        if (cell.c_volt != 0) {
            const int burnSeconds = std::min(cell.c_var, run.span);
            CountExhaust(run, x, y, burnSeconds);
            SetCellVar(x, y, cell.c_var - burnSeconds, -1);
            if (cell.c_var == 0) {
                Stop(run, x, y, burnSeconds);
                anyStopped = true;
            }
        }
        ShowFuel(x, y);
    }
    if (anyStopped)
        sendnotify_SendGeneratorStopNotify();
}

} // namespace theGame::catchup
