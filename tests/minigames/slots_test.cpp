/*
 * Tests the slot machine, first its reels alone and then the whole machine in a running game.
 * SitDown arrives, sets the cash and opens the drawer, in that order; FixDraws then decides what
 * the reels show before a spin is started. A spin takes the bet at once and pays when the reels
 * stop, so the tests compare playerCash right after the tap and again after a wait.
 */
#include "arcade.h"

#include "grid/economy/money.h"
#include "grid/progress/level.h"
#include "minigames/slots/reels.h"
#include "minigames/slots/slot_machine.h"
#include "pages/drawers/drawers.h"
#include "pages/drawers/rewards.h"

using namespace casinoScript;
using namespace test;
using namespace theGame;

namespace {

const std::string MACHINE = "upPanel/partREW/Panel/Panel/";
const std::string SPIN = MACHINE + "button_3";

void SitDown(Player& player, std::uint64_t cash)
{
    Arrive(player);
    playerCash = cash;
    player.Do("tap upPanel/button_rew\nwait 1");
}

} // namespace

TEST(Reels, RestOnThePayLinesAndWinAtTheirOdds)
{
    constexpr int SPINS = 2000;
    // The fixed seed makes the result repeatable. 2000 spins give 6000 lines, of which about 607
    // should win.
    rng::Seed(7);
    Reels reels;
    int winningLines = 0;
    for (int spin = 0; spin < SPINS; ++spin) {
        int steps = 0;
        for (reels.Start(); reels.Spinning(); ++steps)
            reels.Step();
        ASSERT_EQ(steps, 241);
        for (int line = 0; line < PAY_LINES; ++line)
            winningLines += reels.WinningIcon(line).has_value();
    }
    for (const ReelCell& cell : reels.At(2))
        EXPECT_NEAR(std::remainder(cell.y, CELL_PITCH), 0, 0.05);
    EXPECT_NEAR(winningLines / (3.0 * SPINS), 0.1011, 0.015);
}

TEST(SlotMachine, PaysEveryLineAlsoBehindAClosedDrawer)
{
    Play([](Player& player) {
        SitDown(player, 250);
        FixDraws({{3, 1}});
        player.Tap(SPIN);
        // A second start while the reels turn is ignored: one bet of 250 and one spin are booked.
        StartRoll();
        EXPECT_EQ(playerCash, 0u);
        EXPECT_EQ(casinoSpins, 1);
        player.Wait(5);
        EXPECT_EQ(playerCash, 3 * 1500u);

        FixDraws({{3, 2}, {10, 0}});
        player.Tap(SPIN);
        player.Back();
        player.Wait(5);
        // The 4500 won before, less the new bet of 250, leaves 4250. The three lines are then paid
        // although the drawer was closed in mid-spin.
        EXPECT_EQ(playerCash, 4250 + 3 * 30000u);
        player.Expect("mainText", "EXTRA REWARD!");
    });
}

TEST(SlotMachine, RefusesWithoutCashOrSpinsAndBoundsTheBet)
{
    Play([](Player& player) {
        SitDown(player, 249);
        player.Tap(SPIN);
        EXPECT_EQ(casinoSpins, 0);

        for (int tap = 0; tap < 12; ++tap)
            DecreasePrice();
        EXPECT_EQ(GetBet(), 25u);
        EXPECT_FALSE(Lookup(MACHINE + "button_5").Interactable());

        // The bet is down to 25, which 249 in cash would cover, so this refusal comes from the
        // spins already used.
        rewardCasino = 59;
        StartRoll();
        EXPECT_EQ(playerCash, 249u);
        player.Tap(MACHINE + "button_6");
        EXPECT_EQ(buttonScript::moveManagerState, 1);
    });
}

TEST(SlotMachine, ATapOnTheReelsNeitherSpinsNorClosesTheDrawer)
{
    Play([](Player& player) {
        SitDown(player, 250);
        player.Tap(MACHINE + "Window/Reels/Image6");
        player.Wait(1);
        EXPECT_TRUE(IsVisible(Lookup(SPIN)));
        EXPECT_EQ(casinoSpins, 0);
        EXPECT_EQ(playerCash, 250u);
    });
}

TEST(SlotMachine, ClosingTheWindowFinishesAPaidSpin)
{
    Device device;
    device.Run([](Player& player) {
        SitDown(player, 250);
        FixDraws({{3, 0}});
        player.Tap(SPIN);
    });
    // The bet left the player with 0, so the 4500 is the prize alone, three lines at 1500.
    device.Run([](Player&) { EXPECT_EQ(playerCash, 4500u); });
}

TEST(SlotMachine, PaysOnTheBetOfTheLevelReachedWhileTheReelsTurn)
{
    Play([](Player& player) {
        SitDown(player, 250);
        FixDraws({{3, 1}});
        player.Tap(SPIN);
        EXPECT_EQ(playerCash, 0u);
        player.Wait(1);
        playerLvl = 5;
        UpdateGlobalVariables();
        ASSERT_GT(GetBet(), 250u);
        player.Wait(5);
        // The stake was 250, but a line pays 6 times the bet in force when the reels stop, so the
        // new level raises the prize.
        EXPECT_EQ(playerCash, 3 * 6 * GetBet());
    });
}
