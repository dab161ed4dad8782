/*
 * Gathers what each run reported and turns it into the report page and up to two warnings. Add
 * sums the time without a controller and keeps the latest excess CO2 figures; Present reads those
 * totals, so it belongs after the last Add. The CO2 comparison also reads the grid's shared power
 * values.
 */
#include "grid/catchup/findings.h"

#include "base/numeric.h"
#include "grid/catchup/catch_up.h"
#include "grid/economy/emissions.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/report/report_page.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "ui/navigation/pages.h"

#include <algorithm>

namespace theGame::catchup {
namespace {

// Entries of the notification texts.
constexpr int TEXT_CONTROLLER_WAS_OFF = 10;
constexpr int TEXT_EXCESS_CO2 = 56;

} // namespace

// Once one run has seen the controller stop, a later run without controller time counts in full:
// 3600 seconds away with 600 controlled gives 3000, and 1800 more with none gives 4800.
void Findings::Add(const std::optional<AwayReport>& report)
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

void Findings::Present() const
{
    // A report that the player has not finished with is kept.
    if (!show_report_page && activePage != PAGE_REPORT)
        FillReportPage(reports_);
    // An unread report keeps its flag even when this catch-up adds none.
    show_report_page |= !reports_.empty();

    if (excessCO2_ > 0)
        WarnOfExcessCO2();
    if (controllerOffSeconds_ > 0)
        WarnOfStoppedController();
}

/// Plants that feed full storage emit for nothing, which raises the CO2 per MWh above what the grid emits now.
void Findings::NoteExcessCO2(double intensity)
{
    const double kiloWatts = globalMultiplier * static_cast<double>(powerLinePowerKiloWatt) +
                             static_cast<double>(capacitorPowerKiloWatt < MIN_POWER ? 0 : capacitorPowerKiloWatt) +
                             static_cast<double>(batteryPowerKiloWatt) +
                             static_cast<double>(UpdateTowerBatteries_each_power) * UpdateTowerBatteries_total_count;
    // Without power there is no present intensity to compare with, and the division below would
    // fail.
    if (kiloWatts == 0)
        return;
    // Kg per hour divided by MW gives kg per MWh, the unit of `intensity`.
    const double now = static_cast<double>(GetWorldCO2_perhour(globalMultiplierReal(), false)) / (kiloWatts / KILO);
    if (intensity <= now)
        return;
    // An excess below 1 becomes 0, and Present then posts no warning.
    excessCO2_ = base::Trunc<int>(intensity - now);
    // With 600 against 400 now, the excess is 200 and the percentage 50. The lower bound keeps a
    // slight excess from reading as 0 percent.
    excessPercent_ =
        now == 0 ? MAX_CO2_DOUBLED : std::clamp(base::Trunc<int>(intensity / now * 100 - 100), 1, MAX_CO2_DOUBLED);
}

void Findings::WarnOfExcessCO2() const
{
    using namespace notifyScript;
    DeleteElementByType(NOTIFY_OVERPRODCO2);
    AddElement(NOTIFY_OVERPRODCO2, WarningTitle(),
               NotifyText(TEXT_EXCESS_CO2, {std::to_string(excessCO2_), std::to_string(excessPercent_)}));
}

void Findings::WarnOfStoppedController() const
{
    using namespace notifyScript;
    // Less than a minute counts as one; 7500 seconds give 125 minutes, shown as 2 and 5.
    const int minutes = std::max(controllerOffSeconds_ / base::SECONDS_PER_MINUTE, 1);
    AddElement(NOTIFY_CONTROLLER_WAS_OFF, WarningTitle(),
               NotifyText(TEXT_CONTROLLER_WAS_OFF, {std::to_string(minutes / base::MINUTES_PER_HOUR),
                                                    std::to_string(minutes % base::MINUTES_PER_HOUR)}));
}

} // namespace theGame::catchup
