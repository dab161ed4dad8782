/*
 * Works out how full capacitors and batteries are, how long they still need, and when a tower
 * battery would overload. SummariseStorage goes once over the board, asks SecondsToFull about each
 * matching cell, and turns the totals and the candidates it met into one StorageSummary. Charges
 * stay in the raw units of c_var until ChargeInKilowattHours converts them for display or for the
 * selling threshold. The figures are computed afresh at each call and hold only for the board as
 * it is then.
 */
#include "pages/storage_figures.h"

#include "base/date.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "pages/phrases.h"
#include "persistence/clock/game_clock.h"

using namespace theGame;

namespace pages {
namespace {

std::uint64_t DemandAt(int minuteOfDay)
{
    const int hour = minuteOfDay / base::MINUTES_PER_HOUR;
    // Minute 90 gives hour 1 and elapsed 0.5. The cast comes before the division, since dividing
    // whole numbers here would give 0 for each minute.
    const float elapsed = static_cast<float>(minuteOfDay % base::MINUTES_PER_HOUR) / base::MINUTES_PER_HOUR;
    return base::Trunc<std::uint64_t>(GetDemandMultiplier(hour, elapsed) *
                                      static_cast<double>(powerLineRequiredPowerkW));
}

/// The candidates for the jump button, gathered in one pass over the board.
struct Candidates {
    std::optional<Place> nextFull;
    std::optional<Place> firstIdle; ///< not charging, but worth selling
    std::optional<Place> fullest;   ///< among those that hold a fifth or more

    /// A nearly empty one that fills soonest is of less use than a well-filled one.
    std::optional<Place> Best(int fifth) const
    {
        if (!nextFull)
            return firstIdle;
        // With a fifth at 200, a next-full cell that holds 150 gives way to the fullest one, while
        // a cell that holds 200 keeps its place.
        return fullest && Cell(*nextFull).c_var < fifth ? fullest : nextFull;
    }
};

} // namespace

std::int64_t ChargeInKilowattHours(int type, std::int64_t charge)
{
    return type == CELL_TYPE_CAPACITOR ? charge / DEFAULT_CAPACITOR_MULTIPLIER : charge;
}

std::string ChargeText(Place place)
{
    const CellRecord& cell = Cell(place);
    return WithPercent(WattHours(ChargeInKilowattHours(cell.c_type, cell.c_var)), ChargePercent(place));
}

int ChargePercent(Place place)
{
    return base::Divide(Cell(place).c_var, GetStorageCapacity(Cell(place).c_type) / 100);
}

bool IsWorthSelling(Place place)
{
    // Compared after conversion, so one threshold in kWh serves both types although their raw
    // units differ.
    return ChargeInKilowattHours(Cell(place).c_type, Cell(place).c_var) >= CAPACITOR_MIN_CAPTURE;
}

std::optional<std::int64_t> SecondsToFull(Place place, int leastBatteryInput)
{
    const CellRecord& cell = Cell(place);
    const std::int64_t missing = std::int64_t{GetStorageCapacity(cell.c_type)} - cell.c_var;
    // Tested before the input, so a full cell that receives no power still counts as full and not
    // as idle.
    if (missing <= 0)
        return 0;

    const int kilowatts = GetStorageInput(place.x, place.y);
    if (cell.c_type == CELL_TYPE_CAPACITOR) {
        // A capacitor gains whole units only, so a trickle never fills it.
        const int unitsPerSecond = kilowatts / DEFAULT_CAPACITOR_MULTIPLIER3;
        // The added second covers the remainder and keeps a charging cell from reporting 0, which
        // means full: 10 units missing at 3 a second give 4.
        return unitsPerSecond > 0 ? std::optional(missing / unitsPerSecond + 1) : std::nullopt;
    }
    if (kilowatts < leastBatteryInput)
        return std::nullopt;
    const float perSecond = static_cast<float>(kilowatts) / DEFAULT_BATTERY_MULTIPLIER3;
    return base::Trunc<std::int64_t>(static_cast<float>(missing) / perSecond + 1);
}

std::optional<int> MinutesToBatteryOverload(Place place)
{
    const std::uint64_t linePower = powerLinePowerKiloWattWithThreshold();
    const int now = HOUR * base::MINUTES_PER_HOUR + MINUTE;
    // Tries each minute of the coming day in turn and returns the first that overloads. Only the
    // demand varies; line power, battery count and the cell's own c_watt are taken as they are
    // now.
    for (int minutes = 0; minutes < base::MINUTES_PER_DAY; ++minutes) {
        const std::uint64_t demand = DemandAt((now + minutes) % base::MINUTES_PER_DAY);
        // Both powers are unsigned, so a shortage has to become 0 before the subtraction, or it
        // would wrap to a huge surplus.
        const auto surplus = base::Saturate<std::int64_t>(linePower > demand ? linePower - demand : 0);
        if (base::Divide(surplus, UpdateTowerBatteries_total_count) + Cell(place).c_watt > BATTERY_MAX_CURRENT)
            return minutes;
    }
    return std::nullopt;
}

int StorageSummary::PercentFull() const
{
    return base::Saturate<int>(base::Divide(charge, capacity / 100));
}

StorageSummary SummariseStorage(int type, Counted counted)
{
    const int fifth =
        type == CELL_TYPE_CAPACITOR ? CAPACITOR_CAPACITY_WATT_HOURS_20PROCENT : BATTERY_CAPACITY_WATT_HOURS_20PROCENT;
    StorageSummary summary;
    Candidates candidates;
    for (const Place place : ALL_PLACES) {
        const CellRecord& cell = Cell(place);
        if (cell.c_type != type || (counted == Counted::Paid && cell.c_systemmark == 0))
            continue;

        const std::optional<std::int64_t> seconds = SecondsToFull(place);
        ++summary.count;
        // An empty optional does not equal 0, so a cell that is not charging is not counted as
        // full.
        summary.full += seconds == 0 ? 1 : 0;
        summary.charge += cell.c_var;
        // A full cell reports 0 seconds and so wins over those still charging. On a tie the cell
        // met first stays.
        if (seconds && (!summary.secondsToFull || *seconds < *summary.secondsToFull)) {
            summary.secondsToFull = seconds;
            candidates.nextFull = place;
        }
        if (!seconds && !candidates.firstIdle && IsWorthSelling(place))
            candidates.firstIdle = place;
        if (cell.c_var >= fifth && (!candidates.fullest || cell.c_var > Cell(*candidates.fullest).c_var))
            candidates.fullest = place;
    }
    // The count is widened first, so that the product is not computed in int.
    summary.capacity = std::int64_t{summary.count} * GetStorageCapacity(type);
    summary.mostUrgent = candidates.Best(fifth);
    return summary;
}

} // namespace pages
