/*
 * Checks the figures and texts that the cell page and the hover line give for buildings on the
 * board. Many checks call DescribeCell through Sheet, which is asked anew at each call, so cells,
 * clock and power figures must be written before it. Others go through the player: a tap opens the
 * page, time passes, and the scene's texts and bars are compared. The grids come from Build and
 * Connect, and some tests then overwrite c_watt or c_var to reach a state without waiting for
 * power to flow.
 */
#include "base/text.h"
#include "game/edit/carbon_capture.h"
#include "game/edit/hover.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "grid/timer/second_timer.h"
#include "notify/saved_ints.h"
#include "pages/cell/cell_page.h"
#include "pages/cell/cell_page_objects.h"
#include "pages/cell/cell_sheet.h"
#include "pages/fixture.h"
#include "pages/phrases.h"
#include "pages/storage_figures.h"
#include "persistence/clock/game_clock.h"
#include "platform/scene/node.h"
#include "ui/objects/top_panel_frame_objects.h"

using namespace pages;
using namespace test;
using namespace theGame;

namespace {

// Two columns apart, so that a line between them crosses (24, 23), the cell whose hover line is
// read.
constexpr Place PLANT{23, 23};
constexpr Place STORAGE{25, 23};

CellSheet Sheet(Place place)
{
    return DescribeCell(place).value();
}

std::string BarText(Place place, int bar)
{
    // Bars are counted from 0. A bar that the building does not have makes value() throw, so it
    // fails the test instead of passing for an empty text.
    return Sheet(place).bars.at(bar).value().text;
}

std::string HoverLine(Place place)
{
    // The hover line goes to a text object shared by the whole screen, so it is read back right
    // after the call.
    HoverCell(place.x, place.y);
    return varlist::subTextLesser.GetText();
}

/// A gas plant that feeds the tower through a station at (25, 27).
void BuildStationLine(int level)
{
    Build({23, 27}, CELL_TYPE_GAS, level);
    Build({25, 27}, CELL_TYPE_STATION, 0);
    Connect({25, 27}, TOWER);
    Connect({23, 27}, {25, 27});
}

} // namespace

TEST(CellPage, WindTurbineChargesACapacitor)
{
    PlayWithController([](Player& player) {
        Build(PLANT, CELL_TYPE_WIND);
        EXPECT_TRUE(Sheet(PLANT).idle);
        EXPECT_EQ(Sheet(PLANT).action, ACTION_LEAD_ON);
        EXPECT_EQ(BarText(PLANT, 1), "0W (0%)");
        EXPECT_EQ(BarText(PLANT, 3), "n/a");

        Build(STORAGE, CELL_TYPE_CAPACITOR, 0);
        EXPECT_EQ(Sheet(STORAGE).mainText, Say(TEXT_NO_SOURCE));
        Connect(PLANT, STORAGE);
        EXPECT_EQ(HoverLine({24, 23}), "4.00MW 2kV DC");
        EXPECT_EQ(BarText(PLANT, 1), "4.00MW (100%)");
        EXPECT_EQ(BarText(PLANT, 2), "12m/s");
        EXPECT_EQ(Sheet(PLANT).action, std::nullopt);

        // A capacitor's c_var counts tens of watt-hours: 1100 reads as 11kWh.
        Cell(STORAGE).c_var = 1100;
        EXPECT_EQ(HoverLine(STORAGE), "11kWh (0%)");
        EXPECT_EQ(BarText(STORAGE, 0), "9.00MWh");
        EXPECT_EQ(BarText(STORAGE, 2), "3.98MW");
        // 02:16:12 is 8172 seconds. Of 900000 units of 10 Wh, 898900 are left; 3.98MW brings 110
        // of them a second, rounded down. That gives 8171 whole seconds, and one is added.
        EXPECT_EQ(Sheet(STORAGE).text, "Time until full\n<color=yellow>02:16:12</color>\n" + Say(TEXT_HOLD_TO_SELL));

        TapAndSettle(player, "25,23");
        player.Do("expect pageCell/Panel/action/Text (3.63MWh)");
        player.Do("expect pageCell/Panel/main/Text Connected sources: 1");
    });
}

TEST(CellPage, ATrickleThatNeverFillsACapacitorShowsNoTime)
{
    PlayWithController([](Player&) {
        Build(STORAGE, CELL_TYPE_CAPACITOR, 0);
        // 36 kW bring one unit of 10 Wh a second. At 35 the inflow rounds down to none, so there
        // is no time to show.
        Cell(STORAGE).c_watt = 35;
        EXPECT_EQ(Sheet(STORAGE).text, "");
        Cell(STORAGE).c_watt = 36;
        // With 1000 units left and one coming in each second, the result is 1000 plus the one
        // second added on top.
        Cell(STORAGE).c_var = CAPACITOR_CAPACITY_WATT_HOURS - 1000;
        EXPECT_EQ(SecondsToFull(STORAGE), 1001);
    });
}

