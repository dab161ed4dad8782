/*
 * Carries power changes through the grid: from a plant along its wire to a station, store or
 * tower, and from distribution stations to the capacitors they feed. AddCellPower adds a signed
 * change to a place's sum and to the totals, then PassOn takes it through the wire, less the
 * losses, and calls AddCellPower for the far end. A plant that is off keeps its power as a
 * negative c_watt, so switching it on turns the sign. The amount taken off must equal the amount
 * put on, so a plant leaves the grid before its nominal power is worked out again.
 */
#include "grid/power/power_flow.h"

#include "base/numeric.h"
#include "game/edit/carbon_capture.h"
#include "game/edit/cell_color.h"
#include "game/loop/pause_quit.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/economy/supply.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/power/wire_sprites.h"
#include "grid/power/wires.h"
#include "notify/notifications.h"
#include "persistence/log/error_log.h"
#include "ui/messages/critical_window.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace theGame {
namespace {

/// The wire at the last place that took a change: the one to blame when the next place overflows.
int last_addcellpower_wire_id = -1;

void LogAt(const char* code, int x, int y)
{
    ToLog(fmt::format("[error] at ({}:{}:{})", code, x, y));
}

bool IsPlant(int x, int y)
{
    return IsCellTypeGroup(Cell(x, y).c_type, CELL_TYPE_SUPPLY);
}

void TintPlant(int x, int y, Color color)
{
    Cell_go(x, y).SetColor(color);
    UpdateAttachedCCSColor(x, y);
}

/// A plant on the grid looks idle while nothing is sold.
bool WaitsForController(const CellRecord& plant)
{
    return plant.c_volt > 0 && globalMultiplier == 0;
}

int GetNominalPower(int x, int y)
{
    const CellRecord& plant = Cell(x, y);
    const int kiloWatts = CellTypeKiloWatts.at(plant.c_type);
    switch (plant.c_type) {
    case CELL_TYPE_WIND:
        return GetWindFarmPower(x, y);
    case CELL_TYPE_GENERATOR:
        // A plant without output gets ZERO_POWER, an amount that AddCellPower ignores when it
        // arrives at a receiver.
        return plant.c_var < 1 ? ZERO_POWER : kiloWatts;
    case CELL_TYPE_MANUAL:
        return isPaused || plant.c_systemmark <= 1 ? ZERO_POWER : kiloWatts;
    default:
        // Each unit's share comes off in a rounding step of its own, which shows in the last kilowatt.
        float share = 1;
        for (int units = CountFacingCCS(x, y, false); units > 0; --units)
            share -= CCS_POWER_REDUCE;
        // The product is formed in 64 bits, so a large c_var cannot overflow it before it becomes
        // a float.
        return base::Trunc<int>(share * static_cast<float>(std::int64_t{kiloWatts} * plant.c_var));
    }
}

// Expects a plant that is off, with its power stored as a negative number by InitCell. A place
// that breaks this is logged, but its sign is turned all the same.
void SwitchOn(int x, int y)
{
    CellRecord& plant = Cell(x, y);
    if (!IsPlant(x, y))
        LogAt("0xA6", x, y);
    if (plant.c_watt > 0)
        LogAt("0xA7", x, y);
    plant.c_watt = -plant.c_watt;
    if (!WaitsForController(plant))
        TintPlant(x, y, colors::WHITE);
}

/// The remainder of the division reaches no capacitor.
void Distribute(int x, int y, int power)
{
    const std::vector<Place> capacitors = GetFedCapacitors(x, y);
    const int count = static_cast<int>(capacitors.size());
    // A change of 100 over three capacitors sends 33 to each; a change of 2 sends nothing.
    if (const int share = base::Divide(power, count); share != 0) {
        for (const Place capacitor : capacitors)
            AddCellPower(capacitor.x, capacitor.y, share, false);
    }
    // The count is stored negated and shifted by one: three capacitors give -4, none gives -1.
    Cell(x, y).c_systemmark = -(count + 1);
}

void StopOnOverflow()
{
    DeleteWire(last_addcellpower_wire_id);
    notifyScript::AddElement(notifyScript::NOTIFY_CRASH, "",
                             "App forced to stop due to common bug. App was unable to fix this error. Please do not "
                             "report this bug.");
    varlist::CrashGame("App forced to <color=red>stop</color> due to common bug", true);
}

void ReportNegativePower(int x, int y, int power)
{
    const CellRecord& cell = Cell(x, y);
    ShowErrorWindow(ERROR_NEGATIVE_CURRENT,
                    "Negative current detected!\nAn error has occurred and the application must be closed.", "", true,
                    false);
    Sound(varlist::soundError);
    // The sum already includes the change, so subtracting it logs the value from before.
    ToLog(
        fmt::format("[error] at (0xA8:{}:{}:{}:{}:{}:{})", x, y, cell.c_watt, cell.c_type, cell.c_watt - power, power));
}

/// Adds the change to the place's sum; false when the sum no longer makes sense.
bool AddToSum(int x, int y, int power)
{
    const std::optional<int> sum = base::CheckedAdd(Cell(x, y).c_watt, power);
    if (!sum) {
        StopOnOverflow();
        return false;
    }
    // A negative sum is stored before it is reported, because the report reads it from the cell.
    Cell(x, y).c_watt = *sum;
    if (*sum < 0)
        ReportNegativePower(x, y, power);
    return *sum >= 0;
}

// Must run after AddToSum, since the distribution branch tests the new sum. At low input that
// branch replaces the count that Distribute has just stored.
void AddToTotals(CellRecord& cell, int power)
{
    if (cell.c_type == CELL_TYPE_TOWER)
        AddPowerLinePower(power);
    else if (cell.c_type == CELL_TYPE_CAPACITOR)
        capacitorPowerKiloWatt = base::SaturatingAdd(capacitorPowerKiloWatt, power);
    else if (cell.c_type == CELL_TYPE_BATTERY)
        batteryPowerKiloWatt = base::SaturatingAdd(batteryPowerKiloWatt, power);
    else if (cell.c_type == CELL_TYPE_DISTRIBUTION && cell.c_watt <= ZERO_POWER_4X)
        cell.c_systemmark = -1;
}

/// Truncation towards zero treats a change and its opposite alike, so taking power off cancels putting it on.
int AfterLoss(int power)
{
    // Amounts below MIN_POWER pass without loss. If POWER_LOSS were 0.9, 15 would become 13 and
    // -15 would become -13.
    return std::abs(power) < MIN_POWER ? power : base::Trunc<int>(POWER_LOSS * static_cast<float>(power));
}

/// Carries a change along a wire's parts, and returns what is left of it at the far end.
int AddWirePower(int wire_id, int power)
{
    // The class has to be read before the loop changes the first part, which GetWireAmps measures.
    const int classBefore = GetWireSpriteByAmps(GetWireAmps(wire_id));
    for (const Place part : WireParts(wire_id)) {
        // Each part records the power that enters it, before its own loss, so the first part
        // carries the full change.
        Cell(part).c_watt = base::SaturatingAdd(Cell(part).c_watt, power);
        power = AfterLoss(power);
        SetCellColor(part.x, part.y, CELL_COLOR_BY_STATE);
    }
    // A wire that is being disconnected has already lost its voltage, and with it its class.
    const int classAfter = GetWireSpriteByAmps(GetWireAmps(wire_id));
    if (classAfter != classBefore || classAfter == 1)
        SetWireSpriteByAmps(wire_id, classAfter);
    return power;
}

void PassOn(int x, int y, int power)
{
    const CellRecord& cell = Cell(x, y);
    // Without a wire the change ends here, which is normal for a destination and logged for
    // anything else.
    if (cell.c_wire <= 0) {
        if (!IsCellTypeGroup(cell.c_type, CELL_TYPE_DEST))
            LogAt("0xA9", x, y);
        return;
    }
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_OVERSTATGROUP))
        return;

    CheckStationOver(x, y, false);
    const Place destination = ConvertIDToCell(Wire.at(cell.c_wire).wire_destposid);
    // The wire is updated first, as its result is the argument for the destination. The calls then
    // nest from place to place until one has no wire or stops the change.
    AddCellPower(destination.x, destination.y, AddWirePower(cell.c_wire, power), false);
}

} // namespace

