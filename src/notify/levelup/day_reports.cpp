/*
 * Builds reports from the running period counters and keeps the latest ones in memory and on disk.
 * AppendDayReport must run while the counters still hold the ended period. A catch-up calls
 * BeginCatchUpReports, appends each period it closes while counting them in firstCatchUpReport,
 * and finishes with SpreadLostEnergy.
 */
#include "notify/levelup/day_reports.h"

#include "base/date.h"
#include "base/numeric.h"
#include "grid/economy/curves.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "notify/levelup/day_report_file.h"
#include "persistence/clock/date_fields.h"
#include "persistence/clock/game_clock.h"
#include "platform/clocks.h"

#include <algorithm>
#include <utility>

using namespace theGame;

namespace helplvlupScript {
namespace {

/// Between BeginCatchUpReports and SpreadLostEnergy.
bool catchingUp = false;

std::vector<DayReport>& StoredReports()
{
    // Read once, on the first call, so STORAGE_PATH_FILE has to be set before then; a later change
    // of path does not reload the list.
    static std::vector<DayReport> reports = ReadDayReports(STORAGE_PATH_FILE);
    return reports;
}

// From hour 6 to 08:30 makes 2 * 3,600 + 30 * 60 = 9,000 seconds.
int SecondsSince(int hour)
{
    return HoursSince(hour) * base::SECONDS_PER_HOUR + MINUTE * base::SECONDS_PER_MINUTE;
}

/// The period counters, measured against the targets of a level.
DayReport ReportOfCounters(int level, int seconds)
{
    // For the running period the level is the player's own, so success is false; for an ended one
    // it is true when the player has risen above that level.
    return {.day = gameDay,
            .soldEnergyWh = lvlup_soldEnergyWh,
            .lostEnergyWh = lvlup_lostEnergyWh,
            .ALLsoldEnergyWh = lvlup_ALLsoldEnergyWh,
            .co2 = lvlup_co2,
            .time = seconds,
            .requiredCO2ByLevel = GetRequiredCO2ByLevel(level),
            .powerLineRequiredDailyPowerkWh = GetPowerLineRequiredDailyPowerkWh(level),
            .lvl = level,
            .success = level < playerLvl};
}

} // namespace

// The modulo carries across midnight: from 23 to 2 is -21, which becomes 3. The same hour gives 0,
// not 24.
int HoursSince(int hour)
{
    return base::FloorModulo(HOUR - hour, base::HOURS_PER_DAY);
}

const std::vector<DayReport>& LoadLastDaysFinalReportStorage()
{
    return StoredReports();
}

DayReport TodaysReport()
{
    return ReportOfCounters(playerLvl, lvlup_startup != 0 ? 0 : SecondsSince(lvlup_nextDayHour));
}

void AppendDayReport(int prevLvl, int prevNextDayHour)
{
    DayReport report = ReportOfCounters(prevLvl, saveCurrentTimeOnEraseLvlUpVariables ? SecondsSince(prevNextDayHour)
                                                                                      : base::SECONDS_PER_DAY);
    // Takes the stamp and empties it, so that it cannot date a second report.
    report.date = std::exchange(saveDateOnEraseLvlUpVariables, "");
    if (report.date.empty())
        report.date = CultureDateText(clocks::UtcNow());
    // Tests for a value rather than for zero, so a first period without losses is remembered too.
    if (!firstCatchUpReport.lost_energy) {
        firstCatchUpReport.date = report.date;
        firstCatchUpReport.lost_energy = report.lostEnergyWh;
    }

    std::vector<DayReport>& reports = StoredReports();
    reports.push_back(std::move(report));
    if (std::ssize(reports) > LAST_DAYS_FINAL_REPORT_MAX_COUNT)
        reports.erase(reports.begin(), reports.end() - LAST_DAYS_FINAL_REPORT_MAX_COUNT);
    // A year away closes hundreds of periods; the file is written for the first, and once more for all the others.
    if (!catchingUp || firstCatchUpReport.periods == 0)
        WriteDayReports(STORAGE_PATH_FILE, reports);
}

void BeginCatchUpReports()
{
    firstCatchUpReport = {};
    catchingUp = true;
}

void SpreadLostEnergy()
{
    catchingUp = false;
    const auto& [firstDate, lostEnergy, periods] = firstCatchUpReport;
    if (periods < 2 || !lostEnergy)
        return;
    std::vector<DayReport>& reports = StoredReports();
    const auto first = std::ranges::find(reports, firstDate, &DayReport::date);
    // Whole watt-hours: 1,000 over 3 periods gives 333 each, and the remainder is dropped.
    for (DayReport& report : std::span(first, reports.end()))
        report.lostEnergyWh = *lostEnergy / periods;
    WriteDayReports(STORAGE_PATH_FILE, reports);
}

} // namespace helplvlupScript
