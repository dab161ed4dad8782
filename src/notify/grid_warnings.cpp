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

using namespace notifyScript;

namespace theGame {
namespace {

constexpr int TEXT_PEAK_DEMAND = 9;
constexpr int TEXT_RETRIEVED_ENERGY = 45;
constexpr int TEXT_GENERATOR_STOPPED = 54;

bool IsFullAndCharging(Place place)
{
    const CellRecord& cell = Cell(place);
    if (cell.c_type != CELL_TYPE_CAPACITOR && cell.c_type != CELL_TYPE_BATTERY)
        return false;
    // Up to four idle generators feed a token kilowatt each, which charges nothing.
    return cell.c_var >= GetStorageCapacity(cell.c_type) && GetStorageInput(place.x, place.y) > ZERO_POWER_4X;
}

bool IsBurntStation(Place place)
{
    return IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_OVERSTATGROUP);
}

bool IsBurntBattery(Place place)
{
    return Cell(place).c_type == CELL_TYPE_BATTERY_OVER;
}

/// A warning that points at the first cell in trouble.
struct CellWarning {
    NotifyType type;
    int text;
    bool (*applies)(Place);

    std::optional<int> FirstCellId() const
    {
        const auto found = std::ranges::find_if(ALL_PLACES, applies);
        return found == ALL_PLACES.end() ? std::nullopt : std::optional(ConvertCellToID(found->x, found->y));
    }

    void Post(int cellId) const { AddElement(type, WarningTitle(), NotifyText(text), cellId); }
};

constexpr CellWarning OVERLOADED_STATION{NOTIFY_STATION_OVERFLOW, 4, IsOverloadedGridStation};

/// These come, move and go with their cause.
constexpr CellWarning LIVE_WARNINGS[] = {
    {NOTIFY_CAPACITOR_OVERFLOW, 5, IsFullAndCharging},
    {NOTIFY_STATION_DAMAGE, 6, IsBurntStation},
    {NOTIFY_BATTERY_DAMAGE, 7, IsBurntBattery},
};

void FollowBoard(const CellWarning& warning)
{
    const std::optional<int> cellId = warning.FirstCellId();
    if (const G_element* row = FindElementByType(warning.type)) {
        if (cellId == row->var)
            return;
        DeleteElementByType(warning.type);
        NotifyPreventSoundOnResent(warning.type);
    }
    if (cellId)
        warning.Post(*cellId);
}

void PostGeneratorStop(NotifyType type, CellType generator)
{
    if (!IsElementByType(type))
        AddElement(type, "", NotifyText(TEXT_GENERATOR_STOPPED, {CellTypeName[generator]}));
}

} // namespace

bool IsOverloadedGridStation(Place place)
{
    const CellRecord& cell = Cell(place);
    if (!IsCellTypeGroup(cell.c_type, CELL_TYPE_STATIONGROUP))
        return false;
    const std::span<const Place> parts = WireParts(cell.c_wire);
    return !parts.empty() && Cell(parts.front()).c_volt > 0 && IsStationOverloaded(place.x, place.y);
}

void sendnotify_Send()
{
    for (const CellWarning& warning : LIVE_WARNINGS)
        FollowBoard(warning);
}

void sendnotify_OverchargedStation()
{
    if (IsElementByType(OVERLOADED_STATION.type))
        return;
    if (const std::optional<int> cellId = OVERLOADED_STATION.FirstCellId())
        OVERLOADED_STATION.Post(*cellId);
}

void sendnotify_SendPeakDemandNotify()
{
    const double peakKiloWatts = consumptionMultiplierMax * static_cast<double>(powerLineRequiredPowerkW);
    const double percentProduced = static_cast<double>(powerLinePowerKiloWatt) * 100 / peakKiloWatts;
    DeleteElementByType(NOTIFY_PEAKDEMAND);
    AddElement(NOTIFY_PEAKDEMAND, DayTitle(gameDay),
               NotifyText(TEXT_PEAK_DEMAND, {MyBigValueFormatter(peakKiloWatts), base::Fixed(percentProduced, 0)}));
}

void sendnotify_SendRetrievedEnergydNotify(std::uint64_t watthours, std::uint64_t sum)
{
    DeleteElementByType(NOTIFY_RETRIEVED_ENERGY);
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

void ResendNotify()
{
    for (const CellWarning& warning : LIVE_WARNINGS)
        DeleteElementByType(warning.type);
    sendnotify_Send();
}

} // namespace theGame
