/*
 * Tests the manager store: what each item costs, when it is refused, what it changes and what
 * lasts through a restart. Purchases go either through pointer taps on an item's button or
 * straight to SelectManagerStore, mostly by way of Charge, which measures the points taken. The
 * tests first write the globals that decide whether an item is for sale, so the order of those
 * writes and the purchases matters.
 */
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/stations.h"
#include "notify/saved_ints.h"
#include "pages/drawers/drawers.h"
#include "pages/drawers/rewards.h"
#include "pages/fixture.h"
#include "pages/store/manager_store.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_objects.h"
#include "pages/store/store_state.h"
#include "pages/top_panel/controller_objects.h"
#include "persistence/prefs_cache.h"
#include "ui/messages/notice.h"

using namespace buttonScript;
using namespace test;
using namespace theGame;

namespace {

// Gives the path that a pointer tap needs. Charge, in contrast, calls the store directly and does
// not need the drawer to be open.
std::string BuyButton(int item)
{
    return varlist::upPanel_manager_field_button.at(item).Path();
}

/// The fixture has switched wear off, as if that had been bought.
void OfferNoWear()
{
    // With 2 here the item is still for sale. Buying it brings the value to 0, which the restart
    // test reads back.
    sv20ints[SV20INTS_MANAGER_DISABLEMODULES] = 2;
}

/// The points that a tap on an item takes from a rich player.
int Charge(int item)
{
    // Overwrites the balance on each call, so a result of 0 means a refusal. A caller's own
    // balance is lost, and 1000 less the price is left behind, which some tests rely on.
    playerCoins = 1000;
    SelectManagerStore(item);
    return 1000 - playerCoins;
}

} // namespace

TEST(ManagerStore, EveryItemCanBeBoughtByPointerAndOutlastsARestart)
{
    Device device;
    PlayWithController(device, [](Player& player) {
        // The wired plant earns money, without which the cash bonus would be refused.
        Build({25, 27}, CELL_TYPE_COAL1);
        Connect({25, 27}, TOWER);
        OfferNoWear();
        playerCoins = 500;
        // These three values keep their items for sale: the CO2 lies above the cut of 792,000, the
        // period restart is unused and the controller is far below its limit of 85,477 seconds.
        lvlup_co2 = 1'000'000;
        lvlup_startup = 0;
        globalController = 1000;
        TapAndSettle(player, "upPanel/button_manager");
        for (int item = 0; item < STORE_ITEM_COUNT; ++item) {
            // Read anew for each item, so that every price is checked by itself instead of only
            // the sum.
            const int before = playerCoins;
            player.Tap(BuyButton(item));
            EXPECT_EQ(before - playerCoins, ManagerStorePrice[item]) << item;
            DiscardNotice();
        }
        EXPECT_EQ(MWh_price, 150);
        EXPECT_GT(globalController, 86000);
        EXPECT_EQ(varlist::upPanel_manager_field_title[STORE_CAPACITOR].GetText(),
                  "+40% CAPACITOR <color=orange>12/734MWh</color>");
        EXPECT_EQ(varlist::upPanel_manager_field_title[STORE_BATTERY].GetText(),
                  "+38% BATTERY <color=orange>9/241kAh</color>");
        EXPECT_FALSE(varlist::upPanel_manager_field_button[STORE_NO_POWER_LOSS].Active());
    });
    device.Run([](Player&) {
        // Four hours are 14,400 seconds. The tolerance allows for the time that passes around the
        // restart.
        EXPECT_NEAR(managerStore_managerTimer, 14400, 20);
        EXPECT_NEAR(sv20ints[SV20INTS_MANAGER_SLOWMODULES], 14400, 20);
        EXPECT_TRUE(PrefsCache::GetString("0_78").find("|1|1|1|1|1|1|1|1|") != std::string::npos);
        EXPECT_EQ(sv20ints[SV20INTS_MANAGER_DISABLEMODULES], 0);
        EXPECT_EQ(rewardCasino, 1800);
        EXPECT_EQ(lvlup_startup, 1);
        EXPECT_EQ(STATION_MAX_AMPER, 8000);
        EXPECT_EQ(POWER_LOSS, 1);
    });
}

