/*
 * Tests what the game works out on return for the time it was not running: sales, storage, fuel,
 * day changes, level-up checks and the reports on them. An Absence sets up a grid in one run of a
 * device, moves the clock on and hands the next run to the test body, so what the two runs share
 * is what was saved. Several tests kill the game after checking and return after zero seconds,
 * which shows that the results were stored and are not counted twice. LiveAndAway compares the
 * catch-up with the same hours played through the timer.
 */
#include "grid_game.h"

#include "base/text.h"
#include "grid/catchup/catch_up.h"
#include "grid/counters.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "grid/report/report_page.h"
#include "grid/timer/second_timer.h"
#include "notify/levelup/day_reports.h"
#include "notify/notifications.h"
#include "pages/store/store_state.h"
#include "persistence/failure.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "platform/clocks.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

using namespace theGame;
using namespace test;
using namespace notifyScript;
using testing::HasSubstr;

namespace {

constexpr int MINUTE_SECONDS = 60;
constexpr int HOUR_SECONDS = 3600;
constexpr int DAY_SECONDS = 86400;

/// A player who left an empty grid, changed by `setUp`, on 10 March 2025. The level-up hour is 05:00.
class Absence {
public:
    // Everything here happens in one complete run, so the state reaches ReturnAfter through the
    // save. `setUp` comes last and can override the empty grid and the schedule.
    Absence(const std::string& time, const std::function<void()>& setUp)
    {
        device.options.wallMilliseconds = Options::Moment("2025-03-10T" + time + "Z");
        device.Run([&](Player&) {
            StartEmptyGrid();
            ScheduleCheckAtFive();
            setUp();
        });
    }

    // The time passes between two runs. A negative number sets the clock back, and 0 starts the
    // game again at the same moment.
    void ReturnAfter(int seconds, const std::function<void(Player&)>& body)
    {
        device.PassTime(seconds);
        device.Run(body);
    }

    Device device;

private:
    static void ScheduleCheckAtFive()
    {
        lvlup_nextDayHour = 5;
        lvlup_startup = 0;
        // The hour and the start-up mark are written to the prefs too, so that the next run finds
        // the check at 05:00.
        PrefsCache::SetInt(GetSavePath(svp_lvlup_nextDayHour), lvlup_nextDayHour);
        PrefsCache::SetInt(GetSavePath(svp_lvlup_startup), lvlup_startup);
    }
};

void BuildNuclearPlant()
{
    Draw({25, 27}, {"N>T"});
}

std::string MainSheet(const std::string& path)
{
    return PlainText(varlist::pageReport_panel.Find(path));
}

// The fields of the second sheet lie one level deeper, under its own Panel, so both helpers take
// the same short paths.
std::string SecondSheet(const std::string& path)
{
    return PlainText(varlist::pageReportSecondaryReport.Find("Panel/" + path));
}

} // namespace