TEST(CellPage, ABatteryShowsItsTimeToFullWhileItsInflowReadsAtLeastOne)
{
    PlayWithController([](Player&) {
        Build(STORAGE, CELL_TYPE_BATTERY, 0);
        // Writes the game's own voltage setting and keeps a copy, so that the cases below can be
        // given relative to it.
        const int volts = BATTERY_kiloVOLTAGE = 12; // an upgraded battery
        // In amperes every other second, so below the voltage the time blinks.
        const struct {
            int kilowatts;
            bool inAmperes;
            bool shown;
        } cases[] = {{0, false, false}, {1, false, true}, {4, false, true},         {volts - 1, false, true},
                     {1, true, false},  {5, true, false}, {volts - 1, true, false}, {volts, true, true}};
        // Amperes are whole kilowatts divided by kilovolts. At 12 kV, 11 kW read as 0 A and hide
        // the time, while 12 kW read as 1 A and show it. In kilowatts, 1 is already enough.
        for (const auto& [kilowatts, inAmperes, shown] : cases) {
            Cell(STORAGE).c_watt = kilowatts;
            GlobalTimer_evenframe = inAmperes;
            EXPECT_EQ(Sheet(STORAGE).text.starts_with(Say(TEXT_TIME_TO_FULL)), shown)
                << kilowatts << " kW, in amperes " << inAmperes;
        }
        // 3600 kW add one of the battery's units a second, so the last 10 take 10 seconds, plus
        // the one added on top: 00:00:11. At 300 A the time shows in either unit.
        Cell(STORAGE).c_watt = 3600;
        Cell(STORAGE).c_var = BATTERY_CAPACITY_WATT_HOURS - 10;
        EXPECT_EQ(Sheet(STORAGE).text,
                  Say(TEXT_TIME_TO_FULL) + "\n<color=yellow>00:00:11</color>" + "\n" + Say(TEXT_HOLD_TO_SELL));
    });
}

TEST(CellPage, CapacitorCountsTheSourcesBehindADistributionStation)
{
    PlayWithController([](Player&) {
        constexpr Place STATION{25, 23};
        constexpr Place BESIDE{26, 23};
        // Touches the station at a corner only. BESIDE shares a side and is fed without a Connect,
        // so the station's source counts for BESIDE and not for this cell.
        constexpr Place DIAGONAL{26, 24};
        Build(PLANT, CELL_TYPE_WIND);
        Build(STATION, CELL_TYPE_DISTRIBUTION, 0);
        Build(BESIDE, CELL_TYPE_CAPACITOR, 0);
        Build(DIAGONAL, CELL_TYPE_CAPACITOR, 0);
        EXPECT_EQ(BarText(STATION, 1), "0 / 3");
        EXPECT_EQ(BarText(STATION, 2), "0W");

        Connect(PLANT, STATION);
        EXPECT_EQ(BarText(STATION, 1), "1 / 3");
        EXPECT_EQ(Sheet(BESIDE).mainText, "Connected sources: <color=yellow>1</color>");
        EXPECT_EQ(Sheet(DIAGONAL).mainText, Say(TEXT_NO_SOURCE));
    });
}

TEST(CellPage, FuelPlantOffersLevelsThenCarbonCapture)
{
    PlayWithController([](Player& player) {
        constexpr Place COAL{25, 27};
        Build(COAL, CELL_TYPE_COAL1, 3);
        Connect(COAL, TOWER);
        // Exactly the price on the button, so this also covers the limit at which the purchase is
        // still possible.
        playerCash = 36000;
        TapAndSettle(player, "25,27");
        player.Do("expect pageCell/Panel/action/Text + 10.00MW (¢36.00k)");
        player.Do("hidden pageCell/Panel/fieldlist/field6");

        TapAndSettle(player, "pageCell/Panel/action");
        player.Do("expect pageCell/Panel/fieldlist/field6/Text Unit 4");
        player.Do("hidden pageCell/Panel/action");

        // With the fourth unit bought the action is gone; the higher player level brings it back,
        // now for carbon capture. The wait lets the open page take up the change.
        SetLevel(10);
        player.Wait(1);
        EXPECT_EQ(varlist::pageCell_bar3var.Value(), 90);
        EXPECT_EQ(varlist::pageCell_bar[2].Value(), 72);
        TapAndSettle(player, "pageCell/Panel/action");
        player.Do("expect pageCell/Panel/main/Text Carbon capture(3): 12.00MW");
        player.Do("expect pageCell/Panel/bar3/bar/Text 1380kg / MWh");
        player.Do("expect pageCell/Panel/action/Text ✗ 3");

        buttonScript::PowerGridOff();
        player.Wait(2);
        player.Do("expect pageCell/Panel/main/Text " + Say(TEXT_GRID_NOT_SELLING));
        player.Do("expect pageCell/Panel/bar2/bar/Text 0W (0%)");
        player.Do("expect pageCell/Panel/fieldlist/field2/Text OFF");
        // (26, 27) is the line's cell between the plant and the tower at (27, 27), so the line
        // also has to tell that the grid is not selling.
        EXPECT_EQ(HoverLine({26, 27}), Say(TEXT_GRID_NOT_SELLING_SHORT));
    });
}

