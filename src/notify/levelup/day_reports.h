#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The record of the last level-up periods.
namespace helplvlupScript {

constexpr int LAST_DAYS_FINAL_REPORT_MAX_COUNT = 14;

/// How one level-up period went.
struct DayReport {
    int day = 0;
    std::uint64_t soldEnergyWh = 0; ///< Counted towards the level-up.
    std::uint64_t lostEnergyWh = 0;
    std::uint64_t ALLsoldEnergyWh = 0;
    std::uint64_t co2 = 0;      ///< kg
    int time = 0;               ///< Seconds that the period lasted.
    int requiredCO2ByLevel = 0; ///< kg per MWh sold
    std::uint64_t powerLineRequiredDailyPowerkWh = 0;
    int lvl = 0;
    std::string date = {}; ///< When it ended, in UTC.
    bool success = false;

    bool operator==(const DayReport&) const = default;
};

/// The current slot's report file; set at start-up.
inline std::string STORAGE_PATH_FILE;

/// The stored reports, oldest first; read from the file on first use.
const std::vector<DayReport>& LoadLastDaysFinalReportStorage();

/// Whole hours since the game clock last struck `hour`.
int HoursSince(int hour);

/// The running period as it stands.
DayReport TodaysReport();

/// Records the period that just ended, from the period counters, and writes the file. It was played at `prevLvl`
/// and began at the hour `prevNextDayHour`.
void AppendDayReport(int prevLvl, int prevNextDayHour);

/// Before a catch-up that may close several periods: forgets the previous one's first report.
void BeginCatchUpReports();

/// After it: when it closed two or more periods, shares the lost energy of the first among them all.
void SpreadLostEnergy();

} // namespace helplvlupScript

namespace theGame {

/// The date ("yyyy-MM-dd HH:mm:ss", UTC) to stamp on the next report; empty for the moment it is written.
inline std::string saveDateOnEraseLvlUpVariables;
/// The next report is that of an early level-up, so it lasted less than a day.
inline bool saveCurrentTimeOnEraseLvlUpVariables = false;

/// A catch-up books all its lost energy on the first period it closes; this remembers which that was.
struct FirstCatchUpReport {
    std::string date = {};
    std::optional<std::uint64_t> lost_energy = {};
    int periods = 0; ///< Periods closed; counted by the catch-up.
};
inline FirstCatchUpReport firstCatchUpReport;

} // namespace theGame
