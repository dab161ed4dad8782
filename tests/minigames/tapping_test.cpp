/*
 * Plays the tapping minigame through a simulated player and checks its pace, scoring, sounds and
 * payout. Cells are found by tint: the helpers tap a black one for a hit and a clear one for a
 * miss, so the tests need no cell numbers. Scores and cash are globals of the game, which a test
 * presets before the game window opens and reads back afterwards.
 */
#include "arcade.h"

#include "grid/economy/money.h"
#include "minigames/tapping/tapping_game.h"
#include "minigames/tapping/tapping_objects.h"
#include "minigames/tapping/tapping_rules.h"
#include "notify/notifications.h"
#include "pages/drawers/rewards.h"
#include "ui/sound.h"

#include <optional>
#include <vector>

using namespace buttonScript;
using namespace test;
using namespace theGame;
using namespace varlist;

namespace {

/// The first cell of that tint, if there is one.
scene::Object CellTinted(Color tint)
{
    const auto cell = std::ranges::find(pageMiniGame_button, tint, &scene::Object::GetColor);
    // An empty object stands for "none"; HitNext waits on its conversion to bool.
    return cell == pageMiniGame_button.end() ? scene::Object() : *cell;
}

void HitNext(Player& player)
{
    // The cell is looked up anew at each check and once more for the tap, because the next one may
    // light only after a while. The wait is given 2 seconds.
    player.WaitUntil([] { return static_cast<bool>(CellTinted(colors::BLACK)); }, 2);
    player.Tap(CellTinted(colors::BLACK).Path());
}

void Miss(Player& player)
{
    player.Tap(CellTinted(colors::CLEAR).Path());
}

} // namespace

TEST(Tapping, ThePaceQuickensInSteps)
{
    EXPECT_EQ(GetLightInterval(75, 1), 1185);
    EXPECT_EQ(GetLightInterval(4405, 599), 320);
    EXPECT_EQ(GetLightInterval(30'000, 600), 280);
    EXPECT_EQ(GetLightInterval(45'000, 900), 220);
}

TEST(Tapping, AnUntouchedGameCountsDownAndEndsWhenTheTwelfthCellIsDue)
{
    Play([](Player& player) {
        Arrive(player);
        EXPECT_EQ(GetMiniGameMultiplier(), 1.0f);
        const int errors = soundError.PlayCount();
        MiniGameStart();
        std::string digits;
        int ticks = 0;
        while (miniGame_started) {
            TappingGameTick();
            // One sample every 15 ticks, taken only while the countdown text shows, so "321" means
            // that exactly one sample fell on each digit.
            if (++ticks % 15 == 0 && pageMiniGame_Node_Text.Active())
                digits += pageMiniGame_Node_Text.GetText();
        }
        EXPECT_EQ(digits, "321");
        EXPECT_EQ(ticks, 701);
        EXPECT_EQ(soundError.PlayCount(), errors + 1);
    });
}

TEST(Tapping, TheHundredthHitBringsALifeAndTheEndPays)
{
    Play([](Player& player) {
        Arrive(player);
        // Three hits from 98 carry the total past 100 to 101, which keeps the round's own 3
        // distinct from the running total.
        miniGame_totalscore = 98;
        const std::uint64_t cash = playerCash;
        OpenGame(player, "minigame");
        for (int hit = 0; hit < 3; ++hit)
            HitNext(player);
        player.Expect("pageMiniGame/Panel/Lifes", "2");
        player.Expect("pageMiniGame/Panel/bar", "101\nx1.04");
        EXPECT_EQ(pageMiniGame_Cash.GetText(), "¢3\n<size=30>x1.02</size>");

        // The life gained lets the first miss pass; the second ends the round and pays its 3.
        Miss(player);
        EXPECT_TRUE(miniGame_started);
        Miss(player);
        EXPECT_EQ(pageMiniGame_Text.GetText(), "¢3\n<size=30><color=lime>+ ¢3 </color></size>");
        EXPECT_EQ(playerCash, cash + 3);

        Miss(player);
        EXPECT_FALSE(miniGame_started) << "a late tap starts nothing";
        player.Wait(2);
        player.Tap("pageMiniGame/Panel/Node/Again");
        player.Wait(1);
        player.Expect("pageMiniGame/Panel/Node/Text", "2");
        Miss(player);
        EXPECT_FALSE(pageMiniGame_Node_Text.Active());
    });
}

TEST(Tapping, ClosingTheWindowPaysAndKeepsTheScores)
{
    Device device;
    device.Run([](Player& player) {
        Arrive(player);
        // Two hits take the total from 2499 past 2500 to 2501. They earn 3 in cash, while the high
        // score keeps the bare 2.
        miniGame_totalscore = 2499;
        playerCash = 0;
        OpenGame(player, "minigame");
        HitNext(player);
        HitNext(player);
        EXPECT_TRUE(notifyScript::IsElementByType(notifyScript::NOTIFY_ENERGYBAR));
    });
    device.Run([](Player&) {
        EXPECT_EQ(playerCash, 3u);
        EXPECT_EQ(miniGame_highscore, 2);
        EXPECT_EQ(miniGame_totalscore, 2501);
        EXPECT_EQ(rewardMinigame, 2);
    });
}

TEST(Tapping, OnlyTheCellThatFillsTheFieldAnswersAHitOnTheNewestCell)
{
    Play([](Player& player) {
        Arrive(player);
        // Cells 0 and 1 light for the first time, 0 again, then the rest of the field one by one.
        std::vector<int> draws{0, 1, 0};
        for (int cell = 2; cell < MINIGAME_BUTTONS; ++cell)
            draws.push_back(cell);
        // Only draws over the whole field are scripted; other ranges get nullopt and use up no
        // entry. The list holds MINIGAME_BUTTONS + 1 draws, as cell 0 comes twice, and that is
        // also the number of hits expected at the end.
        rng::SetScript([draws, next = std::size_t{0}](int, int high) mutable {
            return high == MINIGAME_BUTTONS && next < draws.size() ? std::optional(draws[next++]) : std::nullopt;
        });
        OpenGame(player, "minigame");
        const int clicks = soundClick.PlayCount();
        const int bells = soundBell.PlayCount();

        HitNext(player);
        HitNext(player);
        EXPECT_EQ(soundClick.PlayCount(), clicks) << "the newest cell is hit in silence";
        HitNext(player);
        EXPECT_EQ(soundClick.PlayCount(), clicks + 1) << "a cell that lit before clicks";

        for (int cell = 2; cell < MINIGAME_BUTTONS; ++cell)
            HitNext(player);
        EXPECT_EQ(soundClick.PlayCount(), clicks + 1);
        EXPECT_EQ(soundBell.PlayCount(), bells + 1) << "the last cell of the field rings";
        EXPECT_EQ(miniGame_countPassed, MINIGAME_BUTTONS + 1);
    });
}
