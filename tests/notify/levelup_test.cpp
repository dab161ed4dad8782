/*
 * Checks the reports written at the end of a day, from their figures and storage to the page that
 * browses them. EndDay fills the global counters and appends a report; the page then steps from
 * today's view to older days. Tests of storage use several runs on one Device, so a later run sees
 * what an earlier one saved.
 */
#include "fixture.h"
#include "grid/counters.h"
#include "grid/economy/money.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "notify/levelup/day_report_file.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/report_carousel.h"
#include "notify/levelup/report_figures.h"
#include "persistence/clock/date_fields.h"
#include "persistence/clock/game_clock.h"
#include "persistence/prefs_cache.h"
#include "platform/files.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

using namespace helplvlupScript;
using namespace theGame;
using namespace varlist;
using namespace test;

namespace {

// The energy counters hold watt-hours, while a report's demand is in kWh: 4'000'000 there equals 4
// * GWH here.
constexpr std::uint64_t GWH = 1'000'000'000;

/// Records a day on which that much was sold.
void EndDay(std::uint64_t gigaWattHours)
{
    lvlup_soldEnergyWh = gigaWattHours * GWH;
    // The report is taken from the globals as they stand, so it comes before the energy is reset
    // and the day moves on.
    AppendDayReport(playerLvl, 0);
    lvlup_soldEnergyWh = 0;
    ++gameDay;
}

void GoToPage(Player& player, int page)
{
    buttonScript::SetPage(page);
    player.Wait(1.5);
}

const std::string& SoldText()
{
    return pageHelpLvlup_Node_ref_dailyprod_power.GetText();
}

/// Opens the level-up help and steps back through `days` older days, reading `shown` of each.
std::vector<std::string> ShownOlderDays(Player& player, int days, const scene::Object& shown)
{
    SkipTutorial(player);
    GoToPage(player, PAGE_HELPLVLUP);
    std::vector<std::string> texts;
    // Today's view comes up first and is not read; the first text is that of the newest stored
    // day.
    for (int older = 0; older < days; ++older) {
        Tap(player, pageHelpLvlup_button_left);
        texts.push_back(shown.GetText());
    }
    return texts;
}

} // namespace

