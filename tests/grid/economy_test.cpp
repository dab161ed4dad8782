/*
 * Tests the running economy second by second: sales, storage, cash, the global timer and the close
 * of a day. Most tests draw a small grid, let Simulate pass an exact number of seconds and compare
 * the shared counters with whole numbers, so the rounding in each second matters. Others move the
 * clock themselves or wait through the Player, to see what the timer makes of stalls, autosaves
 * and midnight.
 */
#include "grid_game.h"

#include "grid/cell_sprites.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "grid/economy/storage_sale.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "grid/timer/second_timer.h"
#include "help/sectors/sector_overview.h"
#include "notify/maintenance/modules.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "pages/top_panel/controller_switch.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/clocks.h"
#include "ui/navigation/pages.h"
#include "ui/objects/top_panel_frame_objects.h"

using namespace theGame;
using namespace test;

TEST(NewGame, RunsOnItsTwoCranksUntilTheyStop)
{
    Play([](Player& player) {
        EXPECT_EQ(Cell(28, 29).c_watt, 11940);
        player.Wait(80);
        EXPECT_EQ(Cell(28, 29).c_watt, 0);
        // The cell gains 331 a second at 11940 kW, so 24494 is 74 such seconds; for the rest of
        // the 80 the cranks stood still.
        EXPECT_EQ(Cell(28, 29).c_var, 24494);
        EXPECT_EQ(lvlup_nextDayHour, 13);
        EXPECT_EQ(varlist::textCash.GetText(), "¢50 ");
        player.Expect("subTextRight", "Genhill");
    });
}

TEST(Sales, FollowTheLinePowerSecondBySecond)
{
    PlayOnEmptyGrid([](Player&) {
        Draw({25, 27}, {"1>T"});
        Simulate(8);
        EXPECT_EQ(playerCash, 2u);
        // A change of nothing clears the income until the next second writes it again.
        AddPowerLinePower(0);
        EXPECT_EQ(varlist::textCashAdd.GetText(), "+¢0/h");
        Simulate(52);
        EXPECT_EQ(playerCash, 22u);
        // The plant's 9950 kW give 2763 whole watt-hours a second, and 60 of those make 165,780.
        // The CO2 grows by 5 a second in the same way.
        EXPECT_EQ(lvlup_soldEnergyWh, 165780u);
        EXPECT_EQ(lvlup_co2, 300u);
        // 1350 an hour are 22.5 a minute, of which the cash above shows the whole 22.
        EXPECT_EQ(varlist::textCashAdd.GetText(), "+¢1.35k/h");

        buttonScript::PowerGridOff();
        Simulate(60);
        // A minute with the grid off adds neither cash nor CO2.
        EXPECT_EQ(playerCash, 22u);
        EXPECT_EQ(lvlup_co2, 300u);
        EXPECT_EQ(varlist::textCashAdd.GetText(), "+¢0/h");
        EXPECT_EQ(Cell_go(25, 27).GetColor(), colors::GREY);
    });
}

TEST(Sales, WornModulesCutTheEnergyCountedTwiceAndTheCashOnce)
{
    PlayOnEmptyGrid([](Player&) {
        Draw({25, 27}, {"1>T"});
        // The cap cuts the share that is sold and, for the level, the rate at which it is counted.
        struct Case {
            int brokenModules;
            std::uint64_t wattHours;
            const char* income;
        };
        // Three broken modules leave a cap of 0.8: the income falls to 1080, but the energy by 0.8
        // twice, from 2763 to 1768. Fifteen leave 0.1, so 135 and 27. The last case repeats the
        // first to show that the repair restores everything.
        for (const auto [broken, wattHours, income] : {Case{0, 2763, "+¢1.35k/h"}, Case{3, 1768, "+¢1.08k/h"},
                                                       Case{15, 27, "+¢135/h"}, Case{0, 2763, "+¢1.35k/h"}}) {
            std::fill_n(maintenance_ModuleHealth.begin(), broken, 0);
            // Cleared for each case, so the figure below is that of a single second.
            lvlup_soldEnergyWh = 0;
            Simulate(1);
            EXPECT_EQ(lvlup_soldEnergyWh, wattHours) << broken << " broken, after a repair";
            EXPECT_EQ(varlist::textCashAdd.GetText(), income) << broken;
            maintenanceScript::RepairAllModules();
        }
    });
}

