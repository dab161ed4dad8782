/*
 * Posts, moves and withdraws notices about the grid. For the live warnings, FirstCellIds searches
 * the board once for the first cell in each kind of trouble, and FollowBoard brings the shown
 * notification into line with the result. The overload warning uses the same search but is only
 * ever posted here, not withdrawn. Peak demand and retrieved energy replace their predecessor,
 * while a generator stop is posted only when no notice of its type exists.
 */
#include "notify/grid_warnings.h"

#include "base/text.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/economy/supply.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/power/wires.h"
#include "grid/progress/day.h"
#include "notify/notification_sound.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "ui/format.h"
#include "ui/lang/tables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>

using namespace notifyScript;

namespace theGame {
namespace {

constexpr int TEXT_PEAK_DEMAND = 9;
constexpr int TEXT_RETRIEVED_ENERGY = 45;
constexpr int TEXT_GENERATOR_STOPPED = 54;

bool IsStorage(int cellType)
{
    return cellType == CELL_TYPE_CAPACITOR || cellType == CELL_TYPE_BATTERY;
}

// A full store alone is no trouble; it must also be receiving power that it can no longer take in.
bool IsFullAndCharging(Place place)
{
    const CellRecord& cell = Cell(place);
    if (!IsStorage(cell.c_type))
        return false;
    // Up to four idle generators feed a token kilowatt each, which charges nothing.
    return cell.c_var >= GetStorageCapacity(cell.c_type) && GetStorageInput(place.x, place.y) > ZERO_POWER_4X;
}

bool IsBurntStationType(int cellType)
{
    return IsCellTypeGroup(cellType, CELL_TYPE_OVERSTATGROUP);
}

bool IsBurntStation(Place place)
{
    return IsBurntStationType(Cell(place).c_type);
}

bool IsBurntBatteryType(int cellType)
{
    return cellType == CELL_TYPE_BATTERY_OVER;
}

bool IsBurntBattery(Place place)
{
    return IsBurntBatteryType(Cell(place).c_type);
}

bool IsStationType(int cellType)
{
    return IsCellTypeGroup(cellType, CELL_TYPE_STATIONGROUP);
}

/// A warning that points at the first cell in trouble.
struct CellWarning {
    NotifyType type;
    int text;
    /// Whether a cell of the type can be in trouble at all; `applies` is false for any other.
    bool (*ofType)(int cellType);
    bool (*applies)(Place);

    // The cell id travels as the element's var, which FollowBoard later compares to see whether
    // the trouble has moved.
    void Post(int cellId) const { AddElement(type, WarningTitle(), NotifyText(text), cellId); }
};

// Sizes the result array, so a table given to FirstCellIds must not be longer.
constexpr std::size_t MOST_WARNINGS_IN_ONE_WALK = 3;
using FirstCells = std::array<std::optional<int>, MOST_WARNINGS_IN_ONE_WALK>;

/// The id of the first cell to which each warning applies, in one walk of the board. Only the cells of a type that a
/// warning is about are asked, and nothing in between writes the board.
FirstCells FirstCellIds(std::span<const CellWarning> warnings)
{
    // Bit i of an entry says that warning i is about that cell type. In LIVE_WARNINGS, capacitors
    // and batteries both set bit 0, for the first row of the table.
    std::array<unsigned, CELL_TYPE_MAX> askedByType{};
    for (int cellType = 0; cellType < CELL_TYPE_MAX; ++cellType)
        for (std::size_t i = 0; i < warnings.size(); ++i)
            askedByType[cellType] |= warnings[i].ofType(cellType) ? 1U << i : 0U;
    FirstCells found;
    // One bit for each warning still without a cell: three warnings start as binary 111. A hit
    // clears its bit, so a later cell cannot replace the first, and the walk stops once no bit is
    // left.
    unsigned pending = (1U << warnings.size()) - 1;
    const CellRecord* const cells = &*Cell.begin(); // in the order of cell ids, which is the order of ALL_PLACES
    for (int id = 0; id < PLACE_COUNT; ++id) {
        const auto cellType = static_cast<unsigned>(cells[id].c_type); // a negative number is no type either
        if (cellType >= CELL_TYPE_MAX || (pending & askedByType[cellType]) == 0)
            continue;
        // Visits the set bits from the lowest up, since asked & (asked - 1) drops the lowest one:
        // binary 101 gives index 0, then 2. It works on a copy, so clearing a bit of pending does
        // not disturb the loop.
        for (unsigned asked = pending & askedByType[cellType]; asked != 0; asked &= asked - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(asked));
            if (warnings[i].applies(ALL_PLACES[id])) {
                found[i] = id;
                pending &= ~(1U << i);
            }
        }
        if (pending == 0)
            break;
    }
    return found;
}

constexpr CellWarning OVERLOADED_STATION[] = {
    {NOTIFY_STATION_OVERFLOW, 4, IsStationType, IsOverloadedGridStation},
};

/// These come, move and go with their cause.
constexpr CellWarning LIVE_WARNINGS[] = {
    {NOTIFY_CAPACITOR_OVERFLOW, 5, IsStorage, IsFullAndCharging},
    {NOTIFY_STATION_DAMAGE, 6, IsBurntStationType, IsBurntStation},
    {NOTIFY_BATTERY_DAMAGE, 7, IsBurntBatteryType, IsBurntBattery},
};
static_assert(std::size(LIVE_WARNINGS) <= MOST_WARNINGS_IN_ONE_WALK);

// An unchanged cell leaves the notification alone, so it is not posted again every second. An
// empty cellId equals no var, so a cured trouble gets past the comparison and its row is deleted.
// When the trouble moves from cell 12 to cell 40, the old row goes and a new one is posted for 40.
void FollowBoard(const CellWarning& warning, std::optional<int> cellId)
{
    if (const G_element* row = FindElementByType(warning.type)) {
        if (cellId == row->var)
            return;
        DeleteElementByType(warning.type);
        NotifyPreventSoundOnResent(warning.type);
    }
    if (cellId)
        warning.Post(*cellId);
}

// A stop that repeats while its notice is still there adds no second one.
void PostGeneratorStop(NotifyType type, CellType generator)
{
    if (!IsElementByType(type))
        AddElement(type, "", NotifyText(TEXT_GENERATOR_STOPPED, {CellTypeName[generator]}));
}

} // namespace

