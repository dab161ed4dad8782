#include "grid/catchup/catch_up.h"

#include "base/numeric.h"
#include "grid/catchup/calculate.h"
#include "grid/economy/emissions.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "grid/report/report_page.h"
#include "notify/levelup/day_reports.h"
#include "notify/maintenance/production_cap.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "pages/top_panel/level_progress.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/packed_date.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "ui/navigation/pages.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace theGame {
namespace {

using base::SECONDS_PER_DAY;
using base::SECONDS_PER_HOUR;
using base::SECONDS_PER_MINUTE;

/// After this long away the report button pulses.
constexpr int NOTABLE_ABSENCE = 5 * SECONDS_PER_MINUTE;

// Entries of the notification texts.
constexpr int TEXT_CONTROLLER_WAS_OFF = 10;
constexpr int TEXT_EXCESS_CO2 = 56;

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

/// What the one or two runs of a catch-up have to tell the player.
class Findings {
public:
    void Add(const std::optional<AwayReport>& report)
    {
        if (!report)
            return;
        if (report->IsWorthShowing())
            reports_.push_back(*report);
        // A controller that was already off when the player left is no news to them.
        if (report->controllerSeconds > 0 || controllerOffSeconds_ > 0)
            controllerOffSeconds_ += report->secondsAway - report->controllerSeconds;
        if (report->StorageOverflowed())
            NoteExcessCO2(report->CO2Intensity());
    }

    void Present() const
    {
        // A report that the player has not finished with is kept.
        if (!show_report_page && activePage != PAGE_REPORT)
            FillReportPage(reports_);
        show_report_page |= !reports_.empty();

        if (excessCO2_ > 0)
            WarnOfExcessCO2();
        if (controllerOffSeconds_ > 0)
            WarnOfStoppedController();
    }

private:
    /// Plants that feed full storage emit for nothing, which raises the CO2 per MWh above what the grid emits now.
    void NoteExcessCO2(double intensity)
    {
        const double kiloWatts =
            globalMultiplier * static_cast<double>(powerLinePowerKiloWatt) +
            static_cast<double>(capacitorPowerKiloWatt < MIN_POWER ? 0 : capacitorPowerKiloWatt) +
            static_cast<double>(batteryPowerKiloWatt) +
            static_cast<double>(UpdateTowerBatteries_each_power) * UpdateTowerBatteries_total_count;
        if (kiloWatts == 0)
            return;
        const double now = static_cast<double>(GetWorldCO2_perhour(globalMultiplierReal(), false)) / (kiloWatts / KILO);
        if (intensity <= now)
            return;
        excessCO2_ = base::Trunc<int>(intensity - now);
        excessPercent_ =
            now == 0 ? MAX_CO2_DOUBLED : std::clamp(base::Trunc<int>(intensity / now * 100 - 100), 1, MAX_CO2_DOUBLED);
    }

    void WarnOfExcessCO2() const
    {
        using namespace notifyScript;
        DeleteElementByType(NOTIFY_OVERPRODCO2);
        AddElement(NOTIFY_OVERPRODCO2, WarningTitle(),
                   NotifyText(TEXT_EXCESS_CO2, {std::to_string(excessCO2_), std::to_string(excessPercent_)}));
    }

    void WarnOfStoppedController() const
    {
        using namespace notifyScript;
        const int minutes = std::max(controllerOffSeconds_ / SECONDS_PER_MINUTE, 1);
        AddElement(NOTIFY_BLANK_YELLOW, WarningTitle(),
                   NotifyText(TEXT_CONTROLLER_WAS_OFF, {std::to_string(minutes / base::MINUTES_PER_HOUR),
                                                        std::to_string(minutes % base::MINUTES_PER_HOUR)}));
    }

    std::vector<AwayReport> reports_;
    int controllerOffSeconds_ = 0;
    int excessCO2_ = 0; ///< kg per MWh
    int excessPercent_ = 0;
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
    const int intoHour = GetDate(PrefsCache::GetInt(GetSavePath(svp_lastdate))).SecondOfDay() % SECONDS_PER_HOUR;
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
    Findings findings;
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
