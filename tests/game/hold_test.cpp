/*
 * Presses, holds and drags cells in a simulated game and checks what that does to charge, fuel,
 * cash, wires and pages. Most tests buy their cells in a fresh sandbox, set state straight through
 * the game's globals, let the player act for a given time, then read the same globals back.
 * Durations matter: a press that is too short for a gesture has no effect or counts as a tap, so
 * several tests try both sides of a threshold. The quick-access tests run as one long sequence in
 * which later steps build on wires laid earlier.
 */
#include "game/input/board_press.h"
#include "game/input/hold_gestures.h"
#include "game/sandbox.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "grid/power/stations.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "help/page/settings.h"
#include "pages/store/store_state.h"
#include "pages/top_panel/controller_switch.h"
#include "ui/objects/screen_objects.h"

using namespace sandbox;
using namespace theGame;

namespace {

void BuyCapacitor(Place place, int charge)
{
    // Cash is zeroed last, after the purchase, so that whatever the player owns later was earned
    // by the gesture under test. The -1 leaves the cell's type alone.
    Buy(CELL_TYPE_CAPACITOR, place);
    SetCellVar(place.x, place.y, charge, -1);
    playerCash = 0;
}

/// Presses a place and waits until a gesture's counter has reached a count.
void HoldUntil(Player& player, const char* place, const int& counter, int count)
{
    // The counter comes in by reference and is read afresh while waiting, so pass the live game
    // variable and not a copy. The finger is still down on return: the caller decides when to
    // release it.
    player.Wait(0.5);
    player.Press(place);
    player.WaitUntil([&] { return counter == count; }, 10);
}

} // namespace

