/*
 * Shows one report at a time on a strip and slides between today and the stored days. Buttons and
 * swipes end in SwitchTo, which changes the index and the buttons at once and starts the slide.
 * StepCarouselSlide then moves the strip out, refills it out of view and brings it in from the
 * other side. The slide state is shared by these steps: while it is not idle, further switches are
 * refused and the scroll view stays off.
 */
#include "notify/levelup/report_carousel.h"

#include "base/date.h"
#include "base/numeric.h"
#include "grid/constants.h"
#include "notify/levelup/levelup_demo.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/levelup_windows.h"
#include "notify/levelup/report_figures.h"
#include "notify/notification_text.h"
#include "pages/phrases.h"
#include "pages/top_panel/main_info.h"
#include "persistence/clock/date_fields.h"
#include "persistence/clock/game_clock.h"
#include "platform/input.h"
#include "platform/scene/widgets.h"
#include "ui/lang/own_words.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace varlist;

namespace helplvlupScript {
namespace {

// Distance per game tick, in the units of the strip's position.
constexpr float SLIDE_SPEED = 12;
// The snap zone runs from -14 to 14, wider than one step of 12, so an incoming strip cannot jump
// across it.
constexpr float SLIDE_SNAP = 14;
/// A swipe must have moved the strip, and crossed this share of the screen.
constexpr float SWIPE_MIN_OFFSET = 0.25f;
constexpr float SWIPE_MIN_TRAVEL = 0.05f;

// A switch runs from Idle to Out, to In once the strip has left, and back to Idle when it reaches
// the middle.
enum class Slide { Idle, Out, In };

Slide slide = Slide::Idle;
/// 1 while the strip moves to the right, towards older days; else -1.
float slideDirection = 1;
/// Where the press began that may become a swipe, in viewport coordinates.
std::optional<float> pressX;

scene::Object Strip()
{
    return pageHelpLvlup_Node_ref_Container_Node;
}

float StripWidth()
{
    return Strip().Parent().Size().x;
}

int StoredCount()
{
    return static_cast<int>(LoadLastDaysFinalReportStorage().size());
}

bool ShowsToday()
{
    return currentReportIdx == TODAYS_REPORT;
}

std::string LocalDateText(const std::string& utc)
{
    const std::optional<base::DateTime> date = theGame::ParseCultureDateText(utc);
    const std::int64_t offset = std::int64_t{theGame::utc_offset_hour} * base::SECONDS_PER_HOUR;
    // The shift can change the day: at an offset of 2, 23:00 becomes 01:00 of the next date. Text
    // that does not parse is shown as stored, marked as UTC.
    return date ? theGame::CultureDateText(date->PlusSeconds(offset)) : utc + " UTC";
}

// Used for stored reports only; for today the top panel's builder fills the strip.
void LoadReport(const DayReport& report)
{
    const ReportBars bars = MeasureReport(report);
    pageHelpLvlup_Node_ref_dailyprod.SetValue(bars.production);
    pageHelpLvlup_Node_ref_dailyprodvar.SetValue(bars.allProduction);
    pageHelpLvlup_Node_ref_co2prod.SetValue(bars.co2);
    pageHelpLvlup_Node_ref_co2prodvar.SetValue(0);
    pageHelpLvlup_Node_ref_time.SetValue(bars.time);

    // The stored amount is in Wh, while the required energy below is already in kWh, so only this
    // one is divided.
    pageHelpLvlup_Node_ref_dailyprod_power.SetText(pages::WattHours(report.soldEnergyWh / theGame::KILO));
    pageHelpLvlup_Node_ref_dailyprod_powersum.SetText(
        pages::WattHours(base::Trunc<std::uint64_t>(RequiredEnergy(report))));
    pageHelpLvlup_Node_ref_co2prod_co2prod.SetText(Co2TotalText(report.co2));
    pageHelpLvlup_Node_ref_co2prod_co2req.SetText(Co2AllowanceText(report));
    pageHelpLvlup_Node_ref_time_time.SetText(fmt::format("<i><size=50>* {} *</size></i>", LocalDateText(report.date)));
}

void ShowVerdict(const DayReport& report)
{
    // Today's period is still running, so it gets an empty verdict and neither reason for failure
    // is shown.
    const Verdict verdict = ShowsToday() ? Verdict{} : Judge(report);
    // Unpacked by position, so the names must follow the order of the scene's success texts.
    const auto& [tooLittleSold, tooMuchCo2, levelGained] = pageHelpLvlup_Node_ref_SuccessText;
    tooLittleSold.SetActive(verdict.productionShort);
    tooMuchCo2.SetActive(verdict.co2TooHigh);
    levelGained.SetActive(report.success);
}

/// The full scale is worth a look once a bar has run out of room.
void UpdateFullBarButton()
{
    const std::array bars{pageHelpLvlup_Node_ref_dailyprod, pageHelpLvlup_Node_ref_dailyprodvar,
                          pageHelpLvlup_Node_ref_co2prod, pageHelpLvlup_Node_ref_co2prodvar};
    // Reads the sliders, so the bars must be filled first; FillStrip therefore calls this last.
    pageHelpLvlup_Node_ref_button[DAY_BUTTON_FULL_SCALE].SetActive(
        std::ranges::any_of(bars, [](scene::Object bar) { return bar.Slider().Fraction() >= 1; }));
}

void FillStrip()
{
    const DayReport report = ShownReport();
    if (ShowsToday())
        theGame::BuildUpPanel(); // copies the top panel's bars over
    else
        LoadReport(report);
    pageHelpLvlup_Node_DayName.SetText(ShowsToday() ? ui::Words("levelup_today") : notifyScript::DayTitle(report.day));
    // Set in both cases, because the same bar serves today and the stored days.
    pageHelpLvlup_Node_ref_time.Child(0).SetColor(ShowsToday() ? standard_bar_color : colors::BLACK);
    ShowVerdict(report);
    UpdateFullBarButton();
}

void UpdateSwitchReportButtons()
{
    // Index 0 is the newest stored report. With three stored, index 2 is the oldest and 3 < 3
    // hides the left button.
    const bool hasOlder = currentReportIdx + 1 < StoredCount();
    pageHelpLvlup_button_left.SetActive(hasOlder);
    pageHelpLvlup_button_leftOutline.SetActive(hasOlder);
    pageHelpLvlup_button_right.SetActive(!ShowsToday());
    pageHelpLvlup_button_rightright.SetActive(currentReportIdx > 0);
    // These change as the switch begins, while the strip still shows the day it leaves.
    for (const DayButton action : {DAY_BUTTON_ENERGY_PACK, DAY_BUTTON_LESS_CO2, DAY_BUTTON_SET_HOUR})
        pageHelpLvlup_Node_ref_button[action].SetActive(ShowsToday());
    // Hidden at once, because the strip is not refilled until it has slid out.
    if (ShowsToday()) {
        for (const scene::Object line : pageHelpLvlup_Node_ref_SuccessText)
            line.Hide();
    }
}

void SwitchTo(int index)
{
    // The index already names the new day while the strip still shows the old one, so a second
    // switch has to wait.
    if (slide != Slide::Idle)
        return;
    CloseSetHourWindow();
    // Valid targets run from today at -1 to the oldest report. With nothing stored, today is the
    // only one.
    if (index == currentReportIdx || index < TODAYS_REPORT || index >= StoredCount())
        return;
    const bool older = index > currentReportIdx;
    // Must change before the calls below, as the buttons and the full-scale window both read it.
    currentReportIdx = index;
    slide = Slide::Out;
    slideDirection = older ? 1 : -1;
    SetScrollView(false);
    UpdateSwitchReportButtons();
    theGame::Sound(older ? soundSelect1 : soundSelect2);
    TurnFullBarWindow();
}

} // namespace

DayReport ShownReport()
{
    // Storage ends with the newest report, so the index counts from the back: of five, index 0
    // reads element 4 and index 4 reads element 0.
    return ShowsToday() ? TodaysReport() : LoadLastDaysFinalReportStorage().at(StoredCount() - 1 - currentReportIdx);
}

void SetScrollView(bool enabled)
{
    // The page's own slide may end in the middle of the strip's, which the scroll view would pull against.
    Strip().Parent().ScrollView().enabled = enabled && slide == Slide::Idle;
}

void OpenCarousel()
{
    // Drops a slide or press left over from the last visit. Being idle also lets switches through
    // again.
    slide = Slide::Idle;
    pressX.reset();
    FillStrip();
    UpdateSwitchReportButtons();
    // Today starts aside, and the scroll view draws it in once the page stands.
    Strip().SetX(ShowsToday() ? StripWidth() : 0);
}

void SwitchButtonLeft()
{
    SwitchTo(currentReportIdx + 1);
}

void SwitchButtonRight()
{
    SwitchTo(currentReportIdx - 1);
}

void SwitchButtonRightRight()
{
    SwitchTo(TODAYS_REPORT);
}

void FollowCarouselSwipe()
{
    // A press with several fingers, or with the hour window open, starts no swipe.
    if (input::Down() && input::Touches().size() <= 1 && !pageHelpLvlup_TimeSetWindow.Active())
        pressX = input::Viewport().x;
    if (!input::Up() || !pressX)
        return;
    // Taking the start clears it, so one press gives at most one switch. From 0.60 to 0.50 the
    // travel is -0.10, which leads to the newer day.
    const float travel = input::Viewport().x - *std::exchange(pressX, std::nullopt);
    if (std::abs(Strip().Position().x) <= SWIPE_MIN_OFFSET || std::abs(travel) < SWIPE_MIN_TRAVEL)
        return;
    if (travel < 0)
        SwitchButtonRight();
    else
        SwitchButtonLeft();
}

void StepCarouselSlide()
{
    if (slide == Slide::Idle)
        return;
    // With a width of 1000 and an older day, the strip goes from 0 to 1008 in 84 ticks, restarts
    // at -1000, and 83 ticks later is at -4, which snaps to 0.
    float x = Strip().Position().x + SLIDE_SPEED * slideDirection;
    if (slide == Slide::Out && std::abs(x) > StripWidth()) {
        slide = Slide::In;
        x = -slideDirection * StripWidth();
        // Refilled here, beyond the edge, so that the change of figures is not seen.
        FillStrip();
    } else if (slide == Slide::In && std::abs(x) < SLIDE_SNAP) {
        slide = Slide::Idle;
        x = 0;
        // Needs the idle state set above, or SetScrollView would keep the view off.
        SetScrollView(true);
    }
    Strip().SetX(x);
}

} // namespace helplvlupScript