// The power follows from the type and c_var that the cell holds on entry, as new values are
// written last. A tower's c_volt becomes its own cell id, and -1 leaves c_var or the type as it
// is.
void InitCell(int x, int y, int var, int type)
{
    CellRecord& cell = Cell(x, y);
    if (IsPlant(x, y))
        cell.c_watt = -GetNominalPower(x, y);
    else if (cell.c_type == CELL_TYPE_TOWER)
        cell.c_volt = ConvertCellToID(x, y);

    if (var != -1)
        cell.c_var = var;
    if (type != -1)
        cell.c_type = type;
}

// Also stores the wind in the cell's c_systemmark. Each step of wind below AVG_WIND costs a tenth:
// wind 9 gives (12 - 9) * -0.1 + 1 = 0.7 of full power, and wind of 12 or more gives full power.
int GetWindFarmPower(int x, int y)
{
    constexpr float SHARE_PER_WIND_STEP = 0.1f;

    CellRecord& cell = Cell(x, y);
    if (cell.c_type != CELL_TYPE_WIND)
        return 0;
    cell.c_systemmark = GetCellWind(x, y);
    const float share = static_cast<float>(AVG_WIND - cell.c_systemmark) * -SHARE_PER_WIND_STEP + 1;
    return base::Trunc<int>(std::min(share, 1.0f) * static_cast<float>(CellTypeKiloWatts[CELL_TYPE_WIND]));
}

