/*
 * Plays the mine page in a running game: digging, finds, gems, puzzles and the market. Most tests
 * go through PlayMine, which prepares a shaft and opens the page; they then set counters directly
 * and tap objects by path. The tests on saving drive a Device themselves, since they need several
 * runs over the same files. State is shared through the game's globals, such as storage,
 * pagemine_bar and playerCoins, so the order of assignments, taps and waits inside a test matters.
 */
#include "arcade.h"

#include "grid/economy/money.h"
#include "minigames/mine/finds/puzzle.h"
#include "minigames/mine/finds/timed_chests.h"
#include "minigames/mine/finds/white_chest.h"
#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_rewards.h"
#include "minigames/mine/shaft_view.h"
#include "notify/notifications.h"
#include "notify/saved_ints.h"
#include "pages/drawers/rewards.h"
#include "persistence/record/record.h"
#include "platform/files.h"
#include "platform/scene/widgets.h"
#include "ui/messages/critical_window.h"

using namespace mineScript;
using namespace test;
using namespace theGame;
using namespace varlist;

namespace {

// Long enough for a dig to end, and short enough that one queued behind it is still under way.
constexpr double ONE_DIG = 2.1;

/// One run that starts in the mine, with these cells dug.
void PlayMine(const std::map<int, CellValue>& cells, const std::function<void(Player&)>& body)
{
    Play([&](Player& player) {
        Arrive(player);
        // OpenMine also fixes the draws so that digs come up empty. A body that wants other draws
        // calls FixDraws after this, as the puzzle test does.
        OpenMine(player, cells);
        body(player);
    });
}

void Leave(Player& player)
{
    player.Tap(Mine("button_back"));
    player.Wait(1);
}

void OpenStatistics(Player& player)
{
    player.Tap(Mine("button_stats"));
    player.Wait(1);
}

int EnergyPacks()
{
    using namespace notifyScript;
    return static_cast<int>(std::ranges::count(addElement_Queue, NOTIFY_ENERGYBAR, &G_element::id));
}

} // namespace

TEST(Digging, NeedsADugNeighbourQueuesTapsAndIsUndoneByLeaving)
{
    PlayMine({}, [](Player& player) {
        // One dug cell out of 407 is 0.246 percent, shown with one decimal.
        player.Expect(Mine("cells/TotalCount"), "0.2%");
        player.Expect(Mine("cells/LvlText"), ": 1\n+¢ x1.000");
        player.Tap(ShaftCell(0));
        // The shaft is numbered down columns of 37, and 185 heads the sixth. Cell 184 is the foot
        // of the fifth, so it is no neighbour although its number is next.
        SelectCell(184);
        EXPECT_EQ(pagemine_total, 0);

        player.Tap(ShaftCell(186));
        player.Tap(ShaftCell(187));
        // The queue holds one cell, so this tap replaces 187. Cell 148 heads the column beside 185
        // and can therefore be reached.
        player.Tap(ShaftCell(148));
        player.Expect(Mine("cells/TotalCount"), "1, +1 (max 1 queue)");
        EXPECT_EQ(test::Lookup(Mine("cells/Node/Node/cells/late")).Scale(), Vec2(0.25f, 0.25f))
            << "the queued tap's marker";
        player.Wait(ONE_DIG);
        EXPECT_TRUE(IsBeingDrilled(148));
        EXPECT_EQ(storage.cell[187], CELL_TYPE_HIDDEN);

        // Leaving undoes the dig on 148 but keeps the heat and the finished dig on 186, which paid
        // 2. Storage is cleared before Load so that the count of 2 must come from the file.
        Leave(player);
        EXPECT_GT(pagemine_bar, 0);
        EXPECT_EQ(pagemine_total, 1);
        EXPECT_EQ(rewardMinigame, 2);
        storage = {};
        Load();
        EXPECT_EQ(storage.count, 2);
        EXPECT_EQ(storage.cell[148], CELL_TYPE_HIDDEN);
    });
}

TEST(Digging, AHotDrillRefusesUntilItIsCooled)
{
    Device device;
    device.Run([](Player& player) {
        Arrive(player);
        OpenMine(player);
        // A dig adds 6 to the heat and must stay under 300: 293 goes to 299, but 294 would reach
        // 300 and is refused.
        pagemine_bar = 294;
        SelectCell(186);
        EXPECT_EQ(storage.count, 1);
        playerCoins = 1;
        player.Tap(Mine("cells/button_reset"));
        EXPECT_LE(pagemine_bar, 5);
        EXPECT_EQ(playerCoins, 0);
        EXPECT_FALSE(pageMine_button_reset.Active());

        pagemine_bar = 293;
        SelectCell(186);
        EXPECT_EQ(pagemine_bar, 299);
        pagemine_bar = 200;
    });
    // The drill cools by 2 a second while the game is closed, so 200 falls to 80 in a minute.
    device.PassTime(60);
    device.Run([](Player&) { EXPECT_NEAR(pagemine_bar, 80, 2); });
}

