/*
 * Draws the running period's energy, CO2 and time bars, either straight from the counters or as a
 * sweep from saved starting values. BuildLevelProgress reads the trigger and starts a sweep, shows
 * the present state, or leaves a running sweep alone; StepSoldEnergyAnimation then counts the
 * trigger down and redraws in between. The starting values live in the `_BeforeCalculate` globals,
 * which have to be filled before a sweep starts. The level-up help page gets its figures by
 * copying what the dashboard bars hold, so that copy comes last.
 */
#include "pages/top_panel/level_progress.h"

#include "base/date.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "grid/timer/second_timer.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/report_carousel.h"
#include "notify/levelup/report_figures.h"
#include "pages/phrases.h"
#include "pages/top_panel/main_info_objects.h"
#include "pages/top_panel/panel_slide.h"
#include "persistence/clock/game_clock.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/navigation/slides.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

using namespace pages;
using namespace varlist;

namespace theGame {
namespace {

// Values of the animation's trigger other than its ticks.
constexpr int SWEEP_IDLE = 0;
// Values below this one are also accepted: BuildLevelProgress resets them to idle without a sweep.
constexpr int SWEEP_REQUESTED = -1;
constexpr int SHORTEST_SWEEP = 10;

/// A gain of more than this many Wh for each kWh of the daily demand (4 %) is swept rather than jumped to.
constexpr double JUMP_WH_PER_KWH = 40;

/// The period's counters at one moment.
struct Progress {
    std::uint64_t sold = 0; ///< Wh that count towards the level-up
    std::uint64_t allSold = 0;
    std::uint64_t lost = 0;
    std::uint64_t co2 = 0; ///< kg

    std::uint64_t Produced() const { return allSold + lost; }

