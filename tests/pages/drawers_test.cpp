/*
 * Exercises the top panel's drawers, the capacitor page, the storage totals and the rewards in a
 * simulated game. Each test body runs through PlayWithController, which clears the grid first,
 * then mixes taps with direct writes to the game's global state. Results are read back from scene
 * objects, from the same globals and, for the rewards, from a second run on the same device.
 */
#include "game/input/camera.h"
#include "grid/power/storage.h"
#include "pages/drawers/capacitor_manager.h"
#include "pages/drawers/capacitor_manager_objects.h"
#include "pages/drawers/rewards.h"
#include "pages/fixture.h"
#include "pages/storage_figures.h"
#include "pages/store/store_objects.h"
#include "persistence/prefs_cache.h"
#include "platform/scene/widgets.h"

using namespace test;
using namespace theGame;

TEST(Drawers, OpeningOneClosesTheOther)
{
    PlayWithController([](Player& player) {
        const scene::Object store = varlist::upPanel_manager;
        // Read before the first tap, because both later position checks are relative to the closed
        // drawer.
        const float closedX = store.Position().x;
        TapAndSettle(player, "upPanel/button_manager");
        EXPECT_FLOAT_EQ(store.Position().x, closedX + 3.618f);
        EXPECT_NEAR(store.Group().alpha, 1, 1e-5);
        player.Do("hidden upPanel/button_manager");

        TapAndSettle(player, "upPanel/button_rew");
        player.Do("expect upPanel/partREW");
        player.Do("expect upPanel/button_manager");
        EXPECT_FALSE(store.Active());
        EXPECT_FLOAT_EQ(store.Position().x, closedX);

        player.Do("back");
        player.Wait(1);
        player.Do("hidden upPanel/partREW");

        // A second tap on the spot that opened the store closes it, and reaches no building behind it.
        TapAndSettle(player, "upPanel/button_manager");
        // The button is hidden while the store is open, as checked above, so the closing tap has
        // to go by screen position instead of by name.
        TapAndSettle(player, "@-274,473");
        player.Do("hidden upPanel/partManager");
    });
}

TEST(CapacitorManager, JumpsToTheCapacitorThatMattersMost)
{
    PlayWithController([](Player& player) {
        constexpr Place FIRST{23, 23};
        constexpr Place SECOND{23, 25};
        // Rebuilds the page before reading it, so each expectation sees the cell values written
        // just above it. The second half of the pair is the place the jump button leads to, and an
        // empty Place stands for no target.
        const auto timeAndTarget = [] {
            BuildManagerCapacitorPage();
            return std::pair(varlist::upPanel_manager_capacitor_capacitor_text.GetText(),
                             ConvertIDToCell(managercapacitor_button1_id));
        };
        using Shown = std::pair<std::string, Place>;
        Build(FIRST, CELL_TYPE_CAPACITOR, 0);
        Build(SECOND, CELL_TYPE_CAPACITOR, 0);
        Cell(FIRST).c_watt = 20;
        EXPECT_EQ(timeAndTarget(), Shown("<color=grey>-:-:-</color>", {}));

        Cell(SECOND).c_var = 1000;
        EXPECT_EQ(timeAndTarget(), Shown("-:-:-", SECOND));

        // The slow fill would take longer than the clock can show, so the text stops at 99:59:59.
        Cell(FIRST).c_watt = 36;
        EXPECT_EQ(timeAndTarget(), Shown("99:59:59", FIRST));

        // Only FIRST has power here, yet the nearly full SECOND becomes the target.
        Cell(FIRST).c_watt = 36'000;
        Cell(SECOND).c_var = 720'000;
        EXPECT_EQ(timeAndTarget(), Shown("00:15:01", SECOND));

        Cell(FIRST).c_watt = 0;
        Cell(SECOND).c_var = CAPACITOR_CAPACITY_WATT_HOURS;
        EXPECT_EQ(timeAndTarget(), Shown("<color=red>00:00:00</color>", SECOND));
        // Two capacitors stand on the board but the first number is 1, because the full one is
        // left out. Two that are not full give 2, as the next test shows.
        EXPECT_EQ(varlist::upPanel_manager_capacitor_text.GetText(), "1\n0");

        TapAndSettle(player, "upPanel/button_advcapacit");
        TapAndSettle(player, varlist::upPanel_manager_capacitor_capacitor.Path());
        EXPECT_EQ(GetCameraPlace(), SECOND);
        EXPECT_EQ(Cell(SECOND).c_var, CAPACITOR_CAPACITY_WATT_HOURS) << "a jump sells nothing";
    });
}