TEST(ReportFigures, TextsChangeTheirUnit)
{
    // The amount is in kg. The unit is picked before rounding, so 999'999 stays in tonnes and
    // reads 1000.00.
    EXPECT_EQ(Co2TotalText(999'999), "1000.00t CO2");
    EXPECT_EQ(Co2TotalText(1'000'000), "1.00kt CO2");
    EXPECT_EQ(Co2TotalText(2'500'000'000), "2.50Mt CO2");
    // Grams per kWh times the demand in kWh: 1980 * 4'000'000 = 7'920'000'000 g, or 7.92 kt.
    EXPECT_EQ(Co2AllowanceText({.requiredCO2ByLevel = 1980, .powerLineRequiredDailyPowerkWh = 4'000'000}), "<7.92kt");
    EXPECT_EQ(Co2AllowanceText({.requiredCO2ByLevel = 500, .powerLineRequiredDailyPowerkWh = 4 * GWH}), "<2.00Mt");
}

TEST(ReportFigures, AFailedDayIsAlwaysBlamedOnSomething)
{
    const auto judge = [](std::uint64_t soldWh, std::uint64_t co2) {
        return Judge({.soldEnergyWh = soldWh,
                      .co2 = co2,
                      .requiredCO2ByLevel = 1000,
                      .powerLineRequiredDailyPowerkWh = 4'000'000});
    };
    // 2 of 4 GWh is too little energy, but 1'000'000 kg over 2'000'000 kWh is 500 g per kWh,
    // within the limit of 1000. The next case has 1500 g and fails on both.
    EXPECT_EQ(judge(2 * GWH, 1'000'000), (Verdict{true, false}));
    EXPECT_EQ(judge(2 * GWH, 3'000'000), (Verdict{true, true}));
    // 3.96 of 4 GWh is no longer blamed, and there is no CO2 at all. So that the day still gets a
    // reason, the second flag is set.
    EXPECT_EQ(judge(3'960'000'000, 0), (Verdict{false, true}));
    // 43'199 of 86'400 seconds is 49.999 percent, which is cut to 49, not rounded.
    EXPECT_EQ(MeasureReport({.time = 43'199}).time, 49);
    EXPECT_EQ(MeasureReport({.soldEnergyWh = 10}).production, 0) << "a damaged report has no demand";
}

TEST(DayReports, TheNewestFourteenCanBeBrowsedAfterARestart)
{
    Device device;
    device.Run([](Player&) {
        for (int day = 1; day <= 14; ++day)
            EndDay(day);
        playerLvl = 13;
        HOUR = 3;
        MINUTE = 42;
        saveCurrentTimeOnEraseLvlUpVariables = true;
        // The fifteenth report pushes out day 1. It starts at hour 22 and ends at 3:42, so it
        // lasts 5 hours 42 minutes, or 20'520 seconds.
        AppendDayReport(12, 22);
    });
    device.Run([](Player&) {
        const std::vector<DayReport>& reports = LoadLastDaysFinalReportStorage();
        ASSERT_EQ(reports.size(), 14u);
        EXPECT_EQ(reports.front().day, 2);
        EXPECT_EQ(reports.front().soldEnergyWh, 2 * GWH);
        EXPECT_EQ(reports.front().time, 86'400);
        EXPECT_FALSE(reports.front().success);
        EXPECT_EQ(reports.back().time, 20'520);
        EXPECT_EQ(reports.back().lvl, 12);
        EXPECT_TRUE(reports.back().success);
    });
    device.Run([](Player& player) {
        const std::vector<std::string> shown = ShownOlderDays(player, 14, pageHelpLvlup_Node_ref_dailyprod_power);
        // Newest first: the fifteenth report sold nothing, then come days 14 to 2, which makes 14
        // texts.
        std::vector<std::string> expected{"0Wh"};
        for (int day = 14; day >= 2; --day)
            expected.push_back(fmt::format("{}.00GWh", day));
        EXPECT_EQ(shown, expected);
        EXPECT_FALSE(pageHelpLvlup_button_left.Active());
    });
}

TEST(DayReports, AFailedWriteKeepsTheOldFile)
{
    Play([](Player&) {
        EndDay(1);
        const std::string oldFile = files::ReadAll(STORAGE_PATH_FILE);
        // The next write fails, so the file keeps one day while the loaded list has both.
        files::FailNthWrite(1);
        EndDay(2);
        EXPECT_EQ(files::ReadAll(STORAGE_PATH_FILE), oldFile);
        EXPECT_EQ(LoadLastDaysFinalReportStorage().size(), 2u);
    });
}

TEST(DayReports, ACatchUpSharesItsLostEnergyAmongItsOwnDays)
{
    Play([](Player&) {
        // The 77 is recorded before the catch-up begins and must stay out of the sharing.
        lvlup_lostEnergyWh = 77;
        EndDay(0);
        BeginCatchUpReports();
        for (int day = 1; day <= 3; ++day) {
            lvlup_lostEnergyWh = day == 1 ? 9000 : 0;
            saveDateOnEraseLvlUpVariables = fmt::format("2030-01-0{} 12:00:00", day);
            EndDay(0);
            // Counts the days that share the loss: 9000 / 3 = 3000 each.
            ++firstCatchUpReport.periods;
        }
        SpreadLostEnergy();
        std::vector<std::uint64_t> lost;
        for (const DayReport& report : LoadLastDaysFinalReportStorage())
            lost.push_back(report.lostEnergyWh);
        EXPECT_EQ(lost, (std::vector<std::uint64_t>{77, 3000, 3000, 3000}));
    });
}

TEST(LevelUpHelp, TheCarouselBrowsesTheStoredDays)
{
    PlayFreely([](Player& player) {
        for (int day = 1; day <= 3; ++day)
            EndDay(day);
        GoToPage(player, PAGE_HELPLVLUP);
        EXPECT_FALSE(pageHelpLvlup_button_right.Active());
        Tap(player, pageHelpLvlup_button_left);
        EXPECT_EQ(SoldText(), "3.00GWh");
        player.Drag(pageHelpLvlup_Node_ref_Container_Node.Parent().Path(), {200, 0}, 0.3);
        player.Wait(1);
        EXPECT_EQ(SoldText(), "2.00GWh");

        SwitchButtonLeft();
        SwitchButtonRightRight(); // ignored in the middle of a slide
        player.Wait(1);
        EXPECT_EQ(currentReportIdx, 2);
        EXPECT_FALSE(pageHelpLvlup_button_left.Active());

        GoToPage(player, PAGE_MAIN);
        EndDay(4);
        GoToPage(player, PAGE_HELPLVLUP);
        // The index counts from the newest day and stays at 2 across the page change. With days 3,
        // 2, 1 it meant day 1; with 4, 3, 2, 1 it means day 2.
        EXPECT_EQ(SoldText(), "2.00GWh") << "a day has ended, so the third newest is another";

        Tap(player, pageHelpLvlup_button_rightright);
        EXPECT_EQ(currentReportIdx, TODAYS_REPORT);
        EXPECT_EQ(SoldText(), "0Wh");
    });
}

TEST(LevelUpHelp, ADayIsDatedInLocalTimeAsTheCultureWritesIt)
{
    Device device;
    device.options.zoneOffset = 2 * 3600;
    device.Run([](Player&) {
        EndDay(1);
        std::vector<DayReport> reports = LoadLastDaysFinalReportStorage();
        EXPECT_TRUE(ParseCultureDateText(reports.back().date)) << reports.back().date;
        // Written elsewhere on a 12-hour clock, and by an earlier build.
        reports.push_back(reports.back());
        // Stored dates are in UTC. Two hours on, 1 PM becomes 15:00, and 23:30 on the 8th becomes
        // 01:30 on the 9th. The report added last counts as the newest and is shown first.
        reports.back().date = "3/7/2026 1:00:00 PM";
        reports.push_back(reports.back());
        reports.back().date = "2026-03-08 23:30:00";
        WriteDayReports(STORAGE_PATH_FILE, reports);
    });
    device.Run([](Player& player) {
        const std::vector<std::string> shown = ShownOlderDays(player, 2, pageHelpLvlup_Node_ref_time_time);
        EXPECT_EQ(shown, (std::vector<std::string>{"<i><size=50>* 3/9/2026 01:30:00 *</size></i>",
                                                   "<i><size=50>* 3/7/2026 15:00:00 *</size></i>"}));
    });
}

TEST(LevelUpHelp, TheFullScaleFitsTheLongestBar)
{
    PlayFreely([](Player& player) {
        lvlup_soldEnergyWh = 5'940'000'000;
        AppendDayReport(1, 0);
        lvlup_soldEnergyWh = 0;
        GoToPage(player, PAGE_HELPLVLUP);
        EXPECT_FALSE(pageHelpLvlup_Node_ref_button[DAY_BUTTON_FULL_SCALE].Active());
        Tap(player, pageHelpLvlup_button_left);
        Tap(player, pageHelpLvlup_Node_ref_button[DAY_BUTTON_FULL_SCALE]);
        const scene::Object time = pageHelpLvlup_FullBarWindow.Find("time");
        EXPECT_NEAR(time.Slider().Max(), 150, 0.01);
        // 100 of 150 is two thirds of the bar, which lies one sixth of its width right of the
        // middle.
        EXPECT_NEAR(time.Find("Image2").Position().x, time.Size().x / 6, 0.1);
    });
}

TEST(LevelUpHelp, ASwitchTurnsTheOpenFullScaleWindowAloudAndTheActionsAtOnce)
{
    PlayFreely([](Player& player) {
        // Two stored days, so there is an older one to switch to while the window is open.
        for (int day = 0; day < 2; ++day) {
            lvlup_soldEnergyWh = 5'940'000'000;
            AppendDayReport(1, 0);
        }
        lvlup_soldEnergyWh = 0;
        GoToPage(player, PAGE_HELPLVLUP);
        const scene::Object setHour = pageHelpLvlup_Node_ref_button[DAY_BUTTON_SET_HOUR];
        EXPECT_TRUE(setHour.Active());
        SwitchButtonLeft();
        EXPECT_FALSE(setHour.Active()) << "the actions go as the switch begins";
        player.Wait(2);
        Tap(player, pageHelpLvlup_Node_ref_button[DAY_BUTTON_FULL_SCALE]);
        ASSERT_TRUE(pageHelpLvlup_FullBarWindow.Active());

        const int opened = soundSelect1.PlayCount();
        SwitchButtonLeft();
        EXPECT_EQ(soundSelect1.PlayCount(), opened + 2) << "the switch's sound, then the window's";
        // A switch in the middle of a slide is ignored, so each has to settle before the next.
        player.Wait(2);
        SwitchButtonRight();
        EXPECT_EQ(soundSelect1.PlayCount(), opened + 3);
        player.Wait(2);
        SwitchButtonRight();
        EXPECT_TRUE(setHour.Active());
        EXPECT_TRUE(pageHelpLvlup_FullBarWindow.Active());
    });
}

TEST(LevelUpHelp, ALargeEnergyPackIsRedeemedOnceOnTodaysView)
{
    PlayFreely([](Player& player) {
        EndDay(1);
        GoToPage(player, PAGE_HELPLVLUP);
        Tap(player, pageHelpLvlup_button_left);
        notifyScript::AddElement(notifyScript::NOTIFY_ENERGYBAR, "ENERGY PACK", "", 3000);
        PressRowButton(player, notifyScript::NOTIFY_ENERGYBAR);
        player.Wait(1);
        EXPECT_EQ(currentReportIdx, TODAYS_REPORT);

        const scene::Object redeem = pageHelpLvlup_Node_ref_button[DAY_BUTTON_ENERGY_PACK];
        Tap(player, redeem);
        EXPECT_FALSE(redeem.Interactable());
        EXPECT_EQ(AllTypes(), Types{});
        // The pack's 3000 are MWh, and each counter started from 0. Exact equality also shows that
        // the pack was added once.
        for (const std::uint64_t counter : {soldEnergyWh, lvlup_soldEnergyWh, lvlup_ALLsoldEnergyWh})
            EXPECT_EQ(counter, 3 * GWH);
    });
}

TEST(LevelUpHelp, AnHourIsSoldOnlyForPointsAndOnceOneHasPassed)
{
    PlayFreely([](Player& player) {
        const scene::Object open = pageHelpLvlup_Node_ref_button[DAY_BUTTON_SET_HOUR];
        GoToPage(player, PAGE_HELPLVLUP);
        Tap(player, open);
        EXPECT_FALSE(pageHelpLvlup_TimeSetWindow_button1.Active());
        Tap(player, pageHelpLvlup_TimeSetWindow_button_return);

        ASSERT_EQ(HOUR, 12);
        // A start at hour 0 with the clock at 12 means that hours have passed, and 5 points are
        // there to pay with, so the button is now offered.
        lvlup_startup = 0;
        lvlup_nextDayHour = 23;
        playerCoins = 5;
        Tap(player, open);
        EXPECT_EQ(pageHelpLvlup_TimeSetWindow_Text.GetText(), "13:00 → <color=lime>12:00</color>");
        Tap(player, pageHelpLvlup_TimeSetWindow_button1);
        EXPECT_EQ(playerCoins, 0);
        // 23 moves on by one hour and wraps to 0.
        EXPECT_EQ(lvlup_nextDayHour, 0);
        EXPECT_EQ(PrefsCache::GetInt("0_9"), 0);

        Tap(player, open);
        // No points are left, so the hour stays as it is and the manager opens instead.
        Tap(player, pageHelpLvlup_TimeSetWindow_button1);
        EXPECT_EQ(lvlup_nextDayHour, 0);
        EXPECT_EQ(buttonScript::moveManagerState, 1);
    });
}