TEST(Digging, ABoosterTakenMidwayEndsTheDigAndRunsOut)
{
    PlayMine({{185, CELL_TYPE_BOOSTER}}, [](Player& player) {
        player.Tap(ShaftCell(186));
        player.Wait(1);
        // The booster also speeds up the dig in progress, which would otherwise need about another
        // second. It lasts 15 seconds, after which a new dig is again unfinished after one.
        player.Tap(Find(185));
        player.Frames(2);
        EXPECT_FALSE(IsBeingDrilled(186));
        EXPECT_EQ(CellButton(186).GetColor(), color_cell);
        player.Wait(15.1);
        player.Tap(ShaftCell(187));
        player.Wait(1);
        EXPECT_TRUE(IsBeingDrilled(187));
    });
}

TEST(Digging, TheDepthFollowsTheScrollBothWays)
{
    PlayMine({{186, CELL_TYPE_EMPTY}}, [](Player& player) {
        player.Do("tap " + ShaftCell(36) + "\nwait 0.2");
        pageMine_Node.ScrollView().SetVerticalPosition(0);
        player.Do("wait 0.1\nexpect " + Mine("cells/Meters") + " 1850m");
        player.Do("tap " + ShaftCell(0) + "\nwait 0.2\nexpect " + Mine("cells/Meters") + " 492m");

        // Position 1 is the top at 492 m and 0 the bottom at 1850 m, a span of 1358 m. This
        // position is 492 + 508.7 = 1000.7 m deep.
        pageMine_Node.ScrollView().SetVerticalPosition(1 - 508.7f / 1358);
        player.Wait(0.1);
        player.Expect(Mine("cells/Meters"), "1000m"); // whole metres, not rounded
    });
}

TEST(Digging, TheLastCellLeadsToANewShaft)
{
    std::map<int, CellValue> allButOne;
    for (int idx = 1; idx < MAX_ELEMENTS; ++idx)
        allButOne[idx] = CELL_TYPE_EMPTY;
    PlayMine(allButOne, [](Player& player) {
        // The current shaft stands at 500 seconds and the waits add about three, so it ends near
        // 503 and beats the old best of 900.
        pagemine_besttime = 900;
        pagemine_besttimecurrent = 500;
        player.Wait(1);
        EXPECT_FALSE(pageMine_cells_button_lvlup.Active());
        player.Tap(ShaftCell(0));
        player.Wait(ONE_DIG);
        player.Tap(Mine("cells/button_lvlup"));
        player.Expect(Mine("cells/LvlText"), ": 2\n+¢ x1.025");
        EXPECT_NEAR(pagemine_besttime, 503, 1);
        EXPECT_EQ(storage.count, 1);
        EXPECT_FALSE(files::Exists(MINE_PATH_FILE)) << "the finished shaft's file goes, and the new one waits";
        player.Tap(ShaftCell(186));
        // The count rises as soon as a dig starts, before the drill is through.
        EXPECT_EQ(storage.count, 2);
        player.Wait(ONE_DIG);
        Leave(player);
        storage = {};
        Load();
        EXPECT_EQ(storage.count, 2);
    });
}

TEST(Bomb, SurvivesLeavingThenDigsItsDiscAndEarnsOnePack)
{
    PlayMine({{185, CELL_TYPE_BOMB}}, [](Player& player) {
        pagemine_total = 990;
        player.Tap(Find(185));
        Leave(player);
        OpenGame(player, "mine");
        player.Tap(Find(185));
        player.Tap(ShaftCell(186));
        player.Wait(4);
        // The blast digs the 28 cells within radius 4 that lie inside the shaft. With the start
        // cell that is 29 of 407, or 7.1 percent; the total goes from 990 to 1018, past the 1000
        // that earns a pack, and the reward is 2 for each cell. The heat stays at 0, so the tap on
        // 186 started no dig of its own.
        player.Expect(Mine("cells/TotalCount"), "7.1%");
        EXPECT_EQ(pagemine_bar, 0);
        EXPECT_EQ(pagemine_total, 1018);
        EXPECT_EQ(rewardMinigame, 56);
        EXPECT_EQ(EnergyPacks(), 1);
        EXPECT_EQ(notifyScript::GetElementVarByType(notifyScript::NOTIFY_ENERGYBAR), 41);

        OpenStatistics(player);
        player.Tap(Mine("statistic/button_purple"));
        player.Tap(Mine("statistic/button_purple"));
        player.Expect(Mine("statistic/CountPurple"), "= max 2 queue");
    });
}