TEST(CapacitorManager, CountsWhatIsPlacedButNotYetPaidAndTheStoreDoesNot)
{
    PlayWithController([](Player&) {
        Build({23, 23}, CELL_TYPE_CAPACITOR, 0);
        buttonScript::SetPage(PAGE_MAIN);
        buttonScript::SelectBuyCell(CELL_TYPE_CAPACITOR, false);
        OnClickCell(23, 25);
        // These are assertions because the counts below would prove nothing if the click had not
        // placed an unpaid capacitor.
        ASSERT_EQ(Cell(23, 25).c_type, CELL_TYPE_CAPACITOR);
        ASSERT_EQ(Cell(23, 25).c_systemmark, 0) << "placed, not paid";

        BuildManagerCapacitorPage();
        EXPECT_EQ(varlist::upPanel_manager_capacitor_text.GetText(), "2\n0");
        // The page shows two, while the Paid count leaves out the one whose c_systemmark is still
        // 0.
        EXPECT_EQ(pages::SummariseStorage(CELL_TYPE_CAPACITOR, pages::Counted::Paid).count, 1);
    });
}

TEST(StorageSummary, AddsUpMoreThanThirtyTwoBitsHold)
{
    PlayWithController([](Player& player) {
        CAPACITOR_CAPACITY_WATT_HOURS = 73'000'000;
        // Fifty full cells of 73,000,000 add up to 3,650,000,000, past the signed 32-bit maximum
        // of 2,147,483,647. The mark of 1 makes them count as paid.
        for (int x = 1; x <= 50; ++x)
            Cell(x, 1) = {.c_type = CELL_TYPE_CAPACITOR, .c_systemmark = 1, .c_var = 73'000'000};
        const pages::StorageSummary summary = pages::SummariseStorage(CELL_TYPE_CAPACITOR, pages::Counted::Paid);
        EXPECT_GE(summary.charge, 3'650'000'000);
        EXPECT_GE(summary.PercentFull(), 98);
        player.Kill();
    });
}

TEST(Rewards, PayOnceAndReturnAtMidnightUtc)
{
    Device device;
    // Two minutes before midnight UTC. With the zone offset of 7200 seconds it is already 01:58 on
    // the next local day, so a reward that went by local time would not show the countdown
    // expected below.
    device.options.wallMilliseconds = Options::Moment("2026-03-10T23:58:00Z");
    device.options.zoneOffset = 7200;
    PlayWithController(device, [](Player& player) {
        const std::string button = "upPanel/partREW/Panel/button_";
        playerCash = 0;
        playerCoins = 0;
        TapAndSettle(player, "upPanel/button_rew");
        player.Do("expect " + button + "0/Text + ¢300");
        player.Tap(button + "0");
        // The second tap must pay nothing, so the cash stays at 300.
        player.Tap(button + "0");
        EXPECT_EQ(playerCash, 300u);
        player.Do("expect " + button + "1/Text 00:01:");

        // Carries the clock past midnight UTC, which opens the next reward. It adds 24,900 to the
        // 300 already held, giving 25,200.
        player.Wait(120);
        player.Do("expect " + button + "1/Text + ¢24.90k  + 2P");
        player.Tap(button + "1");
        EXPECT_EQ(playerCash, 25'200u);
        EXPECT_EQ(playerCoins, 2);

        // Seven above the goal, to show that claiming takes off just the goal and keeps the rest.
        // The payout is 5,000, from 25,200 to 30,200.
        rewardMinigame = REWARD_CASINO_GOAL + 7;
        player.Wait(1);
        player.Tap(button + "2");
        EXPECT_EQ(playerCash, 30'200u);
        EXPECT_EQ(rewardMinigame, 7);
    });
    // Starts the same device again, so these values must come from what the first run saved.
    device.Run([](Player&) {
        EXPECT_TRUE(rewardDaily);
        EXPECT_EQ(PrefsCache::GetString("0_75"), "0|0|1|1|1");
    });
}
