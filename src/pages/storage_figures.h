#pragma once

#include "grid/constants.h"
#include "grid/place.h"

#include <cstdint>
#include <optional>
#include <string>

/// What the pages tell about capacitors and batteries. A charge is in the units of its type's `c_var`.
namespace pages {

std::int64_t ChargeInKilowattHours(int type, std::int64_t charge);

/// "11kWh (0%)" for one capacitor or battery.
std::string ChargeText(theGame::Place place);

int ChargePercent(theGame::Place place);

/// It holds enough to be sold.
bool IsWorthSelling(theGame::Place place);

/// Seconds until it is full: 0 when it is, none when it is not charging. A battery that takes less than
/// `leastBatteryInput` kW counts as not charging.
std::optional<std::int64_t> SecondsToFull(theGame::Place place, int leastBatteryInput = theGame::ZERO_POWER_4X + 1);

/// Minutes until a tower battery's share of the surplus would burn it; none when not within a day.
std::optional<int> MinutesToBatteryOverload(theGame::Place place);

/// All capacitors, or all batteries.
struct StorageSummary {
    int count = 0;
    int full = 0;
    std::int64_t charge = 0;
    std::int64_t capacity = 0;
    /// Until the next one is full, as `SecondsToFull` counts.
    std::optional<std::int64_t> secondsToFull;
    /// The one that the player most likely wants to visit.
    std::optional<theGame::Place> mostUrgent;

    int PercentFull() const;
};

/// Which cells a summary counts: the store's bars count what is paid for, the capacitor manager also what has only
/// been placed on the build page.
enum class Counted { Paid, Placed };

StorageSummary SummariseStorage(int type, Counted counted);

} // namespace pages