TEST(Storage, TowerBatteriesShareTheSurplusAndBurnWhenItIsTooMuch)
{
    PlayOnEmptyGrid([](Player&) {
        Draw({25, 28}, {" b b", "G>T "});
        const int surplus = static_cast<int>(powerLinePowerKiloWatt - nowConsumption);
        EXPECT_EQ(UpdateTowerBatteries_each_power, surplus / 2);
        // The switch takes effect once the power is worked out again; until then the old share
        // would go on charging.
        batteryOff = true;
        UpdateTowerBatteriesPower();
        Simulate(5);
        EXPECT_EQ(Cell(26, 28).c_var, 0);

        batteryOff = false;
        Simulate(2);
        EXPECT_EQ(Cell(26, 28).c_type, CELL_TYPE_BATTERY_OVER);
        EXPECT_EQ(UpdateTowerBatteries_total_count, 0);
        RepairBattery(26, 28);
        // One of the two burnt batteries works again and has the whole surplus to itself.
        EXPECT_EQ(UpdateTowerBatteries_each_power, surplus);
    });
}

TEST(Storage, CarriesFractionsAndCountsWhatDoesNotFit)
{
    PlayOnEmptyGrid([](Player&) {
        Draw({23, 24}, {"1>b", "S>c"});
        Simulate(10);
        // 2763 Wh a second are 2.763 in the battery's unit of 1 kWh. Dropping the fraction each
        // time would give 20 after ten seconds instead of 27.
        EXPECT_EQ(Cell(25, 24).c_var, 27);
        EXPECT_EQ(Cell(25, 23).c_var, 3310);
        EXPECT_EQ(lvlup_lostEnergyWh, 0u);

        // The full battery loses the whole 2763 Wh. The capacitor has room for 31 of the 331 steps
        // it is offered, and the other 300, of 10 Wh each, are 3000 Wh.
        SetCellVar(25, 24, BATTERY_CAPACITY_WATT_HOURS, -1);
        SetCellVar(25, 23, CAPACITOR_CAPACITY_WATT_HOURS - 31, -1);
        Simulate(1);
        EXPECT_EQ(lvlup_lostEnergyWh, 2763u + 3000);
    });
}

TEST(Storage, ChargeFromBeforeTheLastCheckIsPaidButDoesNotCountTowardsTheLevel)
{
    Device device;
    device.Run([](Player&) {
        StartEmptyGrid();
        Build({23, 24}, CELL_TYPE_CAPACITOR, 30000);
        // Notes the 30,000 already stored as belonging to the time before the check. The move that
        // follows shows that the note goes with the cell, and the second run that it is saved.
        glitchfix_storageenergylvlup::DoAction();
        MoveCell(23, 24, 24, 24);
        SetCellVar(24, 24, 90000, -1);
    });
    device.Run([](Player&) {
        CollectAllEnergyFromCapacitor(24, 24, CELL_TYPE_CAPACITOR, false);
        EXPECT_EQ(playerCash, 90u);
        // All 90,000 steps of 10 Wh count here, but for the level just the 60,000 added since the
        // check.
        EXPECT_EQ(lvlup_ALLsoldEnergyWh, 900000u);
        EXPECT_EQ(lvlup_soldEnergyWh, 600000u);
        EXPECT_EQ(Cell(24, 24).c_var, 0);
    });
}

TEST(Cash, IsNeverOverdrawn)
{
    Play([](Player&) {
        // A new game has 50, so 51 is one too many: nothing is taken, and the log names both
        // amounts.
        SubtractPlayerCash(51, false);
        EXPECT_EQ(playerCash, 50u);
        EXPECT_NE(ErrorLog().find("0xF7:AA:51:50"), std::string::npos);
    });
}