bool IsOverloadedGridStation(Place place)
{
    const CellRecord& cell = Cell(place);
    if (!IsStationType(cell.c_type))
        return false;
    // The emptiness test must come before front(), which needs at least one part. A station whose
    // wire has no parts, or whose first part has no voltage, does not count as overloaded.
    const std::span<const Place> parts = WireParts(cell.c_wire);
    return !parts.empty() && Cell(parts.front()).c_volt > 0 && IsStationOverloaded(place.x, place.y);
}

void sendnotify_Send()
{
    const FirstCells cellIds = FirstCellIds(LIVE_WARNINGS);
    for (std::size_t i = 0; i < std::size(LIVE_WARNINGS); ++i)
        FollowBoard(LIVE_WARNINGS[i], cellIds[i]);
}

void sendnotify_OverchargedStation()
{
    // A warning already there stays with the cell it was posted for, even if another station comes
    // first by now, and the board is not searched.
    const CellWarning& warning = OVERLOADED_STATION[0];
    if (IsElementByType(warning.type))
        return;
    if (const std::optional<int> cellId = FirstCellIds(OVERLOADED_STATION)[0])
        warning.Post(*cellId);
}

void sendnotify_SendPeakDemandNotify()
{
    // With 2,000 kW required and a multiplier of 1.5 the peak is 3,000 kW, so 2,400 kW produced
    // reads as 80 percent. The conversion to double keeps the fraction in the division.
    const double peakKiloWatts = consumptionMultiplierMax * static_cast<double>(powerLineRequiredPowerkW);
    const double percentProduced = static_cast<double>(powerLinePowerKiloWatt) * 100 / peakKiloWatts;
    DeleteElementByType(NOTIFY_PEAKDEMAND);
    AddElement(NOTIFY_PEAKDEMAND, DayTitle(gameDay),
               NotifyText(TEXT_PEAK_DEMAND, {MyBigValueFormatter(peakKiloWatts), base::Fixed(percentProduced, 0)}));
}

void sendnotify_SendRetrievedEnergydNotify(std::uint64_t watthours, std::uint64_t sum)
{
    DeleteElementByType(NOTIFY_RETRIEVED_ENERGY);
    // Integer division drops the part below a kilowatt-hour: 1,999 Wh is shown as 1.
    AddElement(NOTIFY_RETRIEVED_ENERGY, "",
               NotifyText(TEXT_RETRIEVED_ENERGY, {FormatValue(watthours / KILO), FormatPrice(sum)}));
}

void sendnotify_SendGeneratorStopNotify()
{
    PostGeneratorStop(NOTIFY_GENERATOR_STOP, CELL_TYPE_GENERATOR);
}

void sendnotify_SendManualStopNotify()
{
    PostGeneratorStop(NOTIFY_MANUAL_STOP, CELL_TYPE_MANUAL);
}

// With the stored rows gone, FollowBoard finds nothing to compare against, so even a warning for
// the same cell is posted afresh with newly made text.
void ResendNotify()
{
    for (const CellWarning& warning : LIVE_WARNINGS)
        DeleteElementByType(warning.type);
    sendnotify_Send();
}

} // namespace theGame