TEST(Bomb, IsNotLostWhenTheWindowCloses)
{
    Device device;
    device.Run([](Player& player) {
        Arrive(player);
        OpenMine(player, {{185, CELL_TYPE_BOMB}});
        player.Tap(Find(185));
    });
    device.Run([](Player&) {
        Load();
        EXPECT_EQ(storage.cell[185], CELL_TYPE_BOMB);
    });
}

TEST(Bomb, IsNotLostWhenTheGameIsKilledWhileMinimised)
{
    Device device;
    device.Run([](Player& player) {
        Arrive(player);
        OpenMine(player, {{185, CELL_TYPE_BOMB}, {186, CELL_TYPE_EMPTY}});
        player.Tap(Find(185));
        player.Pause(60);
        // A kill skips the work of an orderly close, so the bomb that the next run loads must have
        // been written during the pause.
        player.Kill();
    });
    device.Run([](Player& player) {
        Load();
        EXPECT_EQ(storage.cell[185], CELL_TYPE_BOMB);
        // Played to its end, the bomb's shaft is the one that is kept.
        Arrive(player);
        OpenGame(player, "mine");
        player.Tap(Find(185));
        player.Wait(6);
        Leave(player);
        player.Kill();
    });
    device.Run([](Player&) {
        Load();
        EXPECT_EQ(storage.cell[185], CELL_TYPE_TAKEN);
        EXPECT_NE(storage.cell[187], CELL_TYPE_HIDDEN) << "dug by the blast";
    });
}

TEST(Digging, ACountThatDisagreesWithTheCellsIsRepairedInTheFileToo)
{
    Device device;
    device.Prepare([] {
        std::vector<int> cells(MAX_ELEMENTS, CELL_TYPE_HIDDEN);
        cells[START_CELL] = cells[START_CELL + 1] = CELL_TYPE_EMPTY;
        record::Object shaft("StorageMine");
        shaft.Add("cell", cells).Add("count", 7);
        record::Write(files::PathOf("mine0.sv"), shaft);
    });
    // The second run reads the file that the first one left. If the code's first and last
    // positions in the log are equal, there is no second entry.
    for (int run = 0; run < 2; ++run) {
        device.Run([](Player& player) {
            Arrive(player);
            OpenGame(player, "mine");
            EXPECT_EQ(storage.count, 2);
            Leave(player);
        });
    }
    device.Prepare([] {
        EXPECT_EQ(record::Read(files::PathOf("mine0.sv"), "StorageMine").Get<int>("count"), 2);
        const std::string log = files::ReadAll(files::PathOf("error_log.txt"));
        EXPECT_EQ(log.find("(0xC8)"), log.rfind("(0xC8)")) << "repaired once, not at every start";
    });
}

TEST(Digging, AShaftThatCouldNotBeWrittenOnLeavingGoesWithTheNextSave)
{
    Device device;
    device.Run([](Player& player) {
        Arrive(player);
        OpenMine(player, {{186, CELL_TYPE_BOMB}});
        // The write on leaving fails and need_save stays set, so the save when the window closes
        // is the one that brings the bomb into the file.
        files::FailNthWrite(1, "mine0.sv");
        Leave(player);
        EXPECT_TRUE(need_save);
    });
    device.Run([](Player&) {
        Load();
        EXPECT_EQ(storage.cell[186], CELL_TYPE_BOMB);
    });
}

TEST(Finds, AFullContainerLeavesTheChestUntilItIsEnlarged)
{
    PlayMine({{185, CELL_TYPE_CHEST}, {186, CELL_TYPE_CHEST}}, [](Player& player) {
        // The container holds 99 at first: the chest in 185 fills it and the one in 186 stays in
        // the shaft. Each enlargement adds 5, and the two together use up both coins and the
        // purple gem.
        pagemine_chest1 = 98;
        pagemine_purple = 1;
        playerCoins = 2;
        player.Tap(Find(185));
        player.Tap(Find(186));
        EXPECT_EQ(storage.cell[186], CELL_TYPE_CHEST);

        player.Tap(Mine("button_container"));
        player.Expect(Mine("ContainerEnhance/Text"), "99 → 104");
        player.Tap(Mine("ContainerEnhance/button_1"));
        player.Tap(Mine("ContainerEnhance/button_2"));
        player.Expect(Mine("ContainerEnhance/Text"), "109 → 114");
        EXPECT_EQ(playerCoins + pagemine_purple, 0);
        player.Tap(Mine("ContainerEnhance/button_return"));
        player.Tap(Find(186));
        EXPECT_EQ(pagemine_chest1, 100);

        pageMine_ContainerEnhance.Show();
        Leave(player);
        OpenGame(player, "mine");
        EXPECT_FALSE(pageMine_ContainerEnhance.Active()) << "a visit starts on the shaft";
    });
}

