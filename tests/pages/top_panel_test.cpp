/*
 * Covers the pull-down dashboard, the controller switch and the tint of the ground by daylight.
 * The tests write the period's counters or the clock directly, then either wait for the game's own
 * updates or call a function such as BuildUpPanel to redraw at once. They compare texts, bar
 * values and positions, because the dashboard shows the same counters in several forms and may
 * animate towards them.
 */
#include "driver/screen.h"
#include "grid/regions.h"
#include "grid/timer/second_timer.h"
#include "notify/tutorial/tutorial.h"
#include "pages/daylight.h"
#include "pages/fixture.h"
#include "pages/top_panel/controller_objects.h"
#include "pages/top_panel/level_progress.h"
#include "pages/top_panel/main_info.h"
#include "pages/top_panel/main_info_objects.h"
#include "persistence/clock/game_clock.h"
#include "platform/scene/widgets.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <gmock/gmock.h>

using namespace test;
using namespace theGame;
using namespace varlist;

namespace {

/// Pulls the panel down and waits for its first sweep to end.
void OpenDashboard(Player& player)
{
    player.Do("tap upPanel/partDown");
    player.Wait(3);
}

} // namespace

TEST(Dashboard, ShowsANewGamesTargets)
{
    Device device;
    // With the offset this is 12:20 local time, so the chart and the period start at the next full
    // hour, 13:00.
    device.options.wallMilliseconds = Options::Moment("2026-03-10T10:20:00Z");
    device.options.zoneOffset = 7200;
    PlayWithController(device, [](Player& player) {
        OpenDashboard(player);
        EXPECT_EQ(upPanel.AnchoredPosition().y, -470);
        const std::pair<scene::Object, std::string> texts[]{
            {upPanel_up_cash_price_GRID, "¢150/MWh"},
            {upPanel_up_controller_over, "<size=45>></size>0W"},
            {upPanel_up_chart_desc, "128.33MW - 193.33MW\n4.00GWh / Day\nMAX 1 980kg CO2/MWh"},
            {upPanel_up_chart_label[0], "13:00"},
            {upPanel_up_chart_label[4], "12:00"},
            {upPanel_up_chart_label[6], "208.33MW"},
            {upPanel_up_lvlup_describe, "173.25MW - 261.00MW\n5.40GWh / Day\nMAX 1 920kg CO2/MWh"},
            {upPanel_up_lvlup_dailyprod_powersum, "3.96GWh"},
            {upPanel_up_lvlup_co2prod_co2req, "<7.92kt"},
            {upPanel_up_lvlup_time_time, "START: 13:00"},
        };
        for (const auto& [object, text] : texts)
            EXPECT_EQ(object.GetText(), text) << object.Path();
        EXPECT_FALSE(upPanel_up_prod_bar.Active());
        // Nothing is delivered yet, so every production row is dimmed, and must stay legible all the same.
        EXPECT_TRUE(upPanel_up_prod_tower.Group().enabled);
        EXPECT_THAT(LegibilityFaults(), testing::IsEmpty());

        // Leaving for the overview page also slides the panel back up and switches off its lower
        // part.
        TapAndSettle(player, "upPanel/partUp/fieldProd/button_overview");
        EXPECT_EQ(activePage, PAGE_ADVANCED);
        EXPECT_EQ(upPanel.AnchoredPosition().y, 359);
        EXPECT_FALSE(upPanel_up.Active());
    });
}