TEST(Capture, PaysForWhatWasDrainedAndCountsOnlyFreshChargeForTheLevel)
{
    PlaySandbox([](Player& player) {
        BuyCapacitor({26, 26}, 450'000);
        // The cell's entry in this storage marks 100'000 of the charge as already counted for the
        // level. Energy in Wh is ten times the charge, so 1'000'000 Wh must not count again.
        glitchfix_storageenergylvlup::storage.Cell(26, 26) = 100'000;
        HoldUntil(player, "26,26", capture_capacitor, 20);
        EXPECT_EQ(varlist::subText.GetText(), "<color=yellow>720kWh</color>");
        player.WaitUntil([] { return capture_capacitor == 30; }, 1);
        player.Release();
        // Drained are 450'000 - 234'000 = 216'000, which pays 1 per 1'000. The total sold is ten
        // times that, 2'160'000 Wh, and the level gets it less the stale 1'000'000, so 1'160'000.
        EXPECT_EQ(playerCash, 216u);
        EXPECT_EQ(Cell(26, 26).c_var, 234'000);
        EXPECT_EQ(lvlup_ALLsoldEnergyWh, 2'160'000u);
        EXPECT_EQ(lvlup_soldEnergyWh, 1'160'000u);
        EXPECT_EQ(activePage, PAGE_MAIN);

        player.Hold("26,26", 2);
        EXPECT_EQ(playerCash, 449u) << "single precision pays 233 for 2.34 MWh";
        EXPECT_EQ(Cell_go(26, 26).GetColor(), colors::GREY);

        SetCellVar(26, 26, 999, -1);
        player.Hold("26,26", 1);
        EXPECT_EQ(Cell(26, 26).c_var, 999) << "too little to capture";
        // This press is too short to be a hold, so it works as a tap and opens the cell's page.
        player.Hold("26,26", 10 * TICK);
        EXPECT_EQ(activePage, PAGE_CELL);
    });
}

TEST(Capture, IsPaidWhenTheWindowClosesUnderTheFinger)
{
    // The first run ends with the finger still down. The second loads what the same device kept,
    // so the 72 earned up to that moment must have been paid and saved on closing.
    test::Device device;
    device.Run([](Player& player) {
        EnterSandbox(player);
        BuyCapacitor({26, 26}, 450'000);
        HoldUntil(player, "26,26", capture_capacitor, 21);
    });
    device.Run([](Player&) { EXPECT_EQ(playerCash, 72u); });
}

TEST(Capture, TheManagerDrainsEveryCellWhileThereIsManagerTime)
{
    PlaySandbox([](Player& player) {
        constexpr const char* BAR = "upPanel/partManager/barCapacitor";
        BuyCapacitor({24, 24}, 200'000);
        BuyCapacitor({25, 24}, 300'000);
        // The bar does nothing while there is no manager time, which is why the charge is
        // unchanged after the first hold. The same hold drains both cells once the timer is set.
        player.Do("tap upPanel/button_manager\n wait 1");
        player.Hold(BAR, 1);
        EXPECT_EQ(Cell(24, 24).c_var, 200'000);

        managerStore_managerTimer = 3600;
        player.Hold(BAR, 1);
        EXPECT_EQ(Cell(24, 24).c_var + Cell(25, 24).c_var, 0);
        EXPECT_GE(playerCash, 500u); // the starter capacitor has its share too
    });
}

TEST(FastCapture, TheFirstTapServesAndTheSecondOpensThePage)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_GENERATOR, {28, 26});
        SetCellVar(28, 26, 0, -1);
        BuyCapacitor({26, 26}, 500'000);
        managerStore_8 = FAST_CAPTURE_ON;
        playerCash = 41;
        // With 41 in cash the tap pours nothing at all, not a part of a tank. Capturing 500'000
        // then brings 500, and the next tap can pay the 42.
        player.Do("wait 0.5\n tap 28,26");
        EXPECT_EQ(Cell(28, 26).c_var, 0) << "a full tank costs 42";

        player.Do("tap 26,26\n tap 28,26");
        EXPECT_EQ(playerCash, 41u + 500 - 42);
        EXPECT_EQ(Cell(28, 26).c_var, GENERATOR_MAX_TANK);

        player.Do("tap upPanel/button_advcapacit\n wait 0.5\n tap 27,22");
        player.Tap("27,27");
        EXPECT_EQ(activePage, PAGE_MAIN) << "with the drawer open a miss opens nothing";
        // The tank is full by now, so this tap has nothing left to serve and opens the page
        // instead.
        player.Do("back\n wait 0.5\n tap 28,26");
        EXPECT_EQ(activePage, PAGE_CELL);
    });
}

TEST(Refuel, PoursUntilTheTankIsFullOrTheCashIsGone)
{
    PlaySandbox([](Player& player) {
        struct Case {
            int fuel;
            std::uint64_t cash;
            int fuelAfter;
            std::uint64_t cashAfter;
        };
        Buy(CELL_TYPE_GENERATOR, {26, 26});
        player.Wait(0.5);
        // One unit of cash buys 600 of fuel. From 24000 the tank lacks 1200, which costs 2 and
        // leaves 98; 3 in cash fill an empty tank to 1800. Without cash, or with a full tank,
        // nothing may change.
        for (const Case& c : {Case{24000, 100, 25200, 98}, Case{0, 3, 1800, 0}, Case{0, 1000, 25200, 958},
                              Case{600, 0, 600, 0}, Case{25200, 9, 25200, 9}}) {
            SetCellVar(26, 26, c.fuel, -1);
            playerCash = c.cash;
            player.Hold("26,26", 1.5);
            EXPECT_EQ(Cell(26, 26).c_var, c.fuelAfter) << c.fuel;
            EXPECT_EQ(playerCash, c.cashAfter) << c.fuel;
        }
    });
}

TEST(Crank, AHoldWindsItAndOneTapWindsTheBetterModel)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_CAPACITOR, {27, 25});
        Buy(CELL_TYPE_MANUAL, {25, 25});
        Buy(CELL_TYPE_MANUAL, {29, 25}, 2);
        BuyWire({{25, 25}, {26, 25}, {27, 25}});
        BuyWire({{29, 25}, {28, 25}, {27, 25}});

        // Here the counter is the cell's own c_systemmark, which the hold winds up to its maximum.
        HoldUntil(player, "25,25", Cell(25, 25).c_systemmark, MOVE_MANUAL_MAX);
        EXPECT_EQ(varlist::progressBar.Value(), 100);
        player.Release();
        EXPECT_EQ(Cell(25, 25).c_watt, 6000);

        GLOBAL_TIME_SPAN = 0.08f; // so that the click is over before a tick sees it
        // Waiting for a tick to pass puts the click at the start of the longer interval. Begun at
        // a random moment, it could straddle a tick and be taken for a short hold.
        player.WaitUntil([tick = lasttime2] { return lasttime2 != tick; }, 1);
        player.Do("press 29,25\n release");
        EXPECT_GE(Cell(29, 25).c_systemmark, MOVE_MANUAL_MAX - 10);
        EXPECT_GT(Cell(29, 25).c_watt, ZERO_POWER);
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}

TEST(Crank, StopsWhenTheFingerLiftsThoughAPageHasOpenedUnderIt)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_MANUAL, {25, 25});
        HoldUntil(player, "25,25", move_manual, HOLD_SHOWN);
        // The page changes while the crank is being wound, so the release reaches a game that is
        // no longer on the main page. The counter and the bar must be reset all the same.
        buttonScript::SetPage(PAGE_HELP);
        player.Release();
        EXPECT_EQ(move_manual, 0);
        EXPECT_FALSE(varlist::progressBar.Active());
    });
}