TEST(ManagerStore, ARefusalCostsNothing)
{
    PlayWithController([](Player&) {
        struct Case {
            StoreItem item;
            // A reference, so the loop can set a different global for each item, even through a
            // const Case.
            int& state;
            int refused;
            int accepted;
        };
        // The refused and accepted values differ by one in each row, which pins the exact limit. A
        // capacitor upgrade, for example, is refused at 13 and sold at 12. For the price bonus the
        // accepted value is the higher one.
        for (const Case& c :
             {Case{STORE_PRICE_BONUS, managerStore_1, 1, 2}, Case{STORE_CAPACITOR, managerStore_3, 13, 12},
              Case{STORE_BATTERY, managerStore_4, 11, 10}, Case{STORE_BATTERY_RELEASE, managerStore_5, 1, 0},
              Case{STORE_RESTART_PERIOD, lvlup_startup, 1, 0}, Case{STORE_NO_POWER_LOSS, managerStore_6, 1, 0},
              Case{STORE_STATION, managerStore_9, 7, 6}, Case{STORE_STORAGE, managerStore_10, 49, 48},
              Case{STORE_CONTROLLER, globalController, 85477, 85476}}) {
            // The refusal comes first because a purchase changes the state that it depends on.
            c.state = c.refused;
            EXPECT_EQ(Charge(c.item), 0) << c.item;
            EXPECT_EQ(c.state, c.refused) << c.item;
            c.state = c.accepted;
            EXPECT_EQ(Charge(c.item), ManagerStorePrice[c.item]) << c.item;
        }

        EXPECT_EQ(Charge(STORE_CASH_BONUS), 0) << "nothing is being earned";

        // One below the amount that the cut removes: 2,000,000 - 792,000 = 1,208,000.
        lvlup_co2 = 791'999;
        EXPECT_EQ(Charge(STORE_CO2_CUT), 0);
        lvlup_co2 = 2'000'000;
        EXPECT_EQ(Charge(STORE_CO2_CUT), 10);
        EXPECT_EQ(lvlup_co2, 1'208'000u);
        // The remaining 1,208,000 would still be enough for a cut, so the refusal can only come
        // from the limit of one per period.
        EXPECT_EQ(Charge(STORE_CO2_CUT), 0) << "once a period";

        PowerGridOff();
        EXPECT_EQ(Charge(STORE_CONTROLLER), 0);
        EXPECT_TRUE(varlist::controllerOff_background.Active());
    });
}