TEST(Dashboard, SplitsProductionAndSurvivesEmissionWithoutDelivery)
{
    PlayWithController([](Player& player) {
        // The generator runs with nothing delivered to the tower. Emission per delivered MWh would
        // then divide by zero, and the text has to read 0.00.
        Build({23, 23}, CELL_TYPE_GENERATOR, GENERATOR_MAX_TANK_START);
        Build({25, 23}, CELL_TYPE_DISTRIBUTION, 0);
        Connect({23, 23}, {25, 23});
        OpenDashboard(player);
        EXPECT_EQ(upPanel_up_desc_co2prodreq_co2prod.GetText(), "0.00kg CO2/MWh");

        // Stands directly beside the distribution building, so it needs no wire.
        Build({26, 23}, CELL_TYPE_CAPACITOR, 0);
        Build({25, 27}, CELL_TYPE_COAL1);
        Connect({25, 27}, TOWER);
        player.Wait(2);
        EXPECT_EQ(upPanel_up_prod_tower_base.GetText(), "10.00MW");
        EXPECT_EQ(upPanel_up_prod_tower_loss.GetText(), "-0.50%");
        EXPECT_EQ(upPanel_up_prod_capacitor_dest.GetText(), "3.98MW");
        // The tower gets 10 MW less 0.5 %, which is 9,950 kW, and the capacitor 3,980 kW. Of the
        // 13,930 kW in total the tower's share is about 71.4 %, and the second bar fills the rest
        // up to 100.
        EXPECT_NEAR(upPanel_up_prod_bar.Value(), 100 * 9950 / 13930.0, 0.1);
        EXPECT_EQ(upPanel_up_prod_bar_slider.Value(), 100);
    });
}

TEST(Dashboard, SweepsToALeapAndOffersTheLevelUp)
{
    PlayWithController([](Player& player) {
        OpenDashboard(player);
        lvlup_soldEnergyWh = 160'000'000; // 4 % of the day's demand
        // A step this small appears at once, and the trigger stays at 0 because no sweep is
        // started.
        BuildUpPanel();
        EXPECT_EQ(trigger_upPanelSoldEnergyAnimation, 0);
        EXPECT_EQ(upPanel_up_lvlup_dailyprod_power.GetText(), "160.00MWh");

        // The whole daily goal in one leap. This time the bar sweeps: it is still under way after
        // four seconds and has arrived after eight.
        lvlup_soldEnergyWh = 3'960'000'000;
        lvlup_startup = 0;
        player.Wait(4);
        EXPECT_GT(upPanel_up_lvlup_dailyprod.Value(), 20);
        EXPECT_LT(upPanel_up_lvlup_dailyprod.Value(), 80);
        player.Wait(4);
        EXPECT_EQ(upPanel_up_lvlup_dailyprod.Value(), 100);

        // The button may not be showing at this very moment, so it gets one more second before the
        // tap.
        if (!upPanel_up_lvlup_lvlup_button.Active())
            player.Wait(1);
        player.Tap(upPanel_up_lvlup_lvlup_button.Path());
        EXPECT_EQ(playerLvl, 2);
    });
}

TEST(Dashboard, NeverFreezesItsBars)
{
    PlayWithController([](Player& player) {
        // A period that closed during the time away leaves the counters below where the sweep would start.
        lvlup_soldEnergyWh_BeforeCalculate = 3'000'000'000;
        // Far below the 3,000,000,000 that the sweep would count up from, so the panel must show
        // the smaller value instead of waiting to reach it.
        lvlup_soldEnergyWh = 1'000'000;
        OpenDashboard(player);
        EXPECT_EQ(upPanel_up_lvlup_dailyprod_power.GetText(), "1.00MWh");

        // A negative trigger must not hold the display back either: the rebuild has to show the
        // new amount at once.
        trigger_upPanelSoldEnergyAnimation = -2;
        lvlup_soldEnergyWh = 2'000'000;
        BuildUpPanel();
        EXPECT_EQ(upPanel_up_lvlup_dailyprod_power.GetText(), "2.00MWh");
    });
}