TEST(Timer, LosesNoSecondToAStall)
{
    PlayOnEmptyGrid([](Player& player) {
        player.Wait(3);
        GlobalTimer();
        // Clears what is left of a second, so the sums below start from nothing.
        GlobalTimer_lasttimeStart = 0;
        const int before = globalController;
        clocks::Advance(3.7);
        GlobalTimer();
        EXPECT_EQ(before - globalController, 3);
        // The 0.7 left over from 3.7 must be carried: with 1.4 it makes 2.1, so two more seconds
        // count and the total is 5.
        clocks::Advance(1.4);
        GlobalTimer();
        EXPECT_EQ(before - globalController, 5);
    });
}

TEST(Timer, PutsTheAutosaveOffWhileThePlayerIsDeleting)
{
    PlayOnEmptyGrid([](Player& player) {
        player.Wait(5);
        const double firstSave = timeSinceLastSaveAll;
        buttonScript::SetPage(PAGE_DELETE);
        player.Wait(120);
        buttonScript::SetPage(PAGE_MAIN);
        // The wait for the next save begins anew when the delete page is left: after 110 seconds
        // nothing is saved yet, after 120 it is.
        player.Wait(110);
        EXPECT_EQ(timeSinceLastSaveAll, firstSave);
        player.Wait(10);
        EXPECT_GT(timeSinceLastSaveAll, firstSave);
    });
}

TEST(Timer, ADaySumWithoutCountedSecondsIsKeptButBreaksTheStreak)
{
    test::Play([](Player& player) {
        player.Wait(6);
        notifyScript::StartQuest(notifyScript::NOTIFY_QUEST_DAILY_047_01);
        notifyScript::IncreaseElementVarByType(notifyScript::NOTIFY_QUEST_DAILY_047_01, 2);
        const int day = gameDay;
        day_supply_procent = PREMIUM_SUPPLY_MAX;
        // No second was counted for this day, so the sum gives no average. It still goes into the
        // history, but the quest falls from 2 to 0.
        day_supply_counter = 0;
        NextDay();
        EXPECT_EQ(Prefs_GetUlong(DayHistoryKey(svp_d, day)), PREMIUM_SUPPLY_MAX);
        EXPECT_EQ(notifyScript::GetElementVarByType(notifyScript::NOTIFY_QUEST_DAILY_047_01), 0);

        notifyScript::IncreaseElementVarByType(notifyScript::NOTIFY_QUEST_DAILY_047_01, 1);
        day_supply_procent = PREMIUM_SUPPLY_MAX;
        // With a full day of seconds the same sum counts, and the quest goes from 1 to 2.
        day_supply_counter = base::SECONDS_PER_DAY;
        NextDay();
        EXPECT_EQ(notifyScript::GetElementVarByType(notifyScript::NOTIFY_QUEST_DAILY_047_01), 2);
    });
}

TEST(Timer, ClosesTheDayAtMidnight)
{
    Device device;
    device.options.wallMilliseconds = Options::Moment("2025-03-02T23:59:50Z");
    device.Run([](Player& player) {
        StartEmptyGrid();
        Draw({25, 27}, {"N>T"});
        // The plant comes ten seconds before midnight, so the day up to then is credited with full
        // supply to let it reach the premium.
        day_supply_procent = day_supply_counter * FULL_SUPPLY_SECOND;
        player.Wait(12);
        // Twelve seconds take the clock past midnight, from Sunday, 2 March, to Monday.
        EXPECT_EQ(varlist::textDay.GetText(), "00:00, Day 2, MON");
        EXPECT_GE(Prefs_GetUlong("0_301"), PREMIUM_SUPPLY_REQ);
        EXPECT_EQ(PrefsCache::GetInt("0_361"), 1);
        EXPECT_GE(playerCoins, PREMIUM_SUPPLY_POINTS);
        EXPECT_EQ(ErrorLog(), "");
    });
}
