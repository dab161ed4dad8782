/*
 * Advances the paid cells of the board by one second: storage charges, diesel generators use fuel,
 * cranks slow down, and stations are checked for their end. RunCell picks the step by cell type.
 * Energy that storage cannot take gathers in one Losses over the whole pass and is added to the
 * level's tally at the end. The highest battery power and the full-storage flag are reset before
 * the pass, because the cells can only raise them.
 */
#include "grid/timer/cell_second.h"

#include "base/numeric.h"
#include "game/input/board_press.h"
#include "game/input/hold_gestures.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "grid/timer/simulation.h"
#include "minigames/tapping/tapping_game.h"
#include "notify/grid_warnings.h"
#include "ui/sound.h"

#include <algorithm>

namespace theGame {
namespace {

/// What a crank loses each second while it turns fast, and once it has slowed to MANUAL_GENERATOR_POINT1.
constexpr int FAST_CRANK_LOSS = 2;
constexpr int SLOW_CRANK_LOSS = 4;
/// Below this share of all lost energy, the fractions of a kWh are no longer counted.
constexpr float NEGLIGIBLE_PERCENT = 2;

/// The Wh that storage had no room for in this second.
struct Losses {
    std::uint64_t whole = 0;
    std::uint64_t fractions = 0; ///< At full batteries, beyond whole kWh.
};

bool IsPressed(int x, int y)
{
    return clicked && clicked_pos_x == x && clicked_pos_y == y;
}

void ShowPulsing(int x, int y, bool pulsing)
{
    const scene::Object object = Cell_go(x, y);
    // A pressed cell keeps its scale even when it does not pulse.
    if (!pulsing && !IsPressed(x, y))
        object.SetScale(CELL_SCALE);
    // True just when the tag disagrees with the wanted state, so an unchanged cell is not written
    // to.
    if (object.Tag().empty() == pulsing)
        object.SetTag(pulsing ? TAG_CAPACITOR_GROW : "");
}

/// Charges a cell that has room, and returns the units that it took.
int ChargeAndShow(int x, int y, int units)
{
    if (Cell(x, y).c_var == 0)
        Cell_go(x, y).SetColor(colors::WHITE);
    const int taken = AddCharge(x, y, units);
    SetCapacitorSpriteByCapacity(x, y);
    return taken;
}

void RunCapacitor(int x, int y, Losses& losses)
{
    const CellRecord& cell = Cell(x, y);
    // Taken before charging, so a capacitor that fills up in this second counts as full from the
    // next one.
    const bool full = cell.c_var >= CAPACITOR_CAPACITY_WATT_HOURS;
    const bool fed = cell.c_watt > ZERO_POWER_4X;
    managercapacitor_do_tickbutton |= full;
    ShowPulsing(x, y, fed && !full);
    if (!fed)
        return;

    const int offered = cell.c_watt / DEFAULT_CAPACITOR_MULTIPLIER3;
    // A full capacitor takes nothing, and its whole offer becomes loss.
    const int taken = full ? 0 : ChargeAndShow(x, y, offered);
    losses.whole += static_cast<std::uint64_t>(offered - taken) * DEFAULT_CAPACITOR_MULTIPLIER2;
}

/// Adds the energy to the battery's carried fraction, and takes out the whole kWh.
int TakeWholeKWh(int x, int y, float kWh)
{
    float& carried = CellVarBuffor(x, y);
    carried += kWh;
    // The remainder stays with the cell between seconds. At 0.4 kWh a second the carry goes 0.4,
    // 0.8, 1.2; the third second yields 1 and leaves 0.2.
    const int whole = base::Trunc<int>(carried);
    carried -= static_cast<float>(whole);
    return whole;
}

void RunBattery(int x, int y, Losses& losses)
{
    const CellRecord& cell = Cell(x, y);
    // Stands before the early return, so a battery without input counts towards the maximum too.
    antioverloadint_maxBatteryPower = std::max(antioverloadint_maxBatteryPower, cell.c_watt);
    const int input = GetStorageInput(x, y);
    const bool full = cell.c_var >= BATTERY_CAPACITY_WATT_HOURS;
    managercapacitor_do_tickbutton |= full;
    ShowPulsing(x, y, input > 0 && !full);
    if (input <= 0)
        return;

    const float kWh = static_cast<float>(input) / DEFAULT_BATTERY_MULTIPLIER3;
    const auto wholeKWh = base::Trunc<std::int64_t>(kWh);
    int taken = 0;
    if (full) {
        const auto wh = base::Trunc<std::int64_t>(static_cast<float>(input) / DEFAULT_BATTERY_MULTIPLIER4);
        // Keeps what the whole kWh leave out: an input of 2300 Wh is 2 kWh, and 300 Wh go here.
        losses.fractions += base::Saturate<std::uint64_t>(wh - wholeKWh * DEFAULT_BATTERY_MULTIPLIER2);
    } else if (BurnsBattery(input)) {
        // The battery must have burnt before the region's wires are updated. Nothing was taken, so
        // the whole kWh of this second are lost.
        BurnBattery(x, y);
        Sound(varlist::soundKick);
        UpdateTowerBatteriesWires(GetRegion(x, y));
    } else {
        taken = ChargeAndShow(x, y, TakeWholeKWh(x, y, kWh));
    }
    // The carry can make the battery take more than this second brought: 0.4 kWh on top of 0.8
    // gives 1 taken against 0 whole. The difference of -1 must become 0, not wrap round to a huge
    // loss.
    losses.whole += base::Saturate<std::uint64_t>(wholeKWh - taken) * DEFAULT_BATTERY_MULTIPLIER2;
}

void RunDiesel(int x, int y)
{
    const CellRecord& cell = Cell(x, y);
    if (cell.c_var <= 0 || cell.c_volt == 0)
        return;
    SetCellVar(x, y, cell.c_var - 1, -1);
    SetGeneratorSpriteByFuel(x, y);
    // The record is held by reference, so this sees the fuel after the decrement. An empty
    // generator returns at the top from then on, so the notice goes out once.
    if (cell.c_var == 0) {
        RestartCellPower(x, y);
        sendnotify_SendGeneratorStopNotify();
    }
}

void RunCrank(int x, int y)
{
    int& crank = Cell(x, y).c_systemmark;
    // 1 is a crank at rest. One that the player is turning, or any while the minigame runs, loses
    // nothing.
    if (crank <= 1 || miniGame_started || (IsPressed(x, y) && move_manual > 0))
        return;
    // The floor keeps a loss from passing the rest value: 3 less 4 becomes 1, and the stop below
    // happens once.
    crank = std::max(crank - (crank > MANUAL_GENERATOR_POINT1 ? FAST_CRANK_LOSS : SLOW_CRANK_LOSS), 1);
    if (crank == 1) {
        RestartCellPower(x, y);
        sendnotify_SendManualStopNotify();
    }
}

void RunCell(int x, int y, const CellRecord& cell, Losses& losses)
{
    switch (cell.c_type) {
    case CELL_TYPE_CAPACITOR:
        return RunCapacitor(x, y, losses);
    case CELL_TYPE_BATTERY:
        return RunBattery(x, y, losses);
    case CELL_TYPE_GENERATOR:
        return RunDiesel(x, y);
    case CELL_TYPE_MANUAL:
        return RunCrank(x, y);
    case CELL_TYPE_TOWER:
        return ShowPulsing(x, y, globalMultiplierReal() * cell.c_watt > 0);
    default:
        if (IsCellTypeGroup(cell.c_type, CELL_TYPE_STATIONGROUP))
            CheckStationOver(x, y, false);
    }
}

void CountLosses(const Losses& losses)
{
    lvlup_lostEnergyWh += losses.whole;
    // Without this return a second with no fractions would count as a negligible share and switch
    // the finer count off.
    if (losses.fractions == 0 || blockCalculatingEnhancedPrecisionOnLostEnergy)
        return;
    lvlup_lostEnergyWh += losses.fractions;
    // With 99'000 Wh whole and 1000 in fractions the share is 1%, so later fractions are skipped.
    // Nothing here clears the flag again.
    blockCalculatingEnhancedPrecisionOnLostEnergy =
        static_cast<float>(losses.fractions) * 100 / static_cast<float>(losses.whole + losses.fractions) <
        NEGLIGIBLE_PERCENT;
}

} // namespace

void RunBoardSecond()
{
    antioverloadint_maxBatteryPower = 0;
    managercapacitor_do_tickbutton = false;

    Losses losses;
    ForEachPaidCell([&](Place place, const CellRecord& cell) { RunCell(place.x, place.y, cell, losses); });
    CountLosses(losses);
}

} // namespace theGame