int CountFacingCCS(int x, int y, bool builtOnly)
{
    if (GetCellTypeCCSType(Cell(x, y).c_type) == -1)
        return 0;

    int count = 0;
    for (int dir = 1; dir <= DISTRIBUTION_DIRECTIONS; ++dir) {
        const CellRecord& unit = Cell(GetPosByDirection(x, y, dir));
        // A unit faces the plant when its c_var points back at it: one above, in direction 1, must
        // hold 3. Past the board's edge the lookup yields the inert cell at (0, 0), which does not
        // count.
        if (IsCellTypeGroup(unit.c_type, CELL_TYPE_CCS) && unit.c_var == GetReverseDirection(dir) &&
            (!builtOnly || unit.c_systemmark != 0))
            ++count;
    }
    return count;
}

// Without init, power is a signed change. With init it should be 0, and the plant's own stored
// power is used: -500 turns into 500, the sum gains 0, and 500 travels on.
void AddCellPower(int x, int y, int power, bool init)
{
    if (!init && power == 0)
        LogAt("0xA4", x, y);
    if (init && power >= 1)
        LogAt("0xA5", x, y);

    CellRecord& cell = Cell(x, y);
    if (init) {
        SwitchOn(x, y);
    } else if (IsPlant(x, y) && cell.c_watt < 1) {
        // The stored power is negative while the plant is off, so a change of 100 turns -500 into
        // -600, and nothing reaches the wire.
        cell.c_watt -= power;
        return;
    }
    if (std::abs(power) == ZERO_POWER && IsCellTypeGroup(cell.c_type, CELL_TYPE_RECEIVER))
        return;

    if (cell.c_type == CELL_TYPE_DISTRIBUTION)
        Distribute(x, y, power);
    // A sum that fails stops the change here, before it reaches the totals or the outgoing wire.
    if (!AddToSum(x, y, power))
        return;
    AddToTotals(cell, power);
    // Set before the change moves on, so that an overflow at the far end finds the wire that led
    // there.
    last_addcellpower_wire_id = cell.c_wire;
    PassOn(x, y, init ? cell.c_watt : power);
}

void DisableCellPower(int x, int y)
{
    CellRecord& plant = Cell(x, y);
    // Copied first, because AddCellPower brings c_watt down to 0. A plant at 500 ends at -500,
    // ready for SwitchOn, and its cleared c_volt makes CellPowerOff and CellPowerOn move no power
    // for it.
    const int power = plant.c_watt;
    if (power < 0)
        LogAt("0xB0", x, y);
    if (!IsPlant(x, y))
        LogAt("0xB1", x, y);

    AddCellPower(x, y, -power, false);
    plant.c_watt = -power;
    plant.c_volt = 0;
    TintPlant(x, y, colors::GREY);
}

// Leaves a running plant's c_watt at 0, so InitCell has to restore the nominal power before the
// plant can be switched on again.
void CellPowerOff(int x, int y)
{
    if (Cell(x, y).c_volt != 0)
        AddCellPower(x, y, -Cell(x, y).c_watt, false);
}

void CellPowerOn(int x, int y)
{
    InitCell(x, y, -1, -1);
    if (Cell(x, y).c_volt != 0)
        AddCellPower(x, y, 0, true);
    // Comes last because InitCell sets no colour and SwitchOn skips the tint for a plant that
    // waits.
    if (WaitsForController(Cell(x, y)))
        TintPlant(x, y, colors::GREY);
}

// The order matters: the old amount must leave the grid while c_watt still holds it, and only then
// is the new one worked out from the present state.
void RestartCellPower(int x, int y)
{
    CellPowerOff(x, y);
    CellPowerOn(x, y);
}

int GetDestCellVoltage(int cellid)
{
    // The id is negative for a path that ends at storage, so the sign is dropped for the lookup.
    // Id 0 leads to the inert cell and gives 0.
    const CellRecord& end = Cell(ConvertIDToCell(std::abs(cellid)));
    switch (end.c_type) {
    case CELL_TYPE_CAPACITOR:
    case CELL_TYPE_DISTRIBUTION:
        return CAPACITOR_kiloVOLTAGE;
    case CELL_TYPE_TOWER:
        // Each step of c_var doubles the voltage: 1, 2 and 3 give one, two and four times
        // POWER_LINE_kiloVOLTAGE.
        return base::Trunc<int>(std::ldexp(POWER_LINE_kiloVOLTAGE, end.c_var - 1));
    case CELL_TYPE_BATTERY:
        return BATTERY_kiloVOLTAGE;
    default:
        return 0;
    }
}

// Measures the first part, where no loss has been taken yet, so the wire needs at least one part.
int GetWireAmps(int wire_id)
{
    const CellRecord& first = Cell(WireCell.at(wire_id).front());
    return base::Divide(first.c_watt, GetDestCellVoltage(first.c_volt));
}

} // namespace theGame