    /// The period has been closed or restarted since `earlier`.
    bool IsBehind(const Progress& earlier) const { return sold < earlier.sold || Produced() < earlier.Produced(); }
};

// Empty until FollowCounters first runs, so that the first look at the counters is not taken for a
// leap.
std::optional<Progress> lastShown;

Progress Now()
{
    // The initialisers go by position and must keep the field order of Progress; the fields share
    // one type, so a swap would still compile.
    return {lvlup_soldEnergyWh, lvlup_ALLsoldEnergyWh, lvlup_lostEnergyWh, lvlup_co2};
}

Progress SweepStart()
{
    return {lvlup_soldEnergyWh_BeforeCalculate, lvlup_ALLsoldEnergyWh_BeforeCalculate,
            lvlup_lostEnergyWh_BeforeCalculate, lvlup_co2_BeforeCalculate};
}

double Gain(std::uint64_t from, std::uint64_t to)
{
    // Each side is converted before subtracting, because unsigned subtraction would wrap when a
    // counter has fallen: from 5 to 3 gives -2.
    return static_cast<double>(to) - static_cast<double>(from);
}

Progress Between(const Progress& from, const Progress& to, double fraction)
{
    // The pointer to member lets one formula serve each counter. From 1000 to 2000 at a fraction
    // of 0.25 gives 1250.
    const auto mix = [&](std::uint64_t Progress::*counter) {
        return base::Trunc<std::uint64_t>(static_cast<double>(from.*counter) +
                                          fraction * Gain(from.*counter, to.*counter));
    };
    return {mix(&Progress::sold), mix(&Progress::allSold), mix(&Progress::lost), mix(&Progress::co2)};
}

/// The kWh that a level-up takes.
std::uint64_t TargetKilowattHours()
{
    return base::Trunc<std::uint64_t>(static_cast<float>(powerLineRequiredDailyPowerkWh) * PROCENT_UPTIME);
}

float PercentOfTarget(double wattHours)
{
    // Wh / 1000 gives kWh and * 100 gives percent, hence / 10. For a target of 1000 kWh, 500000 Wh
    // make 50000 / 1000 = 50.
    return static_cast<float>(base::Divide(wattHours / 10, TargetKilowattHours()));
}

/// Of the CO2 that is allowed for the target energy.
float PercentOfAllowance(double kilograms)
{
    // The allowance is kWh / 1000 times kg per MWh, and the percent takes another 100 off the
    // divisor. With 10000 kWh at 500 kg/MWh the divisor is 50, so 2500 kg show as 50.
    return static_cast<float>(
        base::Divide(kilograms, TargetKilowattHours() * GetRequiredCO2ByLevel(playerLvl) / 100000));
}

/// Minutes into the period at a minute of the day; 0 while the period has not begun.
int PeriodMinute(int minuteOfDay, int notBegun)
{
    // The floor modulo keeps the result within the day across midnight. For a period from hour 22,
    // minute 60 gives 60 - 1320 = -1260, which becomes 180.
    return notBegun
               ? 0
               : base::FloorModulo(minuteOfDay - lvlup_nextDayHour * base::MINUTES_PER_HOUR, base::MINUTES_PER_DAY);
}

int MinuteOfDay()
{
    return HOUR * base::MINUTES_PER_HOUR + MINUTE;
}

int SweepStartMinute()
{
    // Uses the saved start-up flag, not the present one: a sweep may begin before the period did
    // and then starts at minute 0.
    return PeriodMinute(lvlupMINUTES_BeforeCalculate, lvlup_startup_BeforeCalculate);
}

int SweptMinutes()
{
    // Wraps like the period minute, from 1400 to 20 being 60 minutes. An absence of exactly a day
    // therefore counts as 0.
    return base::FloorModulo(PeriodMinute(MinuteOfDay(), lvlup_startup) - SweepStartMinute(), base::MINUTES_PER_DAY);
}

void ShowEnergy(const Progress& progress)
{
    upPanel_up_lvlup_dailyprod.SetValue(PercentOfTarget(static_cast<double>(progress.sold)));
    upPanel_up_lvlup_dailyprodvar.SetValue(PercentOfTarget(static_cast<double>(progress.Produced())));
    upPanel_up_lvlup_dailyprod_power.SetText(WattHours(progress.sold / 1000));
}

void ShowCO2Total(std::uint64_t kilograms)
{
    upPanel_up_lvlup_co2prod.SetValue(PercentOfAllowance(static_cast<double>(kilograms)));
    // Clears the excess bar, so a call to ShowCO2Intensity has to come after this one.
    upPanel_up_lvlup_co2prodvar.SetValue(0);
    upPanel_up_lvlup_co2prod_co2prod.SetText(helplvlupScript::Co2TotalText(kilograms));
}

/// Over the limit, the front bar falls back to what the sold energy allows, and the excess shows behind it.
void ShowCO2Intensity()
{
    const float megawattHours = static_cast<float>(lvlup_soldEnergyWh) / 1e6f;
    // With nothing sold a fixed figure avoids the division by zero, and the cap limits the very
    // large values of a period that has hardly sold. 900 kg over 1.5 MWh give 600.
    const int perMWh = lvlup_soldEnergyWh == 0
                           ? CO2_PER_MWH_OF_NOTHING_SOLD
                           : std::min(base::Trunc<int>(static_cast<float>(lvlup_co2) / megawattHours), MAX_CO2_DOUBLED);
    std::string text = MyBigValueFormatter(perMWh) + "kg CO2/MWh";
    if (perMWh > GetRequiredCO2ByLevel(playerLvl)) {
        text += " " + Colored("magenta", ">!");
        // The rear bar must take the front bar's value before the next line overwrites it. The
        // front then copies the energy bar, so ShowEnergy has to run first: at 40 % energy and 60
        // % CO2 the front shows 40 and the rear 60.
        upPanel_up_lvlup_co2prodvar.SetValue(upPanel_up_lvlup_co2prod.Value());
        upPanel_up_lvlup_co2prod.SetValue(upPanel_up_lvlup_dailyprod.Value());
    }
    upPanel_up_lvlup_co2prod_co2prod.SetText(text);
}

void ShowTime(int periodMinute)
{
    upPanel_up_lvlup_time.SetValue(static_cast<float>(periodMinute) * 100 / base::MINUTES_PER_DAY);
    upPanel_up_lvlup_time_time.SetText(
        fmt::format("{:02}:{:02}", periodMinute / base::MINUTES_PER_HOUR, periodMinute % base::MINUTES_PER_HOUR));
}

void ShowSweepAt(double fraction)
{
    // The end point is read afresh on each call, so the sweep lands on the counters as they are at
    // its end, even if they grew meanwhile.
    const Progress progress = Between(SweepStart(), Now(), fraction);
    ShowEnergy(progress);
    ShowCO2Total(progress.co2);
    ShowTime((SweepStartMinute() + base::Trunc<int>(fraction * SweptMinutes())) % base::MINUTES_PER_DAY);
}

void ShowPresent()
{
    ShowEnergy(Now());
    ShowCO2Total(lvlup_co2);
    // The CO2 text alternates between the total and the intensity as the frame flag changes.
    if (!GlobalTimer_evenframe && lvlup_co2 != 0)
        ShowCO2Intensity();
    ShowTime(PeriodMinute(MinuteOfDay(), lvlup_startup));
    // Replaces the time that ShowTime has just written, while the bar stays at 0.
    if (lvlup_startup)
        upPanel_up_lvlup_time_time.SetText(fmt::format("START: {:02}:00", RealHour(lvlup_nextDayHour)));
}

/// The sweep lasts as long as the bar with the longest way needs.
void StartSweep()
{
    const Progress from = SweepStart();
    const Progress to = Now();
    const float longest = std::max(
        {PercentOfTarget(Gain(from.sold, to.sold)), PercentOfTarget(Gain(from.Produced(), to.Produced())),
         PercentOfAllowance(Gain(from.co2, to.co2)), static_cast<float>(SweptMinutes()) * 100 / base::MINUTES_PER_DAY});
    // A longest way of 50 % takes 0.5 * 300 = 150 ticks, and with the delay of 35 the trigger
    // starts at 185. The lower clamp also keeps the length above zero, since
    // StepSoldEnergyAnimation divides by it.
    constexpr int FULL_BAR = TRIGGER_UPPANELSOLDENERGYANIMATION_DEFAULTFULLBAR;
    trigger_upPanelSoldEnergyAnimationDefault =
        std::clamp(base::Trunc<int>(longest / 100 * FULL_BAR), SHORTEST_SWEEP, FULL_BAR);
    trigger_upPanelSoldEnergyAnimation =
        trigger_upPanelSoldEnergyAnimationDefault + TRIGGER_UPPANELSOLDENERGYANIMATION_DEFAULTDELAY;
    // Puts the bars at their starting point for the length of the delay.
    ShowSweepAt(0);
}

bool HasJumpedSince(const Progress& shown)
{
    // Lost energy counts too, so a leap in production alone can start a sweep. For a daily demand
    // of 10000 kWh the threshold is 400000 Wh.
    const double largestGain = std::max(Gain(shown.sold, lvlup_soldEnergyWh), Gain(shown.Produced(), Now().Produced()));
    return largestGain > JUMP_WH_PER_KWH * static_cast<double>(powerLineRequiredDailyPowerkWh);
}

/// Shows the counters as they are, unless they have leapt since the last time: then the energy bars sweep there.
void FollowCounters()
{
    // The present values are stored whichever way this call ends, so the next gain is measured
    // from here.
    const std::optional<Progress> shown = std::exchange(lastShown, Now());
    if (!shown || Now().IsBehind(*shown) || !HasJumpedSince(*shown)) {
        ShowPresent();
        return;
    }
    lvlup_soldEnergyWh_BeforeCalculate = shown->sold;
    lvlup_ALLsoldEnergyWh_BeforeCalculate = shown->allSold;
    lvlup_lostEnergyWh_BeforeCalculate = shown->lost;
    // CO2 and time start from their present values, which leaves them no way to go at the start
    // and lets the energy bars set the length.
    lvlup_co2_BeforeCalculate = lvlup_co2;
    lvlupMINUTES_BeforeCalculate = MinuteOfDay();
    lvlup_startup_BeforeCalculate = lvlup_startup;
    StartSweep();
}

void ShowLevelUpButton()
{
    // The frame flag makes the button blink once the targets are met. Set it before the group
    // below, which reads its active state.
    upPanel_up_lvlup_lvlup_button.SetActive(AreLevelTargetsMet() && GlobalTimer_evenframe);
    upPanel_up_lvlup_lvlup_button_text.SetText(Say(TEXT_LEVEL_UP_BUTTON));
    // Past the last planned level the block steps back, unless it has a level-up to offer.
    upPanel_up_lvlup_Node.Group().enabled = playerLvl > MAX_LEVEL && !upPanel_up_lvlup_lvlup_button.Active();
}

bool HelpPageShowsToday()
{
    return activePage == PAGE_HELPLVLUP && helplvlupScript::currentReportIdx == helplvlupScript::TODAYS_REPORT;
}

void CopyToHelpPage()
{
    if (!HelpPageShowsToday())
        return;
    // Copies displayed values instead of computing them again, so the page also matches the bars
    // in the middle of a sweep.
    pageHelpLvlup_Node_ref_dailyprod.SetValue(upPanel_up_lvlup_dailyprod.Value());
    pageHelpLvlup_Node_ref_dailyprodvar.SetValue(upPanel_up_lvlup_dailyprodvar.Value());
    pageHelpLvlup_Node_ref_co2prod.SetValue(upPanel_up_lvlup_co2prod.Value());
    pageHelpLvlup_Node_ref_co2prodvar.SetValue(upPanel_up_lvlup_co2prodvar.Value());
    pageHelpLvlup_Node_ref_time.SetValue(upPanel_up_lvlup_time.Value());
    pageHelpLvlup_Node_ref_dailyprod_power.SetText(upPanel_up_lvlup_dailyprod_power.GetText());
    pageHelpLvlup_Node_ref_dailyprod_powersum.SetText(upPanel_up_lvlup_dailyprod_powersum.GetText());
    pageHelpLvlup_Node_ref_co2prod_co2prod.SetText(upPanel_up_lvlup_co2prod_co2prod.GetText());
    pageHelpLvlup_Node_ref_co2prod_co2req.SetText(upPanel_up_lvlup_co2prod_co2req.GetText());
    pageHelpLvlup_Node_ref_time_time.SetText(upPanel_up_lvlup_time_time.GetText());
}

} // namespace

void BuildLevelProgress()
{
    int& trigger = trigger_upPanelSoldEnergyAnimation;
    if (trigger == SWEEP_REQUESTED) {
        StartSweep();
    } else if (trigger <= SWEEP_IDLE) {
        // Reset before FollowCounters, which may start a sweep and write a new positive value
        // here. A trigger that is already positive skips both branches, so the running sweep is
        // not overwritten.
        trigger = SWEEP_IDLE;
        FollowCounters();
    }
    upPanel_up_lvlup_dailyprod_powersum.SetText(WattHours(TargetKilowattHours()));
    upPanel_up_lvlup_co2prod_co2req.SetText(helplvlupScript::Co2AllowanceText(helplvlupScript::TodaysReport()));
    ShowLevelUpButton();
    CopyToHelpPage();
}

void StepSoldEnergyAnimation()
{
    using namespace buttonScript;
    int& trigger = trigger_upPanelSoldEnergyAnimation;
    const bool atRest = triggermoveMainInfoPage == SLIDE_IDLE && triggermoveHelpLvlupPage == SLIDE_IDLE;
    // Returning before the decrement pauses the sweep: no ticks are lost while the bars are out of
    // view or sliding.
    if (trigger <= SWEEP_IDLE || !atRest || !(IsMainInfoInView() || HelpPageShowsToday()))
        return;

    --trigger;
    const int length = trigger_upPanelSoldEnergyAnimationDefault;
    // A closed or restarted period puts the counters below the starting values, and the bars would
    // run backwards. The next BuildLevelProgress then shows the present state.
    if (Now().IsBehind(SweepStart())) {
        trigger = SWEEP_IDLE;
    } else if (trigger <= length && trigger % 2 == 0) {
        // Nothing is drawn until the delay has passed, then every second tick. With a length of
        // 60, trigger 60 gives 0, 30 gives 0.5, and 0, being even, ends at exactly 1.
        ShowSweepAt(base::Divide(static_cast<double>(length - trigger), length));
        CopyToHelpPage();
    }
}

} // namespace theGame
