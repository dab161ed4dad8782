// The cell page of capacitors, batteries and distribution stations.

#include "base/date.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "grid/power/storage.h"
#include "grid/timer/second_timer.h"
#include "notify/tutorial/tutorial.h"
#include "pages/cell/cell_sheet.h"
#include "pages/phrases.h"
#include "pages/storage_figures.h"
#include "pages/store/store_state.h"
#include "persistence/clock/game_clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

using namespace theGame;

namespace pages {
namespace {

using Bar = CellSheet::Bar;
using Tone = CellSheet::Tone;

// The shares of the capacity that the store's next upgrade adds.
constexpr float CAPACITOR_UPGRADE_GAIN = 0.403f;
constexpr float BATTERY_UPGRADE_GAIN = 0.38f;

Bar ChargeBar(Place place)
{
    return {Say(TEXT_CHARGE), ChargeText(place), static_cast<double>(ChargePercent(place)), Tone::Green};
}

std::string UpgradeLabel(float addedKilowattHours)
{
    return fmt::format("+ {} <color=yellow>({})</color>", Shout(TEXT_CAPACITY),
                       WattHours(base::Trunc<std::int64_t>(addedKilowattHours)));
}

// A missing value leaves the time out, 0 shows the red word for full, and any other number shows
// the time left. The selling hint is added independently with its own line break, so it can follow
// either text or stand alone.
std::string ChargingText(Place place, std::optional<std::int64_t> secondsToFull)
{
    std::string text;
    if (const std::optional<std::int64_t> seconds = secondsToFull) {
        text = *seconds == 0 ? Colored("red", Say(TEXT_FULL))
                             : Say(TEXT_TIME_TO_FULL) + "\n" + Colored("yellow", Duration(*seconds));
    }
    if (IsWorthSelling(place))
        text += "\n" + Say(TEXT_HOLD_TO_SELL);
    return text;
}

/// The inflow against the battery's limit, in amperes and watts by turns.
Bar BatteryInflowBar(Place place)
{
    const bool full = Cell(place).c_var >= BATTERY_CAPACITY_WATT_HOURS;
    int inflow = full ? 0 : GetStorageInput(place.x, place.y);
    int limit = BATTERY_MAX_CURRENT;
    std::string text = Watts(inflow) + " / " + Watts(limit);
    // On even frames both numbers become amperes before the percentage is taken, so the bar's fill
    // is worked out in the same unit as its text.
    if (GlobalTimer_evenframe) {
        inflow = base::Divide(inflow, BATTERY_kiloVOLTAGE);
        limit = base::Divide(limit, BATTERY_kiloVOLTAGE);
        text = Amperes(inflow) + " / " + Amperes(limit);
    }
    // The divisor is one hundredth of the limit, in whole numbers: 300 against a limit of 1000
    // gives 300 / 10 = 30 percent.
    return {Say(TEXT_CHARGING), text, static_cast<double>(base::Divide(inflow, limit / 100))};
}

/// Names the last safe minute of a tower battery.
std::string OverloadWarning(Place place)
{
    // The forecast is asked for only while the system mark is negative, the controller is at least
    // 1 and managerStore_5 is not 1. Otherwise, or when no minutes come back, the text stays
    // empty.
    const bool atRisk = Cell(place).c_systemmark < 0 && globalController >= 1 && managerStore_5 != 1;
    const std::optional<int> minutes = atRisk ? MinutesToBatteryOverload(place) : std::nullopt;
    if (!minutes)
        return "";

    constexpr int HOUR_MINUTES = base::MINUTES_PER_HOUR;
    // The overload minute itself no longer counts as safe, hence the - 1. At 23:50 with 20 minutes
    // to go the sum is 1430 + 20 - 1 = 1449, which wraps past midnight to 9, so the clock reads
    // 00:09 before RealHour() shifts the hour.
    const int lastSafe = base::FloorModulo(HOUR * HOUR_MINUTES + MINUTE + *minutes - 1, base::MINUTES_PER_DAY);
    const int left = std::max(*minutes - 1, 0);
    return fmt::format("\n{}<color=red>{:02}:{:02}</color> ({}h {}min).", Say(TEXT_OVERLOAD_AT),
                       RealHour(lastSafe / HOUR_MINUTES), lastSafe % HOUR_MINUTES, left / HOUR_MINUTES,
                       left % HOUR_MINUTES);
}

// Lays out eight signs around an empty middle, which stands for the station. The four sides are
// green plus signs in either mode; the corners turn from a red minus to a green plus with the
// diagonals.
std::string DirectionDiagram(bool diagonals)
{
    const std::string side = Colored("green", "+");
    const std::string corner = diagonals ? side : Colored("red", "-");
    return fmt::format("{0}   {1}   {0}\n\n{1}       {1}\n\n{0}   {1}   {0}", corner, side);
}

} // namespace

void DescribeCapacitor(Place place, CellSheet& sheet)
{
    const int inflow = Cell(place).c_watt > ZERO_POWER_4X ? Cell(place).c_watt : 0;
    sheet.bars = {Bar{Say(TEXT_CAPACITY), WattHours(CAPACITOR_CAPACITY_WATT_HOURS / DEFAULT_CAPACITOR_MULTIPLIER), 100,
                      Tone::Neutral},
                  ChargeBar(place), Bar{Say(TEXT_CHARGING), Watts(inflow), inflow > 0 ? 100.0 : 0.0}};
    sheet.text = ChargingText(place, SecondsToFull(place));

    // A capacitor not yet worth selling gets no action from here. At the highest upgrade level the
    // action is likewise left as the caller set it.
    if (!IsWorthSelling(place))
        return;
    if (tutorial_status < tutorial_completed)
        sheet.action = ACTION_LEAD_ON;
    else if (managerStore_3 < CAPACITOR_UPGRADE_MAX_LVL)
        sheet.action = UpgradeLabel(static_cast<float>(CAPACITOR_CAPACITY_WATT_HOURS) * CAPACITOR_UPGRADE_GAIN /
                                    DEFAULT_CAPACITOR_MULTIPLIER);
}

// Capacity and inflow both read GlobalTimer_evenframe, so they change units together. The
// ampere-hour figure comes from the current limit, as the charge that one hour at that limit
// brings.
void DescribeBattery(Place place, CellSheet& sheet)
{
    const std::string capacity = GlobalTimer_evenframe
                                     ? Amperes(base::Divide(BATTERY_MAX_CURRENT, BATTERY_kiloVOLTAGE)) + "h"
                                     : WattHours(BATTERY_CAPACITY_WATT_HOURS);
    sheet.bars = {Bar{Say(TEXT_CAPACITY), capacity, 100, Tone::Neutral},
                  Bar{Say(TEXT_BATTERY_VOLTAGE), FormatValue(BATTERY_kiloVOLTAGE) + "V AC", 100, Tone::Neutral},
                  ChargeBar(place), BatteryInflowBar(place)};
    // The time shows while the inflow bar reads at least one unit, so it blanks below 1 A every other second.
    const int leastInput = GlobalTimer_evenframe ? std::max(BATTERY_kiloVOLTAGE, 1) : 1;
    sheet.text = ChargingText(place, SecondsToFull(place, leastInput)) + OverloadWarning(place);
    if (managerStore_4 < BATTERY_UPGRADE_MAX_LVL)
        sheet.action = UpgradeLabel(static_cast<float>(BATTERY_CAPACITY_WATT_HOURS) * BATTERY_UPGRADE_GAIN);
}

void DescribeBurntBattery(Place, CellSheet& sheet)
{
    sheet.action = fmt::format("{} <color=yellow>({}P)</color>", Shout(TEXT_REPAIR), BATTERY_REPAIR_PRICE);
}

void DescribeDistributionStation(Place place, CellSheet& sheet)
{
    const CellRecord& cell = Cell(place);
    const bool powered = cell.c_watt > ZERO_POWER_4X;
    const bool diagonals = cell.c_var != 0;
    const int directions = diagonals ? DISTRIBUTION_DIRECTIONS_MAX : DISTRIBUTION_DIRECTIONS;
    const int outputs = directions - 1; // the incoming wire takes one side
    // The magnitude of the mark counts the incoming wire as well, so 4 and -4 both mean three
    // outputs in use.
    const int used = powered ? std::abs(cell.c_systemmark) - 1 : 0;
    // The divisor is 0 for an unpowered station and for one that has only its incoming wire, so
    // base::Divide has to accept zero.
    const int each = base::Divide(cell.c_watt, used);
    // Red marks power that arrives but has no output; an unpowered station shows a plain 0.
    const std::string usedText = powered && used == 0 ? Colored("red", "0") : std::to_string(used);

    sheet.bars = {Bar{Say(TEXT_POWER), Watts(powered ? cell.c_watt : 0), powered ? 100.0 : 0.0},
                  Bar{Say(TEXT_CHARGING), fmt::format("{} / {}", usedText, outputs),
                      static_cast<double>(Percent(used, outputs)), Tone::Neutral},
                  Bar{Say(TEXT_CHARGING), Watts(each), static_cast<double>(Percent(each, cell.c_watt))}};
    sheet.text = DirectionDiagram(diagonals);
    sheet.textKind = CellSheet::TextKind::Directions;
    sheet.action = fmt::format("{}: {}/{} {}", Shout(TEXT_CHARGING), directions, DISTRIBUTION_DIRECTIONS_MAX,
                               Say(TEXT_DIRECTIONS));
}

} // namespace pages
