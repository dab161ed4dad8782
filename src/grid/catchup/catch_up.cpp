#include "grid/catchup/catch_up.h"

#include "base/numeric.h"
#include "grid/catchup/calculate.h"
#include "grid/catchup/findings.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "notify/levelup/day_reports.h"
#include "notify/maintenance/production_cap.h"
#include "pages/top_panel/level_progress.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/packed_date.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"

#include <optional>
#include <utility>

namespace theGame {
namespace {

using base::SECONDS_PER_DAY;
using base::SECONDS_PER_HOUR;
using base::SECONDS_PER_MINUTE;

/// After this long away the report button pulses.
constexpr int NOTABLE_ABSENCE = 5 * SECONDS_PER_MINUTE;

/// Sets the game clock back for as long as it lives.
class ClockSetBack {
public:
    explicit ClockSetBack(int seconds) { SetGameClock(now_.PlusSeconds(-seconds)); }
    ~ClockSetBack() { SetGameClock(now_); }
    ClockSetBack(const ClockSetBack&) = delete;
    ClockSetBack& operator=(const ClockSetBack&) = delete;

private:
    base::DateTime now_ = ConvertNowTimeToDateTime();
};

int SecondsSinceLevelHour()
{
    return base::FloorModulo(ConvertNowTimeToDateTime().SecondOfDay() - lvlup_nextDayHour * SECONDS_PER_HOUR,
                             SECONDS_PER_DAY);
}

/// A period that has only just begun skips its first check, so until its second there is nothing to split the time at.
bool CatchUpInOneRun(int away)
{
    if (lvlup_startup != 1 || away == 0)
        return false;
    if (away < 0)
        ToLog("[error] at (0xD2)");
    const int intoHour = GetLastSaveTime().SecondOfDay() % SECONDS_PER_HOUR;
    return away < SECONDS_PER_DAY + SECONDS_PER_HOUR - intoHour;
}

/// The run up to the latest level-up hour. It leaves the game as if it had been saved at that moment.
std::optional<AwayReport> CatchUpToLevelHour(int secondsSince)
{
    const ClockSetBack atLevelHour(secondsSince);
    helplvlupScript::BeginCatchUpReports();
    const std::optional<AwayReport> report = CALCULATE(secondsSince);
    helplvlupScript::SpreadLostEnergy();
    if (!latesExecuteOfLvlUpNextDayReturnValueOfStartup)
        glitchfix_storageenergylvlup::DoAction();

    // Storage is charged after the sales, so the closed period's loss has landed in the new one.
    lvlup_lostEnergyWh = 0;
    PrefsCache::SetInt(GetSavePath(svp_lastdate), PackedNow());
    RememberPeriodBeforeCatchUp();
    lvlup_startup_BeforeCalculate = 0;
    return report;
}

} // namespace

void RememberPeriodBeforeCatchUp()
{
    lvlup_soldEnergyWh_BeforeCalculate = lvlup_soldEnergyWh;
    lvlup_ALLsoldEnergyWh_BeforeCalculate = lvlup_ALLsoldEnergyWh;
    lvlup_lostEnergyWh_BeforeCalculate = lvlup_lostEnergyWh;
    lvlup_co2_BeforeCalculate = lvlup_co2;
    lvlup_startup_BeforeCalculate = lvlup_startup;
}

void ImprovedCALCULATE()
{
    maintenanceScript::DeferThresholdNotify();
    const int away = GetSecondsAway();
    show_report_page_above15minutes = away >= NOTABLE_ABSENCE;

    // Time that holds a level-up hour is split there, so that each period gets its own storage and its own report.
    catchup::Findings findings;
    const int sinceLevelHour = SecondsSinceLevelHour();
    if (!CatchUpInOneRun(away) && sinceLevelHour < away)
        findings.Add(CatchUpToLevelHour(sinceLevelHour));
    findings.Add(CALCULATE(0));
    findings.Present();

    maintenanceScript::SendDeferredThresholdNotify();
    // An absence of years was cut short, and with it the count of today's seconds.
    if (std::exchange(triggerFixE8Error, false))
        day_supply_counter = ConvertNowTimeToDateTime().SecondOfDay();
}

} // namespace theGame