TEST(Dashboard, ShowsTooMuchCO2AsAGapBetweenItsBars)
{
    PlayWithController([](Player& player) {
        OpenDashboard(player);
        lvlup_soldEnergyWh = 100'000'000;
        // 300,000 kg over 100 MWh is 3,000 kg per MWh, above the limit of 1,980 that a new game
        // shows.
        lvlup_co2 = 300'000;
        // The flag chooses between two views, the rate with its warning and the plain total. It is
        // set by hand and followed by a direct rebuild, so the timer cannot flip it in between.
        GlobalTimer_evenframe = false;
        BuildUpPanel();
        EXPECT_EQ(upPanel_up_lvlup_co2prod_co2prod.GetText(), "3 000kg CO2/MWh <color=magenta>>!</color>");
        EXPECT_EQ(upPanel_up_lvlup_co2prod.Value(), upPanel_up_lvlup_dailyprod.Value());
        // 100 MWh is 2.525 % of the 3.96 GWh goal. Scaled by 3,000 / 1,980 that gives 3.826, and
        // the stretch between the two bars is the gap.
        EXPECT_NEAR(upPanel_up_lvlup_co2prodvar.Value(), 3.826, 0.001);

        GlobalTimer_evenframe = true;
        BuildUpPanel();
        EXPECT_EQ(upPanel_up_lvlup_co2prod_co2prod.GetText(), "300.00t CO2");
        EXPECT_EQ(upPanel_up_lvlup_co2prodvar.Value(), 0);
    });
}

TEST(Controller, ParksItsSecondsWhileOff)
{
    PlayWithController([](Player& player) {
        globalController = 5000;
        player.Do("tap upPanel/partController/off");
        // Switching off moves the remaining seconds into globalControllerOff and leaves
        // globalController at 0. They do not run down while parked, so switching on must return
        // this same number.
        const int parked = globalControllerOff;
        player.Wait(5);
        EXPECT_NEAR(parked, 5000, 1);
        EXPECT_EQ(globalController, 0);

        tutorial_status = TUTORIAL_CONNECT_GRID;
        buttonScript::PowerGridOff();
        EXPECT_EQ(globalController, 0) << "the tutorial keeps it off";
        // Lifts the block, so that the next call can switch the controller on again.
        tutorial_status = tutorial_completed;
        globalControllerLoad = 0;
        buttonScript::PowerGridOff();
        EXPECT_EQ(globalController, parked);
        EXPECT_TRUE(controllerMaxSecond.Active());

        // 21:00 plus the two-hour offset plus 3,600 seconds is 24:00, which has to wrap to
        // 00:00:00.
        HOUR = 21, MINUTE = 0, SECOND = 0, utc_offset_hour = 2, globalController = 3600;
        UpdateControllerTextRemainingTime();
        EXPECT_EQ(controllerCountdownText.GetText(), "00:00:00");
    });
}

TEST(Daylight, TintsBoughtGroundByTheSettingAndTheHour)
{
    PlayWithController([](Player&) {
        struct Case {
            int setting, hour, minute;
            float brightness;
        };
        // Region 0 has not been bought. Its colour is taken before the loop and must survive all
        // the tinting.
        const Color unbought = Regions_go[0].GetColor();
        utc_offset_hour = 2;
        SECOND = 0;
        // Setting 1 is dark even at noon, and setting 2 follows the hour: 0.2 at night, 0.95 at
        // 5:30, full at noon and 0.45 at 19:30. Settings 3 and 4 are bright even at hours when
        // setting 2 would be dim.
        for (const Case& c : {Case{1, 12, 0, 0.2f}, Case{2, 2, 0, 0.2f}, Case{2, 5, 30, 0.95f}, Case{2, 12, 0, 1},
                              Case{2, 19, 30, 0.45f}, Case{2, 23, 59, 0.2f}, Case{3, 4, 30, 1}, Case{4, 0, 0, 1}}) {
            sunlight = c.setting, HOUR = c.hour, MINUTE = c.minute;
            SetDarkness();
            EXPECT_NEAR(Regions_go[12].GetColor().g, c.brightness, 1e-6) << c.setting << " at " << c.hour;
        }
        EXPECT_EQ(Regions_go[0].GetColor(), unbought);
    });
}
