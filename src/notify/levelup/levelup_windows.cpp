/*
 * Runs the two pop-up windows of the level-up help page: one sells an hour for premium points, the
 * other draws the shown report's bars on a common scale. The opening functions act as toggles, and
 * the windows' active flags are the open state. The full-scale window takes its report from the
 * carousel and remembers the index it drew, so that a switch to the same day does nothing.
 */
#include "notify/levelup/levelup_windows.h"

#include "base/date.h"
#include "grid/constants.h"
#include "grid/economy/money.h"
#include "grid/progress/level.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/report_carousel.h"
#include "notify/levelup/report_figures.h"
#include "pages/top_panel/main_info.h"
#include "persistence/clock/game_clock.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>

using namespace varlist;
using namespace theGame;

namespace helplvlupScript {
namespace {

/// The report that the full-scale window last opened or turned to.
int FillFullBarWindow_lastid = -999;

// At the highest level the hour costs double.
int HourPrice()
{
    return playerLvl < MAX_LEVEL ? SETTIME_PRICE : 2 * SETTIME_PRICE;
}

/// Only an hour that has passed can be bought back.
bool CanBuyHour()
{
    // At least one hour must have passed, or the `hours - 1` in the offer text would be negative.
    return lvlup_startup == 0 && HoursSince(lvlup_nextDayHour) > 0;
}

std::string SetHourText()
{
    if (!CanBuyHour())
        return fmt::format("00:{:02} < 01:00 <color=red>!</color>", lvlup_startup != 0 ? 0 : MINUTE);
    const int hours = HoursSince(lvlup_nextDayHour);
    // With 5 hours gone and minute 7 this reads "05:07 → 04:07".
    return fmt::format("{0:02}:{2:02} → <color=lime>{1:02}:{2:02}</color>", hours, hours - 1, MINUTE);
}

void DrawFullScale()
{
    const ReportBars bars = MeasureReport(ShownReport());
    // The scale never falls below 100, and the longest bar sets it beyond that. Bars of 250, 300,
    // 80 and 40 all get the range 0 to 300.
    const float scale = std::max({100.0f, bars.production, bars.allProduction, bars.co2, bars.time});
    const auto draw = [scale](std::string_view name, float value) {
        const scene::Object bar = pageHelpLvlup_FullBarWindow.Find(name);
        bar.Slider().SetRange(0, scale);
        bar.SetValue(value);
    };
    draw("dailyprod", bars.production);
    draw("dailyprodvar", bars.allProduction);
    draw("co2prod", bars.co2);
    draw("co2prodvar", 0);
    draw("time", bars.time);

    const scene::Object fullMark = pageHelpLvlup_FullBarWindow.Find("time/Image2");
    // Puts the mark where 100 percent lies, measured from the middle of its parent. At scale 200
    // it stands at 0, in the middle; at scale 100 it is half a width to the right.
    fullMark.SetX((100 / scale - 0.5f) * fullMark.Parent().Size().x);
}

} // namespace

void OpenSetHourWindow()
{
    if (pageHelpLvlup_TimeSetWindow.Active()) {
        CloseSetHourWindow();
        return;
    }
    UpdateSetHourWindow();
    Sound(soundSelect1);
}

void CloseSetHourWindow()
{
    // Page opening and carousel switches call this regardless, and a closed window must not make
    // the closing sound.
    if (!pageHelpLvlup_TimeSetWindow.Active())
        return;
    pageHelpLvlup_TimeSetWindow.Hide();
    Sound(soundSelect2);
}

void UpdateSetHourWindow()
{
    pageHelpLvlup_TimeSetWindow.Show();
    pageHelpLvlup_TimeSetWindow_Text.SetText(SetHourText());
    pageHelpLvlup_TimeSetWindow_button1.Child(0).SetText(fmt::format("{} P", HourPrice()));
    pageHelpLvlup_TimeSetWindow_button1.SetActive(CanBuyHour());
    pageHelpLvlup_TimeSetWindow_TooEarly.SetActive(!CanBuyHour());
}

void DoSetHourWindow()
{
    // Checked again at the click, since the button only reflects the last update of the window.
    if (!CanBuyHour()) {
        Sound(soundError);
        return;
    }
    if (!CheckPremiumPoints(HourPrice()))
        return;
    // Moving the start one hour later leaves one hour less on the clock. The remainder wraps 23 to
    // 0.
    lvlup_nextDayHour = (lvlup_nextDayHour + 1) % base::HOURS_PER_DAY;
    PrefsCache::SetInt(GetSavePath(svp_lvlup_nextDayHour), lvlup_nextDayHour);
    SubtractPlayerCoins(HourPrice());
    Sound(soundBuy2);
    CloseSetHourWindow();
    BuildUpPanel();
    // The new hour is already in the prefs cache; the full save runs only if the active page
    // allows it.
    if (IsPageAllowsToSave(activePage))
        SaveAll();
}

void FillFullBarWindow()
{
    if (pageHelpLvlup_FullBarWindow.Active()) {
        CloseFullBarWindow();
        return;
    }
    // Recorded so that TurnFullBarWindow can tell a real change of day from a repeat.
    FillFullBarWindow_lastid = currentReportIdx;
    pageHelpLvlup_FullBarWindow.Show();
    DrawFullScale();
    Sound(soundSelect1);
}

void TurnFullBarWindow()
{
    if (!pageHelpLvlup_FullBarWindow.Active() || FillFullBarWindow_lastid == currentReportIdx)
        return;
    FillFullBarWindow_lastid = currentReportIdx;
    DrawFullScale();
    Sound(soundSelect1);
}

void RefreshFullBarWindow()
{
    if (pageHelpLvlup_FullBarWindow.Active())
        DrawFullScale();
}

void CloseFullBarWindow()
{
    pageHelpLvlup_FullBarWindow.Hide();
    Sound(soundSelect2);
}

} // namespace helplvlupScript
