/*
 * Derives the figures and warnings of one span away from its plain tallies. Storage is converted
 * from its own units to kWh before it is added to sales. Results are computed afresh at each call,
 * so they follow the fields as they stand.
 */
#include "grid/report/away_report.h"

#include "base/numeric.h"

#include <algorithm>

namespace theGame {
namespace {

/// A percentage from here up counts as all.
constexpr float COMPLETE_PERCENT = 99.98f;

} // namespace

void PowerRange::Include(std::uint64_t kiloWatts)
{
    // The starting values lie at the opposite extremes, so a first sample of 500 makes both ends
    // 500.
    low = std::min(low, kiloWatts);
    high = std::max(high, kiloWatts);
}

bool AwayReport::IsWorthShowing() const
{
    return soldKWh > 0 || capacitors.offered > 0 || batteries.offered > 0;
}

std::uint64_t AwayReport::UsedKWh() const
{
    return soldKWh + capacitors.StoredKWh() + batteries.StoredKWh();
}

std::uint64_t AwayReport::ProducedKWh() const
{
    // Stored and lost are rounded down separately: at 4 units per kWh, 10 offered and 7 stored
    // give 1 + 0, not 2.
    return UsedKWh() + capacitors.LostKWh() + batteries.LostKWh();
}

float AwayReport::ControllerPercent() const
{
    return PercentOf(controllerSeconds, secondsAway);
}

float AwayReport::DemandPercent() const
{
    return PercentOf(soldKWh, demandKWh);
}

float AwayReport::CO2Intensity() const
{
    return base::Divide(static_cast<float>(co2Kg), static_cast<float>(UsedKWh()) / KILO);
}

bool AwayReport::ControllerStopped() const
{
    // 9999 of 10000 seconds is 99.99% and raises no warning.
    return showsController && ControllerPercent() < COMPLETE_PERCENT;
}

bool AwayReport::DemandMissed() const
{
    return controllerSeconds > 0 && DemandPercent() < COMPLETE_PERCENT;
}

bool AwayReport::CO2Exceeded() const
{
    return CO2Intensity() > static_cast<float>(co2Limit);
}

bool AwayReport::StorageOverflowed() const
{
    return capacitors.Overflowed() || batteries.Overflowed();
}

float PercentOf(std::uint64_t part, std::uint64_t whole)
{
    // Multiplying as a double keeps a large part from overflowing 64 bits.
    return static_cast<float>(base::Divide(static_cast<double>(part) * 100, static_cast<double>(whole)));
}

std::string FormatMoment(const base::DateTime& moment)
{
    return base::MonthDayYearTime(moment, base::MonthAbbreviation(moment.month));
}

} // namespace theGame