TEST(ManagerStore, TheControllerRefillFillsTheReserveBarAtItsOwnScale)
{
    PlayWithController([](Player&) {
        globalController = 100;
        globalControllerLoad = 0;
        // Starts from full scale and an empty bar, so that both expectations below need the
        // purchase to have updated them.
        varlist::controllerLoad.SetScale(1);
        varlist::controllerLoad.SetValue(0);
        EXPECT_EQ(Charge(STORE_CONTROLLER), ManagerStorePrice[STORE_CONTROLLER]);
        EXPECT_EQ(globalController, GLOBAL_CONTROLLER_MAX);
        EXPECT_EQ(globalControllerLoad, GLOBAL_CONTROLLER_LOAD_MAX);
        EXPECT_EQ(varlist::controllerLoad.Scale(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(varlist::controllerLoad.Value(), 100);
    });
}

// The run is killed straight after the purchase, so the next one sees just what had been saved by
// then. A save made before payment would bring back 1000 points instead of 999.
TEST(ManagerStore, ThePeriodRestartIsPaidInTheSaveThatItMakes)
{
    Device device;
    PlayWithController(device, [](Player& player) {
        lvlup_startup = 0;
        Charge(STORE_RESTART_PERIOD);
        player.Kill();
    });
    device.Run([](Player&) { EXPECT_EQ(playerCoins, 999); });
}

TEST(ManagerStore, ABoughtSwitchFlipsWithoutPoints)
{
    PlayWithController([](Player&) {
        OfferNoWear();
        // Without points the first selection must not count as a purchase.
        playerCoins = 0;
        SelectManagerStore(STORE_FAST_CAPTURE);
        EXPECT_EQ(managerStore_8, FAST_CAPTURE_NOT_BOUGHT);

        for (const StoreItem item : {STORE_FAST_CAPTURE, STORE_DISABLE_MODULES}) {
            // Exactly the price: the first selection buys the item and empties the balance, and
            // the next two flip it to ON and back with nothing left to pay.
            playerCoins = ManagerStorePrice[item];
            for (const char* label : {"OFF", "ON", "OFF"}) {
                SelectManagerStore(item);
                EXPECT_EQ(varlist::upPanel_manager_field_button_text[item].GetText(), label);
                EXPECT_EQ(playerCoins, 0);
            }
        }
    });
}

TEST(ManagerStore, AnUpgradeLeavesUnpaidCapacitorsUnpaid)
{
    PlayWithController([](Player&) {
        // Selecting and clicking only places the capacitor. Its mark of 0 means unpaid and must
        // outlive the upgrade, although the upgrade affects capacitors.
        SelectBuyCell(CELL_TYPE_CAPACITOR, false);
        OnClickCell(23, 23);
        Charge(STORE_CAPACITOR);
        EXPECT_EQ(Cell(23, 23).c_type, CELL_TYPE_CAPACITOR);
        EXPECT_EQ(Cell(23, 23).c_systemmark, 0);
    });
}

TEST(ManagerStore, HoldingAStorageBarSellsOnlyWithAManager)
{
    PlayWithController([](Player& player) {
        const std::string bar = varlist::upPanel_manager_bar_capacitor.Path();
        Build({23, 23}, CELL_TYPE_CAPACITOR, 500'000);
        TapAndSettle(player, "upPanel/button_manager");
        player.Hold(bar, 1);
        EXPECT_EQ(Cell(23, 23).c_var, 500'000);
        EXPECT_TRUE(varlist::upPanel_manager_field11outline.Active()) << "the manager is pointed out";

        // Bought directly while the drawer is open. The same hold then sells the whole 500,000 and
        // leaves 500 in cash.
        Charge(STORE_MANAGER);
        player.Hold(bar, 2);
        EXPECT_EQ(Cell(23, 23).c_var, 0);
        EXPECT_EQ(playerCash, 500u);
    });
}

TEST(ManagerStore, ALinkScrollsToItsItemAndBlocksHastyTaps)
{
    PlayWithController([](Player& player) {
        FocusOnManagerElementImproved(STORE_CAPACITOR);
        // Too soon after the link, so nothing is sold. The call still leaves 1000 points, which
        // pay for the tap after the wait.
        EXPECT_EQ(Charge(STORE_CAPACITOR), 0);
        player.Wait(3.1);
        EXPECT_NEAR(varlist::upPanel_manager_Node.AnchoredPosition().y, 40, 0.25);
        player.Tap(BuyButton(STORE_CAPACITOR));
        EXPECT_EQ(managerStore_3, 1);

        // These two are both at the end of the list.
        FocusOnManagerElementImproved(STORE_CONTROLLER);
        // Takes over from the link just before it while that one is still under way.
        FocusOnManagerElementImproved(STORE_SPINS);
        player.Wait(3);
        player.Do("expect " + BuyButton(STORE_SPINS));
        // The list already rests at this item, so no new movement may start.
        FocusOnManagerElementImproved(STORE_SPINS);
        EXPECT_EQ(moveManagerState, 0);
    });
}