TEST(Finds, APuzzlePaysAChestAndHoldsAllButGreenOnesBack)
{
    PlayMine({{185, CELL_TYPE_MATH}, {186, CELL_TYPE_CHEST}, {187, CELL_TYPE_CHEST2}, {188, CELL_TYPE_MATH}},
             [](Player& player) {
                 FixDraws({{3, 1}, {4, 3}});
                 player.Tap(Find(185));
                 // An answer given in the instant the puzzle opens has no effect; the one after
                 // two seconds counts. Until then the yellow chest in 186 stays put, while the
                 // green one in 187 is collected.
                 MathClickButton(1);
                 player.Tap(Find(186));
                 player.Tap(Find(187));
                 EXPECT_EQ(pagemine_chest1, 0);
                 EXPECT_EQ(pagemine_chest2, 1);
                 player.Wait(2);
                 player.Tap(Mine("Math/button_2"));
                 EXPECT_EQ(storage.cell[185], CELL_TYPE_TIME);

                 player.Tap(Find(188));
                 // An unanswered puzzle closes after five seconds and its cell is spent. One
                 // solved out of two gives the 50 percent below.
                 player.Wait(5.1);
                 EXPECT_FALSE(PuzzleCell());
                 EXPECT_EQ(storage.cell[188], CELL_TYPE_TAKEN);
                 OpenStatistics(player);
                 player.Expect(Mine("statistic/CountCyan"), "50%\n2");
             });
}

TEST(Finds, OpenedChestsRefillAndTheGreenOneDoesNotWait)
{
    PlayMine({{185, CELL_TYPE_TAKEN}}, [](Player& player) {
        // Cell 185 is the one dug cell, so a new chest has nowhere else to appear. The third chest
        // is green and so is the sixth, which is left alone to run out its five seconds.
        const auto collectNext = [&](CellValue chest) {
            player.WaitUntil([&] { return storage.cell[185] == chest; }, 20.1);
            player.Tap(Find(185));
        };
        for (const CellValue chest :
             {CELL_TYPE_CHEST, CELL_TYPE_CHEST, CELL_TYPE_CHEST2, CELL_TYPE_CHEST, CELL_TYPE_CHEST})
            collectNext(chest);
        player.WaitUntil([] { return randomSpawnDeleteTime > 0; }, 20.1);
        player.Expect(Mine("cells/LvlText"), "CHEST\n00:00:05");
        player.Wait(5.1);
        EXPECT_EQ(storage.cell[185], CELL_TYPE_TAKEN);
        EXPECT_EQ(sv20ints[SV20INTS_PAGEMINE_GREENPOPTOTAL], 1);
    });
}

TEST(Finds, ABoosterIsOfferedUntilThePlayerDismissesIt)
{
    PlayMine({}, [](Player& player) {
        const auto offered = [] { return pageMine_cells_button_offer_close.Active(); };
        const std::string offer = Mine("cells/button_offer_overlay/button_offer");
        playerCoins = 1;
        player.WaitUntil(offered, 150);
        player.Tap(offer);
        EXPECT_GE(booster_active, 14);
        EXPECT_EQ(playerCoins, 0);

        player.WaitUntil(offered, 150);
        player.Tap(offer + "/button_close");
        // Both earlier offers came within 150 seconds, so a further one would have shown up by
        // now.
        player.Wait(152);
        EXPECT_FALSE(offered());
    });
}