TEST(TimeAway, HalfAnHourIsSoldAlongTheDemandCurveAndReported)
{
    Absence("10:10:00", BuildNuclearPlant).ReturnAfter(30 * MINUTE_SECONDS, [](Player& player) {
        // 94,027 kWh at a price of 150 per 1000 kWh make 14,104. Over half an hour that is about
        // 188.05 MW, between the two ends of the range shown below.
        EXPECT_EQ(playerCash, 14104u);
        EXPECT_EQ(lvlup_soldEnergyWh, 94027401u);
        EXPECT_EQ(globalController, 84540);
        player.Do(R"(wait 7
                     tap upPanel/button_report
                     wait 1
                     expect pageReport/Panel/field1/Text Mar 10 2025, 10:10:00 - Mar 10 2025, 10:40:00\n(00:30:00)
                     expect pageReport/Panel/field1/prodkWh 94.03MWh
                     expect pageReport/Panel/field1/prodCash ¢14.10k
                     expect pageReport/Panel/field1/ProdRange 187.22MW - 188.89MW
                     expect pageReport/Panel/field1/req/prod 100.00%
                     expect pageReport/Panel/field4/co2prodreq/co2req 1 980kg
                     expect pageReport/TextOk
                     hidden pageReport/secondaryReportSlider
                     tap pageReport/Panel/field1/prodCash
                     wait 2
                     expect notice Cash earned)");
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST(TimeAway, IsSplitAtTheLevelUpHourAndAnUnreadReportOutlivesLaterAbsences)
{
    Absence absence("03:00:00", [] {
        BuildNuclearPlant();
        // The first two hours add 259 MWh to these 3.8 GWh, which passes the 3.96 GWh that the
        // level asks for.
        lvlup_soldEnergyWh = 3'800'000'000;
    });
    // From 03:00 to 07:00 the check at 05:00 leaves two hours on either side.
    absence.ReturnAfter(4 * HOUR_SECONDS, [](Player& player) {
        EXPECT_EQ(playerLvl, 2);
        // The sum of both sheets: 38.87k from before the check and 57.04k from after it, which is
        // 380.25 MWh at 150.
        EXPECT_EQ(playerCash, 95911u);
        EXPECT_EQ(helplvlupScript::LoadLastDaysFinalReportStorage().at(0).date, "3/10/2025 05:00:00");
        player.Wait(2);
        // Neither a short absence nor one that is split again touches either half of the report that waits.
        for (const int away : {3, DAY_SECONDS}) {
            player.Pause(away);
            EXPECT_EQ(MainSheet("field1/prodCash"), "¢38.87k") << away;
            EXPECT_EQ(MainSheet("field5/Coins"), "+2P");
            EXPECT_TRUE(varlist::pageReportSecondaryReport.Active());
            EXPECT_EQ(SecondSheet("field1/prodkWh"), "380.25MWh");
            EXPECT_EQ(SecondSheet("field1/prodCash"), "¢57.04k");
        }
        EXPECT_TRUE(show_report_page);
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST(TimeAway, TheSliderUncoversTheSecondReport)
{
    Absence("03:00:00", BuildNuclearPlant).ReturnAfter(4 * HOUR_SECONDS, [](Player& player) {
        // The level-up page comes up by itself and has to be closed before the report can be
        // opened. Without a head start the 259.17 MWh are just 6.54% of the goal, so the level is
        // missed.
        player.Do(R"(wait 9
                     expect pageReportLvlUp/Panel/Text2 1/2\n✗ 259.17MWh / 3.96GWh, 6.54%
                     tap pageReportLvlUp/Panel/button_back
                     wait 6
                     back
                     wait 2
                     tap upPanel/button_report
                     wait 3
                     expect pageReport/Panel/field4/bar/sold 100.0%
                     hidden pageReport/Panel/button_info)");
        const scene::Object cover = varlist::pageReportSecondaryReport;
        EXPECT_GT(cover.Size().x, 0) << "it has been pushed in a little";
        // Dragging the handle to the left widens the second sheet until it is as wide as the main
        // one.
        player.Drag("pageReport/secondaryReportSlider/Handle Slide Area/Handle", {-420, 0}, 0.5);
        EXPECT_EQ(cover.Size().x, varlist::pageReport_panel.Size().x);
    });
}

TEST(TimeAway, ClosesEachDayWithTheSupplyThatItHad)
{
    // The controller lasts through the first day and for a quarter of the second.
    Absence absence("23:00:00", [] {
        BuildNuclearPlant();
        // Credits the seconds of the day gone by before 23:00 with full supply, so that the first
        // day can close at the maximum.
        day_supply_procent = day_supply_counter * FULL_SUPPLY_SECOND;
        // One of the seven hours falls before midnight and six after it, and 6 of 24 hours are the
        // 0.25 checked for the second day.
        globalController = 7 * HOUR_SECONDS;
    });
    absence.ReturnAfter(DAY_SECONDS + 2 * HOUR_SECONDS, [](Player&) {
        // Coming back after 26 hours means 01:00 on the third day: two days are closed and one
        // hour of the new one is counted.
        EXPECT_EQ(gameDay, 3);
        EXPECT_EQ(Prefs_GetUlong("0_301"), PREMIUM_SUPPLY_MAX);
        EXPECT_NEAR(static_cast<double>(Prefs_GetUlong("0_302")) / PREMIUM_SUPPLY_MAX, 0.25, 1e-4);
        // The points are paid for the first day alone; a quarter of the supply earns none for the
        // second.
        EXPECT_EQ(playerCoins, PREMIUM_SUPPLY_POINTS);
        EXPECT_EQ(day_supply_counter, HOUR_SECONDS);
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST(TimeAway, SalesAfterALevelUpMeetTheNewLevelsDemand)
{
    // Two checks fall into this absence, and the controller runs on for two hours after the first.
    Absence absence("03:00:00", [] {
        BuildNuclearPlant();
        lvlup_soldEnergyWh = 3'800'000'000;
        // Runs out at 07:00 on the first day. The checks fall at 05:00 on both days, and the
        // return is at 07:00 on the second.
        globalController = 4 * HOUR_SECONDS;
    });
    absence.ReturnAfter(DAY_SECONDS + 4 * HOUR_SECONDS, [](Player&) {
        // Two hours at the new level sell the 380.25 MWh that the second sheet showed for them in
        // the split report. Demand left at the old level would give another figure.
        EXPECT_NEAR(helplvlupScript::LoadLastDaysFinalReportStorage().at(1).soldEnergyWh, 380'250'000, 10);
        // Of the 28 hours away the controller ran for 4, so the notice speaks of 24.
        EXPECT_THAT(FindElementByType(NOTIFY_CONTROLLER_WAS_OFF)->descText, HasSubstr("24"));
        EXPECT_TRUE(varlist::pageReport_resultText[0].Active());
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST(TimeAway, APriceBonusCountsForAsLongAsItLasted)
{
    Absence absence("10:10:00", [] {
        BuildNuclearPlant();
        managerStore_1 = 10 * MINUTE_SECONDS;
    });
    absence.ReturnAfter(30 * MINUTE_SECONDS, [](Player&) {
        // The energy is the same as without the bonus, but the mean price is 175: ten minutes at
        // 225 and twenty at 150. On return the bonus is over and the price is 150 again.
        EXPECT_EQ(playerCash, 94027u * 175 / 1000);
        EXPECT_EQ(MWh_price_GRID, 150);
    });
}

TEST(TimeAway, ChargeAndBurntFuelAreSaved)
{
    Absence absence("10:00:00", [] {
        Draw({23, 24}, {"1>b", "D>c"});
        // Fuel for 900 seconds, so the second plant stops after a quarter of the hour while the
        // first runs on.
        SetCellVar(23, 23, 900, -1);
    });
    const auto check = [](Player& player) {
        EXPECT_EQ(Cell(25, 24).c_var, 9950);
        EXPECT_EQ(Cell(23, 23).c_var, 0);
        // That is 995 kWh, and the capacitor counts in steps of 10 Wh. The battery above counts in
        // kWh: 9950 kW for one hour.
        EXPECT_EQ(Cell(25, 23).c_var, 99500) << "3980 kW for a quarter of the hour";
        // The first plant gives off 5 a second for 3600 seconds; the 2000 come from the other
        // one's 900 seconds.
        EXPECT_EQ(lvlup_co2, 18000u + 2000);
        // Ends the run at once, so the second check reads what the catch-up itself has saved.
        player.Kill();
    };
    absence.ReturnAfter(HOUR_SECONDS, check);
    absence.ReturnAfter(0, check);
}

TEST(TimeAway, TowerBatteriesTakeTheSurplusAndTheRestIsLost)
{
    // Seven batteries surround the tower at (27, 27), which shares the surplus out thinly enough
    // that none burns.
    Absence absence("12:00:00", [] { Draw({25, 28}, {" bbb", "G>Tb", " bbb"}); });
    absence.ReturnAfter(4 * HOUR_SECONDS, [](Player& player) {
        EXPECT_EQ(Cell(26, 28).c_var, BATTERY_CAPACITY_WATT_HOURS);
        EXPECT_EQ(Cell(26, 28).c_type, CELL_TYPE_BATTERY);
        // In MWh: 995 produced less 755 sold leave 240, the batteries take 7 times 21, or 147, and
        // 93 are lost.
        EXPECT_NEAR(lvlup_lostEnergyWh, (995'000 - 755'000 - 7 * 21'000) * 1000.0, 20'000);
        EXPECT_TRUE(varlist::pageReport_resultText[3].Active());
        EXPECT_EQ(MainSheet("field1/ProdRange"), "248.75MW - 248.75MW");

        // On the open page the raised warning blinks by the half second, and no other comes up with it.
        player.Do("wait 7\ntap upPanel/button_report\nwait 1\nhidden pageReport/TextOk");
        std::set<bool> seen;
        // Four half seconds cover both phases of the blinking, so the set must end up with true
        // and false.
        for (int half = 0; half < 4; ++half) {
            player.Wait(0.5);
            seen.insert(varlist::pageReport_resultText[3].Active());
            for (int line = 0; line < 3; ++line)
                EXPECT_FALSE(varlist::pageReport_resultText.at(line).Active()) << line;
        }
        EXPECT_EQ(seen.size(), 2u);
    });
}

TEST(TimeAway, TooMuchSurplusBurnsATowerBatteryForGood)
{
    // With a single battery the whole surplus goes into one cell. It burns with a full charge, and
    // no working tower battery is left to count.
    Absence absence("12:00:00", [] { Draw({25, 27}, {"N>Tb"}); });
    const auto check = [](Player& player) {
        EXPECT_EQ(Cell(28, 27).c_type, CELL_TYPE_BATTERY_OVER);
        EXPECT_EQ(Cell(28, 27).c_var, BATTERY_CAPACITY_WATT_HOURS);
        EXPECT_EQ(UpdateTowerBatteries_total_count, 0);
        player.Kill();
    };
    absence.ReturnAfter(HOUR_SECONDS, check);
    absence.ReturnAfter(0, check);
}

TEST(TimeAway, LeavesUnpaidStorageUnpaid)
{
    PlayOnEmptyGrid([](Player& player) {
        player.Wait(5);
        SetCellVar(23, 24, 0, CELL_TYPE_CAPACITOR);
        CreateCell(23, 24, false, true);
        player.Pause(3);
        // The catch-up must not set this mark on storage that had none before the pause.
        EXPECT_EQ(Cell(23, 24).c_systemmark, 0);
    });
}

TEST(TimeAway, StorageMarkedForDeletionChargesAtItsInputAndNoMarkIsLeft)
{
    PlayOnEmptyGrid([](Player& player) {
        Draw({23, 24}, {"D>c", "D>c"});
        constexpr int FUEL_SECONDS = 300;
        SetCellVar(23, 25, FUEL_SECONDS, -1);
        player.Wait(6);
        player.Do(
            "tap pageAdd_openbutton\n wait 0.5\n tap pageAdd/Panel/button_delete\n wait 0.5\n tap 25,24\n tap 25,25");
        ASSERT_NE(Cell(25, 24).c_mark, 0);
        const int plantInput = Cell(25, 24).c_watt;
        const int generatorInput = Cell(25, 25).c_watt;
        const int plantCharge = Cell(25, 24).c_var;
        const int generatorCharge = Cell(25, 25).c_var;

        player.Pause(600);
        // Taken from the game, since the seconds it caught up on need not be exactly the 600 of
        // the pause.
        const int span = improvedcalculate_sec_away;
        EXPECT_EQ(activePage, PAGE_MAIN);
        EXPECT_EQ(Cell(25, 24).c_var - plantCharge, std::int64_t{plantInput} * span / DEFAULT_CAPACITOR_MULTIPLIER3);
        // The generator's share of the span, at the rate it gave while it ran.
        EXPECT_NEAR(Cell(25, 25).c_var - generatorCharge, generatorInput * FUEL_SECONDS / DEFAULT_CAPACITOR_MULTIPLIER3,
                    span / DEFAULT_CAPACITOR_MULTIPLIER3 + 1);
        // Looks at the whole board, because a mark that outlived the delete page could sit on any
        // cell.
        EXPECT_TRUE(std::ranges::all_of(Cell, [](const CellRecord& cell) { return cell.c_mark == 0; }));
        player.Kill();
    });
}

TEST(TimeAway, YearsAreCutToOneAndOvergrowTheLand)
{
    Absence absence("10:00:00", [] {
        Draw({23, 24}, {"N>b", "S>c"});
        // Starts the battery full, so a year of further power meets a cell with no room.
        SetCellVar(25, 24, BATTERY_CAPACITY_WATT_HOURS, -1);
    });
    // Switched on after the first run, so the land can overgrow during the absence but not before
    // it.
    absence.device.options.forests = true;
    absence.ReturnAfter(3 * ONE_YEAR_SECONDS, [](Player&) {
        // Day 1 plus 365 days. The hour is kept too, so ten hours of the new day are counted.
        EXPECT_EQ(gameDay, 366);
        EXPECT_EQ(day_supply_counter, 10 * HOUR_SECONDS);
        EXPECT_EQ(Cell(25, 23).c_var, CAPACITOR_CAPACITY_WATT_HOURS);
        EXPECT_EQ(Cell(22, 22).c_type, CELL_TYPE_FOREST);
        EXPECT_EQ(Cell(21, 22).c_type, CELL_TYPE_VOID);
    });
    // A year holds hundreds of checks, yet after a further start 14 reports remain.
    absence.ReturnAfter(0, [](Player&) { EXPECT_EQ(helplvlupScript::LoadLastDaysFinalReportStorage().size(), 14u); });
}

TEST(ClockSetBack, ALittleStopsTheGameAndALotIsOnlyNoted)
{
    Absence absence("10:10:00", BuildNuclearPlant);
    // 479 seconds are 7 minutes 59 seconds, the wait that the message names.
    absence.ReturnAfter(-479, [](Player&) {
        EXPECT_TRUE(varlist::globalFailure);
        EXPECT_THAT(PlainText(varlist::mainText), HasSubstr("TIME TO WAIT:\n07 min 59 sec"));
    });
    // One second more makes 8 minutes, from 10:10:00 to 10:02:00, and the game runs on. The
    // blocked run must not have stored its own time, or the difference here would be a single
    // second.
    absence.ReturnAfter(-1, [](Player&) {
        EXPECT_FALSE(varlist::globalFailure);
        EXPECT_THAT(ErrorLog(), HasSubstr("0xE0:'Mar 10 2025, 10:10:00':'Mar 10 2025, 10:02:00'"));
        EXPECT_TRUE(IsElementByType(NOTIFY_CHANGETIME));
        EXPECT_EQ(playerCash, 0u);
        EXPECT_FALSE(show_report_page);
    });
}

// A grid that always has a surplus, one that has it only at night, and one that is always short.
class LiveAndAway : public testing::TestWithParam<std::pair<int, std::string_view>> {};

TEST_P(LiveAndAway, EarnAndSellTheSame)
{
    // From 05:20 to 08:20, clear of the check at 05:00, so no level-up splits the span.
    constexpr int SPAN = 3 * HOUR_SECONDS;
    const auto setUp = [] {
        playerLvl = GetParam().first;
        // The level is set first, so that the values derived from it are in place before the grid
        // is drawn.
        UpdateGlobalVariables();
        Draw({25, 27}, {GetParam().second});
        EXPECT_GE(powerLinePowerKiloWatt, 200'000u);
    };
    Absence live("05:20:00", setUp);
    const std::string figures = live.device.File("figures.txt");
    live.ReturnAfter(0, [&](Player&) {
        // Calls the timer by hand, 2160 steps of five seconds, instead of letting the game run for
        // three hours.
        for (int second = 0; second < SPAN; second += 5) {
            clocks::Advance(5);
            GlobalTimer();
        }
        // The second Absence has its own device, so the played figures are handed over in a file
        // of the first, which lives until the test ends.
        files::WriteAll(figures, fmt::format("{} {}", playerCash, soldEnergyWh));
    });

    Absence("05:20:00", setUp).ReturnAfter(SPAN, [&](Player&) {
        const std::vector<std::string> played = base::Split(files::ReadAll(figures), ' ');
        const std::array caughtUp{playerCash, soldEnergyWh};
        for (std::size_t i = 0; i < caughtUp.size(); ++i)
            EXPECT_NEAR(caughtUp[i] / base::Parse<double>(played.at(i)), 1, 0.01) << "figure " << i;
    });
}

// The first value is the player's level, the second the drawing. The same plant has a surplus at
// level 1 and falls short at level 6.
INSTANTIATE_TEST_SUITE_P(Boards, LiveAndAway,
                         testing::Values(std::pair(1, "N>T"), std::pair(3, "G>T"), std::pair(6, "N>T")));