TEST(CellPage, StationForecastsTheDayInLocalTime)
{
    PlayWithController([](Player& player) {
        SetLevel(17);
        BuildStationLine(4);
        player.Wait(1);
        constexpr Place STATION{25, 27};
        // The clock is in UTC: 03:30 with an offset of 2 hours is 05:30 local time, the first time
        // in the forecast below.
        HOUR = 3;
        MINUTE = 30;
        utc_offset_hour = 2;
        GlobalTimer_evenframe = false;
        const auto outlookAtDemand = [&](std::uint64_t meanKilowatts, int stationKilowatts) {
            Cell(STATION).c_watt = stationKilowatts;
            powerLinePowerKiloWatt = stationKilowatts;
            powerLineRequiredPowerkW = meanKilowatts;
            // Sets the power sold now to 0.775 of the mean demand, whatever the station carries.
            // The cast keeps the division from being done in integers.
            globalMultiplier = 0.775 * static_cast<double>(meanKilowatts) / stationKilowatts;
            return Sheet(STATION).text;
        };

        // 7000 A at 110 kV are 770 MW.
        EXPECT_EQ(outlookAtDemand(275'000, 550'000),
                  "Controller 100%:        5 000A (71%)\nController 57%, 15:00:  2 899A (41%)");
        // 990 MW at 110 kV are 9000 A, above the 7000 A limit, so full controller power would
        // overload the station although the demand does not.
        EXPECT_TRUE(outlookAtDemand(275'000, 990'000).starts_with("warning: 100% controller power"));
        // A mean of 770 MW is 7000 A. Now 0.775 of it flows, 5425 A or 77%; the peak at 15:00 is
        // about 1.16 times the mean, 8119 A, with the percentage cut to 115.
        EXPECT_EQ(outlookAtDemand(770'000, 990'000),
                  "05:30 - 5 425A  (77%)\n09:22 - 7 004A (100%)\n15:00 - 8 119A (115%)");
        // A mean of 1100 MW is 10000 A, and 0.775 of it is 7750 A, already over the limit. The two
        // checks that follow read the state this call leaves.
        EXPECT_EQ(outlookAtDemand(1'100'000, 990'000), "<color=red>OVERLOADED STATION!</color>\n(>10%)");
        EXPECT_EQ(Sheet(STATION).bars[0]->tone, CellSheet::Tone::Trouble);
        EXPECT_EQ(HoverLine(STATION), "7750A (110%)");
    });
}

TEST(CellPage, BurntStationTellsByHowMuchItWasOverloaded)
{
    PlayWithController([](Player&) {
        // c_var packs two figures: 110 kV in front and 7700 A in the last six digits. The excess
        // of 700 A is 10% of 7000 A, and 700 A at 110 kV are 77 MW.
        Cell(PLANT) = {.c_type = CELL_TYPE_STATION_OVER, .c_systemmark = 1, .c_var = 110'007'700};
        EXPECT_EQ(Sheet(PLANT).text, "7 700A (max 7 000A)\n\n<color=red>></color>700A (10.00%)\n(77.00MW, 110kV)");
        // Exactly 7000 A is no excess, so there is nothing to tell.
        Cell(PLANT).c_var = 110'007'000;
        EXPECT_EQ(Sheet(PLANT).text, "");
        Cell(PLANT) = {};
    });
}

TEST(CellPage, TowerBatteryWarnsOfTheNightsSurplus)
{
    PlayWithController([](Player& player) {
        constexpr Place BATTERY{28, 27};
        Build(BATTERY, CELL_TYPE_BATTERY, 0);
        UpdateTowerBatteriesWires(-1);
        player.Wait(1);
        EXPECT_TRUE(Sheet(BATTERY).hasBatterySwitch);
        EXPECT_EQ(MinutesToBatteryOverload(BATTERY), std::nullopt);

        // Demand falls through 0.9 of its mean at 23:48.
        HOUR = 20;
        MINUTE = 0;
        // From 20:00, 3h 47min lead to 23:47, the minute before demand falls through the limit.
        // The power is set after the hour, and both before the sheet is read.
        powerLinePowerKiloWatt = BATTERY_MAX_CURRENT + 150'050;
        EXPECT_TRUE(base::Contains(Sheet(BATTERY).text, "<color=red>23:47</color> (3h 47min).")) << Sheet(BATTERY).text;
        powerLinePowerKiloWatt = 0;
    });
}

TEST(CellPage, BarsFillOnceThePageIsInAndThePageClosesWithItsBuilding)
{
    PlayWithController([](Player& player) {
        Build(PLANT, CELL_TYPE_WIND);
        player.Do("tap 23,23");
        // The waits add up: at 0.2 seconds the bar is still empty, at 0.5 it is on its way, and at
        // 1.0 it is full.
        player.Wait(0.2);
        EXPECT_EQ(varlist::pageCell_bar[0].Value(), 0);
        player.Wait(0.3);
        EXPECT_GT(varlist::pageCell_bar[0].Value(), 0);
        EXPECT_LT(varlist::pageCell_bar[0].Value(), 100);
        player.Wait(0.5);
        EXPECT_EQ(varlist::pageCell_bar[0].Value(), 100);

        DestroyCell(PLANT.x, PLANT.y, false);
        player.Wait(1.1);
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}

TEST(CellPage, TowerCountsItsEmissionWhileThePageIsOpen)
{
    PlayWithController([](Player& player) {
        Build({25, 27}, CELL_TYPE_COAL1, 4);
        Connect({25, 27}, TOWER);
        player.Wait(1);
        TapAndSettle(player, "27,27");
        player.Do("expect pageCell/Panel/title/Text (Genhill)");
        player.Do("expect pageCell/Panel/fieldlist/Text Power: 40.00MW (-0.50%)");
        EXPECT_FALSE(varlist::pageCell_action.Interactable());

        // The sum may already have grown since the page opened, so the test compares its growth
        // over five seconds, 20.1 a second, not its value.
        const double before = buildcellpageSumCO2Tower;
        player.Wait(5);
        EXPECT_NEAR(buildcellpageSumCO2Tower - before, 5 * 20.1, 0.1);
    });
}

TEST(CellPage, ALockedCrankUpgradeLooksDisabledAndStillSaysWhy)
{
    PlayWithController([](Player& player) {
        Build(PLANT, CELL_TYPE_MANUAL, 1);
        Build(STORAGE, CELL_TYPE_CAPACITOR, 0);
        Connect(PLANT, STORAGE);
        const auto looksDisabled = [] { return *varlist::pageCell_action.GetNode().control->looksDisabled; };
        struct Case {
            std::uint64_t cash;
            int cranked;
            bool refuses;
        };
        // The upgrade needs both enough cash and enough cranking. The first case lacks the
        // cranking, the second the cash, and the third has both. The button must stay interactable
        // in all three.
        for (const Case c : {Case{1000, 10, true}, Case{10, 600, true}, Case{1000, 600, false}}) {
            playerCash = c.cash;
            sv20ints[SV20INTS_MOVE_MANUAL_SECONDS] = c.cranked;
            TapAndSettle(player, "23,23");
            EXPECT_EQ(looksDisabled(), c.refuses) << c.cash << " " << c.cranked;
            EXPECT_TRUE(varlist::pageCell_action.Interactable());
            // Closes the page so that the next case's tap opens it afresh with the new cash and
            // cranking.
            buttonScript::SetPage(PAGE_MAIN);
            player.Wait(1);
        }

        // The tap still reaches it, and the answer is the one it always gave.
        playerCash = 1000;
        // The loop ended with the case that is not refused, so the cranking is set back to too
        // little before the tap.
        sv20ints[SV20INTS_MOVE_MANUAL_SECONDS] = 10;
        TapAndSettle(player, "23,23");
        TapAndSettle(player, "pageCell/Panel/action");
        player.Do("expect notice 170");
        EXPECT_EQ(activePage, PAGE_MAIN);
        // A crank's c_var is its level here: the refused tap closes the page but leaves the level
        // at 1.
        EXPECT_EQ(Cell(PLANT).c_var, 1);
    });
}