TEST(Gems, AFullSetBuysAWhiteChestButNotForTheCellUnderTheDrill)
{
    PlayMine({{185, CELL_TYPE_STONE1}}, [](Player& player) {
        // The gem in 185 makes this {1, 3, 1, 1, 0}. A white chest takes one of each of the five
        // kinds, so it is refused until the fifth is bought.
        pagemine_stone = {0, 3, 1, 1, 0};
        playerCoins = 2;
        player.Tap(Find(185));
        OpenStatistics(player);
        EXPECT_FLOAT_EQ(pageMine_statistic_count_stone[4].GetColor().a, 0.2f) << "a kind the player lacks is greyed";
        EXPECT_FLOAT_EQ(pageMine_statistic_count_stone[1].GetColor().a, 1);
        player.Tap(Mine("statistic/button_whitechest"));
        EXPECT_FALSE(isExchangeWhiteChestActive);

        player.Do("tap " + Mine("statistic/ImageStone5") + "\nwait 1.5\ntap " + Mine("statistic/button_buygems"));
        ErrorWindowLeftButton();
        player.Do("wait 0.5\ntap " + Mine("statistic/button_whitechest") + "\nwait 1");
        player.Tap(ShaftCell(186));
        // The tap before this one starts a dig on 186, and this one tries to put the chest there,
        // which is refused while the drill is in the cell. Once the dig is over, 185 and 186 are
        // both marked as places for it.
        player.Tap(ShaftCell(186));
        EXPECT_TRUE(isExchangeWhiteChestActive);
        player.Wait(ONE_DIG);
        EXPECT_EQ(std::ranges::count(pageMine_cells.Children(), "temp", &scene::Object::Name), 2);

        player.Tap(ShaftCell(186));
        EXPECT_EQ(storage.cell[186], CELL_TYPE_BOMB);
        EXPECT_EQ(pagemine_stone, (std::array{0, 2, 0, 0, 0}));
        EXPECT_FALSE(pageMine_cells.TryFind("temp"));
    });
}

TEST(Gems, OrAPurpleGem)
{
    PlayMine({}, [](Player& player) {
        pagemine_stone = {1, 3, 1, 1, 1};
        OpenStatistics(player);
        player.Do("tap " + Mine("statistic/button_buygempurple") + "\nwait 0.5");
        player.Tap(Mine("statistic/button_whitechest"));
        // The first exchange leaves {0, 2, 0, 0, 0}, no longer a full set, so this tap gives
        // nothing.
        player.Tap(Mine("statistic/button_whitechest"));
        EXPECT_EQ(pagemine_purple, 1);
        EXPECT_EQ(pagemine_stone, (std::array{0, 2, 0, 0, 0}));
    });
}

TEST(Market, SellsOnlyWhatThePlayerHasAndSwapsForAPoint)
{
    PlayMine({}, [](Player& player) {
        // Nine green chests at 110 percent of the base price of 80 bring 9 × 80 × 1.1 = 792. With
        // eight the sale is refused and the count turns red for about two seconds.
        marketSlots[0] = {.deal = {ChestKind::Green, 9, 110}, .timer = 400};
        pagemine_chest2 = 8;
        const std::uint64_t cash = playerCash;
        player.Tap(Mine("button_market"));
        player.Tap(Mine("marketplace/c1"));
        EXPECT_EQ(pageMine_Container_Text.GetText(), "0\n<color=red>8</color>");
        player.Wait(2.1);
        EXPECT_EQ(pageMine_Container_Text.GetText(), "0\n8");

        pagemine_chest2 = 9;
        player.Tap(Mine("marketplace/c1"));
        EXPECT_EQ(playerCash - cash, 792u);
        EXPECT_EQ(pagemine_chest2, 0);
        EXPECT_FALSE(pageMine_marketplace_c[0].Interactable());

        playerCoins = 1;
        player.Tap(Mine("marketplace/button_swap"));
        player.Wait(2.1);
        EXPECT_TRUE(pageMine_marketplace_c[0].Interactable());
        EXPECT_EQ(playerCoins, 0);
    });
}

TEST(Market, TheSuperOfferAlternatesAndRestsAfterASale)
{
    PlayMine({}, [](Player& player) {
        const auto buys = [](Color chest) { return [chest] { return pageMine_offer_Image.GetColor() == chest; }; };
        const std::string offer = Mine("marketplace/button_offer");
        player.Tap(Mine("button_market"));
        player.WaitUntil(buys(colors::GREEN), 11);
        player.Wait(1);
        playerCoins = 1;
        // The offer wants 15 green chests and a coin: with 14 the coin is kept, with 15 the sale
        // brings 1500.
        pagemine_chest2 = 14;
        player.Tap(offer);
        EXPECT_EQ(playerCoins, 1);

        pagemine_chest2 = 15;
        player.Tap(offer);
        EXPECT_EQ(pagemine_earnedcash, 1500u);
        EXPECT_EQ(playerCoins, 0);
        // After the sale the button stays shut for over eight seconds. Then green returns with a
        // new countdown, and yellow takes its turn when that has run down.
        player.Wait(8.5);
        EXPECT_FALSE(pageMine_offer.Interactable());
        player.WaitUntil(buys(colors::GREEN), 2);
        player.Expect(offer + "/Text", "00:00:09");
        player.WaitUntil(buys(colors::YELLOW), 9.5);
    });
}
