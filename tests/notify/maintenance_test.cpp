/*
 * Checks how modules wear, how repair teams restore them and what the maintenance drawer shows of
 * it. Health and remaining repair seconds are global arrays indexed by module; GlobalCounters
 * moves both on by a number of seconds, so most tests call it directly instead of waiting. The
 * drawer tests press the real buttons and compare their texts, icons and colours with those
 * arrays. Saved values are checked by a second run or by loading damaged text.
 */
#include "fixture.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "notify/maintenance/maintenance_objects.h"
#include "notify/maintenance/maintenance_save.h"
#include "notify/maintenance/module_panel.h"
#include "notify/maintenance/production_cap.h"
#include "notify/quests/quests.h"
#include "notify/saved_ints.h"
#include "persistence/prefs_cache.h"

using namespace maintenanceScript;
using namespace notifyScript;
using namespace theGame;
using namespace varlist;
using namespace test;

namespace {

/// Its repair takes 600 seconds and gains 48,000.
constexpr int LOW_VOLTAGE = 9;

void OpenMaintenance(Player& player)
{
    // The same call also folds an open drawer away, so the drawer has to be closed here.
    buttonScript::ExpandMaintenance();
    player.Wait(1);
}

} // namespace

TEST(Maintenance, WearsOnlyWhileTheGridSells)
{
    PlayFreely([](Player&) {
        EXPECT_EQ(maintenance_ModuleHealth[0], 918'000);
        EXPECT_EQ(maintenance_ModuleHealth[1], MODULE_MAX_HEALTH);

        struct Case {
            int controller, parked, slowWear, wearSwitch, loss;
        };
        // Health is put back to 100'000 for each case. No controller, controllers that are all
        // parked (9 of 9) or a switch at 0 give no wear.
        for (const Case c : {Case{9, 0, 0, 2, 10}, Case{9, 0, 9, 1, 5}, Case{0, 0, 0, 1, 0}, Case{9, 9, 0, 1, 0},
                             Case{9, 0, 0, 0, 0}}) {
            globalController = c.controller;
            globalControllerOff = c.parked;
            sv20ints[SV20INTS_MANAGER_SLOWMODULES] = c.slowWear;
            sv20ints[SV20INTS_MANAGER_DISABLEMODULES] = c.wearSwitch;
            maintenance_ModuleHealth[0] = 100'000;
            maintenanceScript::GlobalCounters(1);
            EXPECT_EQ(maintenance_ModuleHealth[0], 100'000 - c.loss);
        }

        sv20ints[SV20INTS_MANAGER_DISABLEMODULES] = 1;
        maintenanceScript::GlobalCounters(3600, true, 2.5f);
        // 27'000 are lost in 3600 seconds, which is 7.5 a second at the factor of 2.5.
        EXPECT_EQ(maintenance_ModuleHealth[0], 73'000);
        // Over so many seconds, even two points a second would pass the range of a 32-bit int. The
        // health has to stop at 0, neither negative nor wrapped round.
        maintenanceScript::GlobalCounters(2'000'000'000, true);
        EXPECT_EQ(maintenance_ModuleHealth[0], 0);
    });
}

TEST(Maintenance, TeamsStackAndOnlyBusyOnesLoseTheirGain)
{
    PlayFreely([](Player&) {
        maintenance_ModuleHealth[LOW_VOLTAGE] = 0;
        SendRepairTeam(LOW_VOLTAGE);
        SendRepairTeam(LOW_VOLTAGE);
        // Two of 12 teams are away. Together they have 1200 seconds of work, but the time reported
        // is only that until the next one is done.
        EXPECT_EQ(GetFreeEmployeesCount(), 10);
        EXPECT_EQ(GetModuleRepairRemainingTime(LOW_VOLTAGE), 600);
        maintenanceScript::GlobalCounters(600, false);
        EXPECT_EQ(GetFreeEmployeesCount(), 11);
        // The finished team's 48'000 stays; calling back takes away only what the busy team would
        // gain. After that nobody is left to call back, so the second call returns false.
        EXPECT_TRUE(CancelRepair(LOW_VOLTAGE));
        EXPECT_EQ(maintenance_ModuleHealth[LOW_VOLTAGE], 48'000);
        EXPECT_FALSE(CancelRepair(LOW_VOLTAGE));

        maintenance_ModuleHealth[LOW_VOLTAGE] = MODULE_MAX_HEALTH;
        SendRepairTeam(LOW_VOLTAGE);
        maintenanceScript::GlobalCounters(600, false);
        EXPECT_GT(maintenance_ModuleHealth[LOW_VOLTAGE], MODULE_MAX_HEALTH);
        // The surplus over the maximum outlasts the repair itself and is cut off by the next
        // count.
        maintenanceScript::GlobalCounters(1, false);
        EXPECT_EQ(maintenance_ModuleHealth[LOW_VOLTAGE], MODULE_MAX_HEALTH);
    });
}

TEST(Maintenance, UnattendedWornModulesCapProductionAndWarn)
{
    PlayFreely([](Player&) {
        maintenance_ModuleHealth[0] = 216'000;
        // 216'000 still counts as worn, one point more does not, and module 2 is left out because
        // a repair is running. So one module of 15 is worn: 14 / 15, shown as 93%.
        maintenance_ModuleHealth[1] = 216'001;
        maintenance_ModuleHealth[2] = 0;
        maintenance_ModuleRepair[2] = 100;
        // Holds the warning back, so that the row about the time away comes before it.
        DeferThresholdNotify();
        CalculateMultiplierThreshold();
        EXPECT_DOUBLE_EQ(globalMultiplierThreshold, 14.0 / 15);
        AddElement(NOTIFY_CONTROLLER_WAS_OFF, "away", "");
        SendDeferredThresholdNotify();
        EXPECT_EQ(AllTypes(), (Types{NOTIFY_CONTROLLER_WAS_OFF, NOTIFY_MULTIPLIER_THRESHOLD_WARNING}));
        EXPECT_NE(addElement_Queue.back().descText.find("93%"), std::string::npos);

        // Module 2 is still under repair, so 14 modules count. 1 / 15 would be 0.067, and the
        // lower limit of 0.1 applies. The further fall adds no second warning.
        maintenance_ModuleHealth.fill(0);
        CalculateMultiplierThreshold();
        EXPECT_DOUBLE_EQ(globalMultiplierThreshold, 0.1);
        EXPECT_EQ(AllTypes().size(), 2u);
    });
}

TEST(Maintenance, RepairsGoOnWhileTheGameIsClosed)
{
    Device device;
    device.Run([](Player& player) {
        SkipTutorial(player);
        maintenance_ModuleHealth[1] = 1000;
        SendRepairTeam(1);
        sv20ints[19] = -7;
    });
    device.PassTime(800);
    device.Run([](Player&) {
        // 1000 + 384'000: the gain is already credited in full, although about 4000 seconds of the
        // repair remain after the 800 that passed.
        EXPECT_EQ(maintenance_ModuleHealth[1], 385'000);
        EXPECT_NEAR(maintenance_ModuleRepair[1], 4000, 2);
        EXPECT_EQ(sv20ints[19], -7);
    });
}

TEST(Maintenance, DamagedSavedNumbersKeepWhatCanBeRead)
{
    Play([](Player&) {
        RepairAllModules();
        SaveSpecialSave();
        EXPECT_EQ(PrefsCache::GetString("0_79").substr(0, 10), "\"@qu \"@qu ");

        sv20ints.fill(1);
        // Three numbers are fewer than the array holds, so the text is refused as a whole and the
        // old values stay.
        PrefsCache::SetString("0_81", "5 5 5");
        SaveSpecialLoad();
        EXPECT_EQ(sv20ints[0], 1);

        // Reading stops at the x: entry 0 is taken, but entry 2 keeps its 1 although a 5 stands in
        // its place.
        PrefsCache::SetString("0_81", "5 x 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5");
        SaveSpecialLoad();
        EXPECT_EQ(sv20ints[0], 5);
        EXPECT_EQ(sv20ints[2], 1);
    });
}

TEST(MaintenanceDrawer, AButtonGetsItsIconBackWhenTheRepairEndsUnseen)
{
    PlayFreely([](Player& player) {
        const scene::Object button = upPanel_maintenance_module_button[LOW_VOLTAGE];
        StartQuest(NOTIFY_QUEST_046_REPAIR_MODULE);
        OpenMaintenance(player);
        Tap(player, button);
        Tap(player, upPanel_maintenance_moduleinfo_button);
        Tap(player, upPanel_maintenance_moduleinfo_button);
        EXPECT_EQ(button.Find("Text").GetText(), "2");
        EXPECT_FALSE(button.Find("Image").Active());
        EXPECT_EQ(AllTypes(), Types{NOTIFY_QUEST_REWARD});

        buttonScript::ExpandMaintenance();
        // Two teams need 1200 seconds, so both finish during the pause, while the drawer is folded
        // away.
        player.Pause(1300);
        player.Wait(6);
        OpenMaintenance(player);
        EXPECT_EQ(button.Find("Text").GetText(), "");
        EXPECT_TRUE(button.Find("Image").Active());
        EXPECT_FALSE(upPanel_maintenance_clearBackground.Active());
    });
}

TEST(MaintenanceDrawer, AReleasedTeamLeavesTheCountOneSecondLater)
{
    PlayFreely([](Player& player) {
        const scene::Object button = upPanel_maintenance_module_button[LOW_VOLTAGE];
        const scene::Object count = button.Find("Text");
        OpenMaintenance(player);
        Tap(player, button);
        Tap(player, upPanel_maintenance_moduleinfo_button);
        Tap(player, upPanel_maintenance_moduleinfo_button);
        ASSERT_EQ(count.GetText(), "2");

        // The frames stand still here: one second of the repair timers, then a recolouring of the drawer.
        const auto second = [] {
            GlobalCounters(1, false);
            UpdateModulesColors(false);
        };
        // At 600 seconds a team, 601 still count as two teams and 600 as one.
        maintenance_ModuleRepair[LOW_VOLTAGE] = 601;
        second();
        EXPECT_EQ(GetCurrentRepairEmployeesCount(LOW_VOLTAGE), 1);
        EXPECT_EQ(count.GetText(), "2") << "the button learns of it in the next second";
        EXPECT_EQ(button.GetColor(), (Color{0.45f, 0.45f, 0.45f}));
        second();
        EXPECT_EQ(count.GetText(), "1");
        EXPECT_EQ(button.GetColor(), (Color{0.5f, 0.5f, 0.5f}));

        // A new team shows at once, and so does a release when everything is redrawn after a pause.
        Tap(player, upPanel_maintenance_moduleinfo_button);
        EXPECT_EQ(count.GetText(), "2");
        maintenance_ModuleRepair[LOW_VOLTAGE] = 601;
        GlobalCounters(1, false);
        UpdateModulesColors(true);
        EXPECT_EQ(count.GetText(), "1");

        // The last team's end, and calling the teams back, give the icon back at once.
        maintenance_ModuleRepair[LOW_VOLTAGE] = 1;
        second();
        EXPECT_EQ(count.GetText(), "");
        EXPECT_TRUE(button.Find("Image").Active());
        Tap(player, upPanel_maintenance_moduleinfo_button);
        Tap(player, upPanel_maintenance_button_clear);
        EXPECT_EQ(count.GetText(), "");
        EXPECT_TRUE(button.Find("Image").Active());
    });
}

TEST(MaintenanceDrawer, PointsBuyATeamAndARepairOfEverything)
{
    PlayFreely([](Player& player) {
        playerCoins = 9;
        std::fill_n(maintenance_ModuleHealth.begin(), 7, 432'000);
        // Sends teams until none is free, when the call returns false.
        while (SendRepairTeam(14)) {
        }
        OpenMaintenance(player);
        EXPECT_FALSE(upPanel_maintenance_button_premiumrepair.Active());
        Tap(player, upPanel_maintenance_module_button[0]);
        Tap(player, upPanel_maintenance_moduleinfo_button, 0);
        EXPECT_FALSE(IsUnderRepair(0));
        EXPECT_TRUE(upPanel_maintenance_employee_Text.GetText().starts_with("<color=red>0</color>"));

        Tap(player, upPanel_maintenance_employee_button_add);
        player.Tap("critical/button_left");
        EXPECT_EQ(GetFreeEmployeesCount(), 1);

        // Seven modules at 432'000 did not bring up the button that repairs everything; the eighth
        // does.
        maintenance_ModuleHealth[7] = 432'000;
        player.Wait(1.5);
        Tap(player, upPanel_maintenance_button_premiumrepair);
        player.Tap("critical/button_left");
        // The 12 teams and the bought one are all back, including those sent to module 14.
        EXPECT_EQ(GetFreeEmployeesCount(), 13);
        EXPECT_EQ(maintenance_ModuleHealth[0], MODULE_MAX_HEALTH);
        EXPECT_EQ(playerCoins, 0);
    });
}
