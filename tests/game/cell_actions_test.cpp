/*
 * Tests the action button on a cell's page, which upgrades, buys regions, switches carbon capture
 * or leads to another page depending on the cell, and the sorting of the palette. Act is the usual
 * path: it opens the cell from the main page, presses the button and reports the drop in
 * playerCash, so 0 means that the action was refused or free. Tests about saving run the same
 * device twice.
 */
#include "game/edit/cell_actions.h"
#include "game/edit/palette_sorting.h"
#include "game/input/board_press.h"
#include "game/sandbox.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "notify/hints.h"
#include "notify/saved_ints.h"
#include "pages/palette/palette.h"
#include "pages/palette/palette_objects.h"
#include "pages/palette/palette_order.h"
#include "pages/store/store_state.h"
#include "pages/top_panel/controller_switch.h"
#include "persistence/save/save_writer.h"

using namespace sandbox;
using namespace theGame;
using buttonScript::DoCellAction;

namespace {

/// Opens a cell's page and returns what its action button charged.
std::uint64_t Act(Place place)
{
    // The difference is unsigned, so it only makes sense for actions that do not add cash.
    const std::uint64_t before = playerCash;
    buttonScript::SetPage(PAGE_MAIN);
    clicked_pos_x = place.x;
    clicked_pos_y = place.y;
    OnClickCell(place.x, place.y);
    DoCellAction();
    return before - playerCash;
}

} // namespace

TEST(CellActions, UpgradesChargeTheirPriceStopAtTheTopAndAreSaved)
{
    test::Device device;
    device.Run([](Player& player) {
        EnterSandbox(player, 11);
        BuyWiredPlant();
        Buy(CELL_TYPE_DISTRIBUTION, {30, 23});
        Buy(CELL_TYPE_MANUAL, {28, 23});
        BuyWire({{28, 23}, {29, 23}, {30, 23}});
        // Nothing saves explicitly after this, so the levels found in the second run were saved by
        // the game itself.
        SaveAll();
        playerCash = 200'000'000;

        // Four upgrades take the tower from level 1 to 5, each at twice the price of the one
        // before. The fifth press finds the top level and charges nothing.
        for (const std::uint64_t price : {5'000'000, 10'000'000, 20'000'000, 40'000'000, 0})
            EXPECT_EQ(Act({27, 27}), price);
        EXPECT_EQ(Act({30, 23}), 0u);

        EXPECT_EQ(Act({28, 23}), 0u) << "not cranked enough";
        EXPECT_EQ(buttonScript::blockAccessToManualGenerator, 4);
        // The crank passes its threshold of 180 seconds, so the same press that was blocked now
        // costs 25. Level 2 is its top, and the next press is free of charge.
        sv20ints[SV20INTS_MOVE_MANUAL_SECONDS] = 180;
        EXPECT_EQ(Act({28, 23}), 25u);
        EXPECT_EQ(Act({28, 23}), 0u);
    });
    device.Run([](Player&) {
        EXPECT_EQ(Cell(27, 27).c_var, 5);
        EXPECT_EQ(Cell(30, 23).c_var, 1);
        EXPECT_EQ(Cell(28, 23).c_var, 2);
    });
}

TEST(CellActions, ATopLevelPlantSwitchesCarbonCaptureForFree)
{
    PlaySandbox([](Player&) {
        playerLvl = 3;
        BuyWiredPlant();
        // Exactly enough for the two upgrades, so the switching afterwards has to work with no
        // cash at all.
        playerCash = 72'000;
        EXPECT_EQ(Act({23, 27}), 36'000u);
        EXPECT_EQ(Act({23, 27}), 36'000u);
        // Switching on puts a unit beside the plant and lowers its output from 40,000 to about
        // 28,000. The next press removes the unit and restores the full output.
        Act({23, 27});
        EXPECT_EQ(Cell(22, 27).c_type, CELL_TYPE_CCS_COAL);
        EXPECT_NEAR(Cell(23, 27).c_watt, 28'000, 1);
        Act({23, 27});
        EXPECT_EQ(Cell(22, 27).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(Cell(23, 27).c_watt, 40'000);
    });
}

TEST(CellActions, ARegionTakesCashOrAVoucherAndADoubleClickNothingMore)
{
    PlaySandbox([](Player&) {
        playerLvl = 11;
        // One short of the price of 500,000, so the region is refused.
        playerCash = 499'999;
        EXPECT_EQ(Act({16, 27}), 0u);
        playerCash = 6'000'000;
        EXPECT_EQ(Act({16, 27}), 500'000u);
        // Presses again without reopening the page, as a double click would. The region is already
        // bought, and the cash stays as it is.
        DoCellAction();
        EXPECT_EQ(playerCash, 5'500'000u);

        // With a voucher the next region costs no cash and uses the voucher up. The count of 3 is
        // the start region and the two bought here.
        managerStore_7 = 1;
        EXPECT_EQ(Act({38, 27}), 0u);
        EXPECT_EQ(CountBoughtRegions(), 3);
        EXPECT_EQ(managerStore_7, 0);
    });
}

TEST(CellActions, UnwiredBuildingsLeadToTheWireAndStationsToTheirDestination)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_COAL1, {23, 27});
        // A plant without a wire sends the player to the palette, where the wire's entry blinks.
        Act({23, 27});
        EXPECT_EQ(activePage, PAGE_ADD);
        EXPECT_TRUE(notifyScript::pageAdd_add0Blink);

        playerLvl = CELL_TYPE_TOWERUPDATE_REQ_LVL;
        Buy(CELL_TYPE_STATION, {25, 27});
        BuyWire({{23, 27}, {24, 27}, {25, 27}});
        BuyWire({{25, 27}, {26, 27}, {27, 27}});
        buttonScript::PowerGridOff();
        player.Do("wait 1\n tap 25,27\n wait 1\n tap pageCell/Panel/action\n wait 1");
        EXPECT_EQ(activePage, PAGE_CELL);
        // The station's action has moved the cell page on to the tower at the end of its outgoing
        // wire.
        EXPECT_EQ(ClickedPlace(), (Place{27, 27}));
    });
}

TEST(PaletteSorting, TheArrowsMoveEntriesAndTheOrderIsKept)
{
    test::Device device;
    device.Run([](Player& player) {
        EnterSandbox(player, 2);
        ChooseInPalette(player, "button_arrowup");
        // While the arrow is active a tap on an entry moves it instead of choosing it. Entry 17
        // does not move here, so the reset button stays hidden, and it appears once entry 21 has
        // moved.
        player.Do("tap pageAdd/Panel/Panel/Node/add17\n hidden pageAdd/Panel/button_reset");
        player.Do("tap pageAdd/Panel/Panel/Node/add21\n expect pageAdd/Panel/button_reset");
        EXPECT_EQ(activePage, PAGE_ADD);

        player.Back();
        EXPECT_FALSE(buttonScript::IsSortingPalette());
        BuildAddPage();
        EXPECT_EQ(buildAddPageCustomSorting[21], 21) << "a rebuild keeps an order that is not saved yet";
    });
    device.Run([](Player& player) {
        EXPECT_EQ(buildAddPageCustomSorting[21], 21);
        WaitForCurtain(player);
        ChooseInPalette(player, "button_reset");
        EXPECT_EQ(buildAddPageCustomSorting, buildAddPageDefaultSorting);
    });
}
