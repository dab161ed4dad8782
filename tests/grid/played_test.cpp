// Whole errands, done by pointer as a player does them.
#include "grid_game.h"

#include "grid/cell_sprites.h"
#include "grid/colors.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "pages/store/store_objects.h"
#include "pages/store/store_state.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"

using namespace theGame;
using namespace test;

namespace {

// The pause after a tap gives a page time to open before the next target is looked up in it. A
// target is a scene path or a board place written as "x,y".
void TapEach(Player& player, std::initializer_list<std::string> targets)
{
    for (const std::string& target : targets) {
        player.Tap(target);
        player.Wait(1);
    }
}

void ExpectSelling(Player& player, const char* production, const char* income)
{
    player.Wait(2);
    player.Expect("upPanel/partDown/textProd", production);
    player.Expect("upPanel/partDown/textCashAdd", income);
}

} // namespace

TEST(Played, TheFirstPlantSellsWhileTheControllerIsOnAndAgainAfterARestart)
{
    Device device;
    device.Run([](Player& player) {
        StartEmptyGrid();
        // Exactly the price of this plant, so the balance is 0 afterwards and the wire below is
        // laid without any cash.
        playerCash = 36000;
        player.Wait(6);
        TapEach(player,
                {"pageAdd_openbutton", "pageAdd/Panel/Panel/Node/add5", "25,27", "pageBuild/Panel/FinishBuyButton"});
        EXPECT_EQ(playerCash, 0u);
        EXPECT_EQ(Cell_go(25, 27).GetColor(), colors::GREY);

        TapEach(player, {"pageAdd_openbutton", "pageAdd/Panel/add0", "25,27", "26,27", "27,27",
                         "pageBuild/Panel/FinishBuyButton"});
        // The incomes in these tests fit ¢150 for a whole megawatt: 9.95 MW count as 9 and bring
        // 1350, while 10.00 MW bring 1500.
        ExpectSelling(player, "9.95MW", "+¢1.35k/h");

        player.Tap("upPanel/partController/off");
        ExpectSelling(player, "N/A", "+¢0/h");
        player.Expect("upPanel/partController/controller/Text", "--:--:--");
        EXPECT_EQ(Cell_go(25, 27).GetColor(), colors::GREY);
        EXPECT_EQ(Cell_go(26, 27).GetColor(), colors::WHITE);

        player.Tap("upPanel/partController/off");
        ExpectSelling(player, "9.95MW", "+¢1.35k/h");
        EXPECT_EQ(Cell_go(25, 27).GetColor(), colors::WHITE);
        EXPECT_EQ(Cell_go(26, 27).GetColor(), color_blue4);
    });
    // The second run builds nothing, so the plant, its wire and the income must come from the save
    // of the first.
    device.Run([](Player& player) {
        player.Wait(5);
        ExpectSelling(player, "9.95MW", "+¢1.35k/h");
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST(Played, APlantMovedIntoABoughtRegionKeepsItsWire)
{
    PlayOnEmptyGrid([](Player& player) {
        // The price of the first extra region. The next one costs 3 783 200, which the button
        // shows as ¢3.78M.
        playerCash = 500'000;
        player.Wait(6);
        TapEach(player, {"38,27", "pageCell/Panel/action"});
        EXPECT_EQ(playerCash, 0u);
        EXPECT_EQ(Cell(38, 27).c_type, CELL_TYPE_TOWER);
        player.Expect("subTextRight", "Svalbard");
        TapEach(player, {"16,27"});
        player.Expect("pageCell/Panel/action", "NEW REGION (¢3.78M)");
        player.Back();
        player.Wait(1);
        SaveAll();
        std::string bought(REGION_COUNT, '0');
        bought[12] = bought[17] = '1'; // the start region and the one east of it
        EXPECT_EQ(PrefsCache::GetString(GetSavePath(svp_gras)), bought);

        // A battery on the new region's edge keeps the wire short enough for the random searches to find it.
        Draw({31, 27}, {"1>b"});
        // A move lays the wire anew by a random search, so one round could succeed by luck. The
        // battery is at (33,27): from (35,27) the wire's one part is on (34,27), and from (31,27)
        // it is on (32,27).
        for (int round = 0; round < 5; ++round) {
            TapEach(player, {"31,27", "pageCell/Panel/button_move", "35,27"});
            ASSERT_EQ(WireParts(Cell(35, 27).c_wire).size(), 1u);
            TapEach(player, {"35,27", "pageCell/Panel/button_move", "31,27"});
            // A plant that feeds a battery keeps the battery's cell id, negated, in c_volt.
            ASSERT_EQ(Cell(31, 27).c_volt, -ConvertCellToID(33, 27));
        }
    });
}

TEST(Played, LiftingTheLossWaitsForTheNextStart)
{
    Device device;
    device.Run([](Player& player) {
        StartEmptyGrid();
        Draw({25, 27}, {"1>T"});
        playerCoins = 200;
        player.Wait(6);
        TapEach(player, {"upPanel/button_manager", varlist::upPanel_manager_field_button[STORE_NO_POWER_LOSS].Path()});
        EXPECT_EQ(playerCoins, 0);
        // The purchase is paid for at once, but the plant still delivers 10000 kW less the half
        // percent until the game is started again.
        EXPECT_EQ(powerLinePowerKiloWatt, 9950u);
    });
    device.Run([](Player& player) {
        player.Wait(5);
        ExpectSelling(player, "10.00MW", "+¢1.50k/h");
    });
}