TEST(Repair, TakesALongHold)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_STATION, {26, 26});
        SetCellVar(26, 26, -1, CELL_TYPE_STATION_OVER);
        // A hold of 1.4 seconds leaves the station broken and one of 1.7 repairs it, so the limit
        // lies between them.
        player.Do("wait 0.5\n hold 26,26 1.4");
        EXPECT_EQ(Cell(26, 26).c_type, CELL_TYPE_STATION_OVER);
        player.Hold("26,26", 1.7);
        EXPECT_EQ(Cell(26, 26).c_type, CELL_TYPE_STATION);
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}

TEST(Controller, AHoldSpendsTheReserveUpToAFullDay)
{
    PlaySandbox([](Player& player) {
        buttonScript::PowerGridOff();
        globalController = 80'000;
        globalControllerLoad = GLOBAL_CONTROLLER_LOAD_MAX;
        player.Hold("upPanel/partController/load", 0.8);
        EXPECT_NEAR(globalController, GLOBAL_CONTROLLER_MAX, 1);
        // A full day has 86'400 seconds, 6'400 more than the start value. Refilling it costs the
        // reserve nearly as much, and the tolerance allows for the time that passes during the
        // hold.
        EXPECT_NEAR(globalControllerLoad, 14'400 - 6'340, 25);
    });
}

TEST(QuickAccess, AsksOnceAndRemovesAWireOnlyWhenConfirmed)
{
    PlaySandbox([](Player& player) {
        BuyWiredPlant();
        const Color own = Cell_go(24, 27).GetColor();
        // The first long hold raises the question, and its yes switches quick access on. After
        // that, holds act at once without asking again.
        player.Do("wait 0.5\n hold 25,27 0.5\n tap critical/button_left");
        EXPECT_EQ(quickaccess, QUICKACCESS_ON);

        player.Do("hold 25,27 0.85\n expect button_confirmdelete");
        // The whole wire turns red, not just the cell under the finger. Unanswered, the button
        // goes away within 2.1 seconds and the wire must get its own colour back.
        EXPECT_EQ(Cell_go(24, 27).GetColor(), colors::RED);
        player.Do("wait 2.1\n hidden button_confirmdelete");
        EXPECT_EQ(Cell_go(24, 27).GetColor(), own);

        player.Do("hold 25,27 0.7\n hidden button_confirmdelete");
        player.Do("hold 25,27 0.85\n tap button_confirmdelete");
        EXPECT_EQ(Cell(24, 27), CellRecord{});
        EXPECT_EQ(Cell(23, 27).c_volt, 0);
    });
}

TEST(QuickAccess, ConnectsReroutesAndCarries)
{
    PlaySandbox([](Player& player) {
        quickaccess = QUICKACCESS_ON;
        Buy(CELL_TYPE_COAL1, {25, 26});
        // The plant has no connection yet, so dragging from it lays a wire cell by cell to the
        // tower. A c_volt equal to the region's id shows that it is connected.
        player.Do("wait 0.5\n press 25,26\n wait 0.9\n move 26,26\n move 27,26\n move 27,27\n release");
        EXPECT_EQ(Cell(25, 26).c_volt, START_REGION_ID);
        EXPECT_EQ(activePage, PAGE_MAIN);

        // During an overload alarm no wire can be laid, so pulling it would lose it: it stays as it is.
        player.Do("press 26,26\n wait 0.9");
        setAllStationOverTimer = 5; // the alarm ends by itself once no station is overloaded
        player.Do("move 25,27\n release");
        setAllStationOverTimer = 0;
        EXPECT_EQ(Cell(26, 26).c_type, CELL_TYPE_WIRE);
        player.Do("wait 2.1\n hidden button_confirmdelete");
        EXPECT_EQ(Cell(25, 26).c_volt, START_REGION_ID);

        player.Do("press 26,26\n wait 0.9\n move 25,27");
        EXPECT_EQ(Cell(25, 27).c_type, CELL_TYPE_WIRE);
        // A target out of reach must not cost the player the wire: the route through 25,27 stays
        // and the plant remains connected.
        player.Do("move 27,23\n release");
        EXPECT_EQ(Cell(25, 27).c_type, CELL_TYPE_WIRE) << "out of reach, so the wire is as it was";
        EXPECT_EQ(Cell(25, 26).c_volt, START_REGION_ID);

        // The same gesture on a plant that is already connected carries the plant itself, and its
        // connection has to survive the move.
        player.Do("press 25,26\n wait 0.9\n move 25,25\n move 26,25\n release");
        EXPECT_EQ(Cell(26, 25).c_type, CELL_TYPE_COAL1);
        EXPECT_EQ(Cell(26, 25).c_volt, START_REGION_ID);
        EXPECT_EQ(activePage, PAGE_MAIN);
        EXPECT_FALSE(clicked);

        quickaccess = QUICKACCESS_OFF;
        player.Hold("26,25", 1);
        EXPECT_EQ(activePage, PAGE_CELL);
    });
}
