// Every quest, moved on by pointer through the thing that its text asks for.
#include "fixture.h"
#include "game/input/hold_gestures.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/regions.h"
#include "minigames/arcade.h"
#include "minigames/mine/market_offers.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/tapping/tapping_game.h"
#include "minigames/tapping/tapping_objects.h"
#include "minigames/tapping/tapping_rules.h"
#include "notify/quests/quest_banner.h"
#include "notify/quests/quests.h"
#include "notify/saved_ints.h"
#include "pages/drawers/rewards.h"
#include "pages/palette/palette_order.h"
#include "pages/store/store_objects.h"
#include "pages/store/store_state.h"
#include "support/boards.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace notifyScript;
using namespace theGame;
using namespace test;

namespace {

// Has no trailing newline, so it can end a longer script. The cells must have been tapped on the
// build page before this buys them.
constexpr const char* BUY = "tap pageBuild/Panel/FinishBuyButton\n wait 1";

/// An empty grid, plenty of cash and these quests running.
void Begin(Player& player, const Types& quests)
{
    // The order matters: arriving may bring rows of its own, so the list is emptied after it, and
    // the quests start last or they would be wiped too.
    Arrive(player);
    playerCash = 1'000'000;
    RemoveAllRows();
    for (const NotifyType quest : quests)
        StartQuest(quest);
}

// Gives each list of quests a run of its own, with Begin done before the body sees the player.
void PlayQuests(const Types& quests, const std::function<void(Player&)>& body)
{
    Play([&](Player& player) {
        Begin(player, quests);
        body(player);
    });
}

/// The quest is still running, and is over once the script has been played.
void ExpectCompletedBy(Player& player, NotifyType quest, const std::string& script)
{
    // The check before the script pins the completion on that script. Both checks are EXPECTs, so
    // after a failure the script is still played and later steps find the state they build on.
    EXPECT_TRUE(IsElementByType(quest)) << "quest " << quest << " ended too early";
    player.Do(script);
    EXPECT_FALSE(IsElementByType(quest)) << "quest " << quest << " did not end";
}

void OpenPalette(Player& player, const std::string& control)
{
    player.Do("tap pageAdd_openbutton\n wait 1\n tap pageAdd/Panel/" + control + "\n wait 1");
}

void Choose(Player& player, CellType type)
{
    // A palette button is numbered by its type's position in this table, so the type has to be
    // listed there; otherwise the number would be the table's size. Wires have a separate button
    // and skip the lookup.
    const auto& types = buildAddPageIdToCellIdReference;
    OpenPalette(player, type == CELL_TYPE_WIRE
                            ? "add0"
                            : fmt::format("Panel/Node/add{}", std::ranges::find(types, type) - types.begin()));
}

// Only builds the script: tap the cell, wait for its page, press the page's action button.
// ExpectCompletedBy can then check the quest before the script is played.
std::string ActOn(const std::string& place)
{
    return "tap " + place + "\n wait 1\n tap pageCell/Panel/action\n wait 1";
}

} // namespace

TEST(QuestEvents, CrankingAndUpgradingGenerators)
{
    PlayQuests({NOTIFY_QUEST_001_CRANK_CLUSTER, NOTIFY_QUEST_033_UPGRADE_MANUAL, NOTIFY_QUEST_024_CRANK_120S,
                NOTIFY_QUEST_032_CRANK_600S},
               [](Player& player) {
                   // The first line of a drawing is its top row and y falls from there. With the
                   // corner at (23, 26), the generators stand at (25, 26), (23, 24), (27, 24) and
                   // (25, 22), around the receiver at (25, 24).
                   Draw({23, 26}, {"..M..", "..v..", "M>c<M", "..^..", "..M.."});
                   player.Do("hold 25,26 4.2\n hold 23,24 4.2\n hold 27,24 4.2");
                   ExpectCompletedBy(player, NOTIFY_QUEST_001_CRANK_CLUSTER, "hold 25,22 4.2");
                   // Four holds of 4.2 seconds make 16.8, and both time quests collect it side by
                   // side.
                   EXPECT_NEAR(GetElementVarByType(NOTIFY_QUEST_024_CRANK_120S), 17, 1);
                   EXPECT_NEAR(GetElementVarByType(NOTIFY_QUEST_032_CRANK_600S), 17, 1);

                   // Sets the cranked time directly, since reaching 600 seconds by holding would
                   // take ten minutes of play before the upgrade could be tried.
                   sv20ints[SV20INTS_MOVE_MANUAL_SECONDS] = 600;
                   ExpectCompletedBy(player, NOTIFY_QUEST_033_UPGRADE_MANUAL, ActOn("25,22"));
               });
}

TEST(QuestEvents, TappingUpgradedGeneratorsByTheDozen)
{
    PlayQuests({NOTIFY_QUEST_003_CRANK_FIVE_CLUSTERS}, [](Player& player) {
        // The clusters spread over 55 columns and 27 rows, so the land is bought before they are
        // drawn and tapped.
        for (int region = 0; region < REGION_COUNT; ++region)
            PlayerBuyGras(region);
        std::vector<std::string> taps;
        for (int cluster = 0; cluster < 13; ++cluster) {
            // Clusters stand 11 cells apart, five to a row. The 4 added to y leaves room for a
            // drawing that reaches four rows down, so the lowest one ends at y = 0. Cluster 12,
            // the last, has its corner at (22, 26).
            const Place corner{11 * (cluster % 5), 11 * (cluster / 5) + 4};
            Draw(corner, {"..M..", "..v..", "M>c<M", "..^..", "..M.."});
            // Offsets of the four Ms in the drawing. They are queued cluster by cluster, so every
            // fourth tap completes a cluster.
            for (const auto [dx, dy] : {Place{2, 0}, Place{0, -2}, Place{4, -2}, Place{2, -4}}) {
                // At the top level a tap is enough to crank a generator, where the other test has
                // to hold the pointer for seconds.
                SetCellVar(corner.x + dx, corner.y + dy, MANUAL_TOP_LEVEL, -1);
                taps.push_back(fmt::format("tap {},{}\n wait 0.2", corner.x + dx, corner.y + dy));
            }
        }
        for (std::size_t tapped = 1; tapped <= taps.size(); ++tapped) {
            player.Do(taps[tapped - 1]);
            // Five clusters of four are complete at tap 20. That same tap ends the first quest and
            // starts its follower, which lasts until tap 52, the last of 13 clusters.
            EXPECT_EQ(IsElementByType(NOTIFY_QUEST_003_CRANK_FIVE_CLUSTERS), tapped < 20) << tapped;
            EXPECT_EQ(IsElementByType(NOTIFY_QUEST_006_CRANK_MANY), tapped >= 20 && tapped < 52) << tapped;
        }
    });
}

TEST(QuestEvents, LayingWires)
{
    PlayQuests({NOTIFY_QUEST_005_SLIDE_WIRES, NOTIFY_QUEST_019_CONNECT_TOWER}, [](Player& player) {
        // Four generators in column 25 face four receivers in column 27, in rows 26 down to 23, so
        // one slide of three cells joins each pair.
        Draw({25, 26}, {"M.c", "M.c", "M.c", "M.c"});
        Draw({24, 27}, {"1"});
        Choose(player, CELL_TYPE_WIRE);
        player.Tap("pageBuild/Panel/button_slidemode");
        const auto slide = [](int y) {
            return fmt::format("press 25,{0}\n move 26,{0}\n move 27,{0}\n release\n wait 1", y);
        };
        // Three of the four pairs are joined here; the quest has to survive these and end with the
        // slide in row 23. In slide mode releasing the pointer is the last step, with no separate
        // purchase.
        for (const int y : {26, 25, 24})
            player.Do(slide(y));
        ExpectCompletedBy(player, NOTIFY_QUEST_005_SLIDE_WIRES, slide(23));

        // The same button switches slide mode off again, so the following wire can be laid cell by
        // cell.
        player.Tap("pageBuild/Panel/button_slidemode");
        // The wire climbs from (24, 27) to row 29, crosses to column 27 and comes down to row 27.
        // Nothing counts until it is bought, which is why the tower quest is still running after
        // the taps.
        player.Do("tap 24,27\n tap 24,28\n tap 24,29\n tap 25,29\n tap 26,29\n tap 27,29\n tap 27,28\n tap 27,27");
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_019_CONNECT_TOWER));
        // This quest wasn't in the starting list: it came with the end of the sliding quest. One
        // purchase ends it together with the tower quest.
        ExpectCompletedBy(player, NOTIFY_QUEST_007_LONGEST_WIRE, BUY);
        EXPECT_FALSE(IsElementByType(NOTIFY_QUEST_019_CONNECT_TOWER));
    });
}

TEST(QuestEvents, AGridThatAlreadyStandsCountsAtTheNextStart)
{
    Device device;
    device.Run([](Player& player) {
        Begin(player, {});
        // The tower is wired before its quest starts, and by drawing rather than by pointer. No
        // later wiring is left to report it, so completion depends on the check made at the next
        // start.
        Draw({25, 27}, {"1>"});
        StartQuest(NOTIFY_QUEST_019_CONNECT_TOWER);
    });
    device.Run([](Player& player) {
        // The follower's presence shows that the tower quest was already settled while loading,
        // before the banner appears.
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_020_HOLD_CONTROLLER));
        EXPECT_FALSE(varlist::questCompleted.Active()) << "the banner waits for the curtain";
        // Fails if the banner hasn't shown within six seconds.
        player.WaitUntil([] { return varlist::questCompleted.Active(); }, 6);
    });
}

TEST(QuestEvents, BuyingMovingAndUpgrading)
{
    PlayQuests({NOTIFY_QUEST_010_BUY_DIESEL, NOTIFY_QUEST_028_BUY_WIND, NOTIFY_QUEST_002_MOVE_BUILDING,
                NOTIFY_QUEST_034_UPGRADE_PLANT},
               [](Player& player) {
                   Choose(player, CELL_TYPE_GENERATOR);
                   player.Tap("24,25");
                   ExpectCompletedBy(player, NOTIFY_QUEST_010_BUY_DIESEL, BUY);

                   // Redraws the diesel at (24, 25), wired to the station at (26, 25). Capacitors
                   // stand above and below the station, which leaves (27, 25) as the place for the
                   // third.
                   Draw({24, 26}, {"..c.", "D>d.", "..c."});
                   Choose(player, CELL_TYPE_CAPACITOR);
                   player.Tap("27,25");
                   ExpectCompletedBy(player, NOTIFY_QUEST_011_DISTRIBUTION, BUY);

                   // Three diesels go into row 28 and three wind plants into row 29. Each group is
                   // tapped first and then paid for with one purchase, so the quests have to count
                   // cells, not purchases.
                   for (const auto& [type, row] : {std::pair(CELL_TYPE_GENERATOR, 28), std::pair(CELL_TYPE_WIND, 29)}) {
                       Choose(player, type);
                       player.Do(fmt::format("tap 24,{0}\n tap 25,{0}\n tap 26,{0}\n {1}", row, BUY));
                   }
                   // Four diesels were bought, but the first one came before this quest had
                   // started and isn't credited.
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_012_BUY_MANY_DIESELS), 3);
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_028_BUY_WIND), 3);

                   Draw({25, 27}, {"1>"});
                   ExpectCompletedBy(player, NOTIFY_QUEST_034_UPGRADE_PLANT, ActOn("25,27"));
                   // Closes the cell page that the upgrade opened, so the palette can be reached
                   // again.
                   player.Do("back\n wait 1");
                   OpenPalette(player, "button_move");
                   // Picks up a diesel bought above. The move counts only once it is set down, in
                   // the free cell next to it.
                   player.Tap("26,28");
                   ExpectCompletedBy(player, NOTIFY_QUEST_002_MOVE_BUILDING, "tap 27,28");
               });
}

TEST(QuestEvents, OtherWaysToAThirdCapacitor)
{
    // Each way gets a new game, because completing the quest ends it and leaves the board changed.
    // The steps in prepare must not complete it; only lastStep may.
    const auto expectWay = [](const std::function<void(Player&)>& prepare, const std::string& lastStep) {
        PlayQuests({NOTIFY_QUEST_011_DISTRIBUTION}, [&](Player& player) {
            // Two capacitors touch the station at (26, 25) from above and below. The third, at
            // (27, 26), touches it only at a corner and doesn't count yet.
            Draw({24, 26}, {"..cc", "D>d.", "..c."});
            prepare(player);
            ExpectCompletedBy(player, NOTIFY_QUEST_011_DISTRIBUTION, lastStep);
        });
    };
    const auto pickCorner = [](Player& player) {
        OpenPalette(player, "button_move");
        player.Tap("27,26");
    };
    // Acting on the station itself is enough, with no capacitor moved.
    expectWay([](Player&) {}, ActOn("26,25"));
    // Moving the corner capacitor down one cell puts it beside the station.
    expectWay(pickCorner, "tap 27,25");
    // Ends on the same cell, but goes through the move page's add button first.
    expectWay(pickCorner, "tap pageMove/Panel/button_add\n tap pageMove/Panel/Node/Node/eq1\n tap 27,25");
}

TEST(QuestEvents, SellingAndRemovingStorage)
{
    PlayQuests({NOTIFY_QUEST_025_SELL_STORED_200MWH, NOTIFY_QUEST_030_SELL_STORED_100MWH,
                NOTIFY_QUEST_DAILY_043_SELL_CAPACITORS, NOTIFY_QUEST_039_REMOVE_STORAGE},
               [](Player& player) {
                   // Both selling quests take the energy of any storage, while the daily one takes
                   // the capacitors' share, so it is passed on its own. The sums stay far below
                   // the goals, as a finished quest would have no counter left to read.
                   const auto expectSold = [](int kWh, int fromCapacitors) {
                       EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_025_SELL_STORED_200MWH), kWh);
                       EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_030_SELL_STORED_100MWH), kWh);
                       EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_DAILY_043_SELL_CAPACITORS), fromCapacitors);
                   };
                   Build({25, 25}, CELL_TYPE_CAPACITOR, 100'000);
                   Build({26, 25}, CELL_TYPE_BATTERY, 2000);
                   // The capacitor's 100,000 comes to 1000 kWh and the battery's 2000 to 2000 kWh:
                   // 3000 in total, 1000 of it from the capacitor.
                   player.Do("hold 25,25 2\n wait 0.2\n hold 26,25 2\n wait 0.2");
                   expectSold(3000, 1000);

                   // Refilled before each further way of selling, so each adds exactly 1000 to
                   // both sums. With fast capture on, a tap sells what took a hold before.
                   SetCellVar(25, 25, 100'000, -1);
                   managerStore_8 = FAST_CAPTURE_ON;
                   player.Do("tap 25,25\n wait 0.2");
                   expectSold(4000, 2000);

                   SetCellVar(25, 25, 100'000, -1);
                   // Gives the manager time left to work with, so its page opens and the
                   // capacitors can be sold from its bar.
                   managerStore_managerTimer = 600;
                   player.Do("tap upPanel/button_manager\n wait 1");
                   player.Hold(varlist::upPanel_manager_bar_capacitor.Path(), 2);
                   player.Do("wait 0.2\n back\n wait 1");
                   expectSold(5000, 3000);

                   // The limit for removed storage lies between these two: 900,000 counts and
                   // 899,999 doesn't. Both are deleted in one go, so the result of 1 also shows
                   // that the cells are judged singly.
                   SetCellVar(25, 25, 900'000, -1);
                   Build({27, 25}, CELL_TYPE_CAPACITOR, 899'999);
                   OpenPalette(player, "button_delete");
                   player.Do("tap 25,25\n tap 27,25\n tap pageDelete/Panel/button_delete\n wait 1");
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_039_REMOVE_STORAGE), 1);
               });
}

TEST(QuestEvents, WindingTheControllerAndRefuelling)
{
    PlayQuests({NOTIFY_QUEST_020_HOLD_CONTROLLER}, [](Player& player) {
        globalController = 100;
        globalControllerLoad = 3000;
        ExpectCompletedBy(player, NOTIFY_QUEST_020_HOLD_CONTROLLER, "hold upPanel/partController/load 2");
        // The follower starts when the winding ends the first quest, yet it is credited with
        // nearly the whole gain over the initial 100.
        EXPECT_NEAR(GetElementVarByType(NOTIFY_QUEST_021_CONTROLLER_SECONDS), globalController - 100, 3);
        EXPECT_GE(globalController, 3000);

        constexpr int LITRES_IN_A_TANK = 4200;
        // Both tanks start empty, so each refill is worth a full 4200 litres. The refuelling quest
        // is another follower of the controller quest.
        Build({25, 25}, CELL_TYPE_GENERATOR, 0);
        Build({26, 25}, CELL_TYPE_GENERATOR, 0);
        player.Do("hold 25,25 3\n wait 0.2");
        EXPECT_NEAR(GetElementVarByType(NOTIFY_QUEST_023_REFUEL), LITRES_IN_A_TANK, 1);
        // With fast capture a single tap fills the second tank, which brings the sum to 8400.
        managerStore_8 = FAST_CAPTURE_ON;
        player.Do("tap 26,25\n wait 0.2");
        EXPECT_NEAR(GetElementVarByType(NOTIFY_QUEST_023_REFUEL), 2 * LITRES_IN_A_TANK, 1);
    });
}

TEST(QuestEvents, GrowingPowerThenACleanReport)
{
    Device device;
    device.Run([](Player& player) {
        Begin(player, {});
        // Drawn before the quests start, so they must be completed by the power that the running
        // game reports, not by the building.
        Draw({25, 27}, {"N>"}, 2);
        for (const NotifyType quest :
             {NOTIFY_QUEST_022_POWER_120MW, NOTIFY_QUEST_029_POWER_250MW, NOTIFY_QUEST_037_LINE_POWER})
            StartQuest(quest);
        // One plant has to pass the three marks, the highest of them 250 MW, within this wait.
        ExpectCompletedBy(player, NOTIFY_QUEST_037_LINE_POWER, "wait 10.5");
        EXPECT_FALSE(IsElementByType(NOTIFY_QUEST_022_POWER_120MW));
        EXPECT_FALSE(IsElementByType(NOTIFY_QUEST_029_POWER_250MW));
    });
    // Just over five minutes pass with the game closed. The report quest, started by the line
    // power quest, has to come through the restart.
    device.PassTime(301);
    device.Run([](Player& player) {
        ExpectCompletedBy(player, NOTIFY_QUEST_038_CLEAN_REPORT, "wait 7\n tap upPanel/button_report\n wait 1");
    });
}

TEST(QuestEvents, CollectingRewardsAndSpinning)
{
    PlayQuests({NOTIFY_QUEST_031_HOURLY_REWARDS, NOTIFY_QUEST_DAILY_041_HOURLY_REWARDS,
                NOTIFY_QUEST_040_MINIGAME_REWARD, NOTIFY_QUEST_DAILY_042_MINIGAME_REWARD,
                NOTIFY_QUEST_009_WINNING_SPINS, NOTIFY_QUEST_035_SPINS, NOTIFY_QUEST_DAILY_044_SPINS},
               [](Player& player) {
                   // Marks a minigame reward as ready to collect, without playing for it.
                   rewardMinigame = REWARD_CASINO_GOAL;
                   player.Do("tap upPanel/button_rew\n wait 1\n tap upPanel/partREW/Panel/button_0");
                   // One collection counts for the chain's quest and the daily one alike.
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_031_HOURLY_REWARDS), 1);
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_DAILY_041_HOURLY_REWARDS), 1);
                   ExpectCompletedBy(player, NOTIFY_QUEST_040_MINIGAME_REWARD, "tap upPanel/partREW/Panel/button_2");
                   EXPECT_FALSE(IsElementByType(NOTIFY_QUEST_DAILY_042_MINIGAME_REWARD));

                   constexpr int SPINS = 4;
                   int wins = 0;
                   for (int spin = 1; spin <= SPINS; ++spin) {
                       // The other spins are left to chance, so this one is fixed to make sure
                       // that at least one win is counted.
                       if (spin == SPINS)
                           FixDraws({{3, 1}}); // wins on all three lines
                       const std::uint64_t cash = playerCash;
                       player.Do("tap upPanel/partREW/Panel/Panel/button_3\n wait 5");
                       // A spin is a win if the cash is higher after it than before, a measure
                       // that doesn't rely on the quest's own count.
                       wins += playerCash > cash;
                   }
                   // At least one spin has to lose, or the counters for wins and for spins would
                   // agree even if they were mixed up.
                   ASSERT_LT(wins, SPINS);
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_009_WINNING_SPINS), wins);
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_035_SPINS), SPINS);
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_DAILY_044_SPINS), SPINS);
               });
}

TEST(QuestEvents, PlayingTheTappingGame)
{
    PlayQuests({NOTIFY_QUEST_004_TAP_SCORE_50, NOTIFY_QUEST_008_TAP_SCORE_500, NOTIFY_QUEST_027_TAP_SCORE_1500,
                NOTIFY_QUEST_036_TAP_ADVANCED},
               [](Player& player) {
                   const auto nextHit = [&] {
                       const auto& cells = varlist::pageMiniGame_button;
                       const auto lit = [&] {
                           return std::ranges::find(cells, colors::BLACK, &scene::Object::GetColor);
                       };
                       // A target lights up by itself after a while, so wait for one. The path is
                       // looked up afterwards, as a different cell may be lit each time.
                       player.WaitUntil([&] { return lit() != cells.end(); }, 3);
                       return "tap " + lit()->Path();
                   };
                   OpenGame(player, "minigame");
                   for (const auto& [quest, score] :
                        {std::pair(NOTIFY_QUEST_004_TAP_SCORE_50, 50), std::pair(NOTIFY_QUEST_008_TAP_SCORE_500, 500),
                         std::pair(NOTIFY_QUEST_027_TAP_SCORE_1500, 1500)}) {
                       // One point short, so a single hit has to reach the goal. The wait for a
                       // lit cell happens before ExpectCompletedBy makes its first check.
                       miniGame_totalscore = score - 1;
                       ExpectCompletedBy(player, quest, nextHit());
                   }
                   // The three hits above count as well. The limit of 1000 turns a quest that
                   // never ends into a failure instead of an endless loop.
                   int hits = 3;
                   for (; IsElementByType(NOTIFY_QUEST_036_TAP_ADVANCED) && hits < 1000; ++hits)
                       player.Do(nextHit());
                   EXPECT_GE(hits, 30);
                   EXPECT_LT(hits, 1000);
               });
}

TEST(QuestEvents, WorkingTheMineAndOnToTheSaveSlots)
{
    PlayQuests({NOTIFY_QUEST_013_FIRST_DIGS, NOTIFY_QUEST_017_WHITE_CHEST, NOTIFY_QUEST_026_MINE_BOMB},
               [](Player& player) {
                   using namespace mineScript;
                   OpenMine(player, {{185, CELL_TYPE_EMPTY}});
                   // The quest asks for 26 cells, so one more dig completes it.
                   pagemine_total = 25;
                   ExpectCompletedBy(player, NOTIFY_QUEST_013_FIRST_DIGS, "tap " + ShaftCell(186) + "\n wait 2.1");
                   // The dig that ends the first quest is also credited to the follower it starts.
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_016_DIG_MANY), 1);
                   // Leaves the mine before the dig has had its two seconds.
                   player.Do("tap " + ShaftCell(187) + "\n tap " + Mine("button_back") + "\n wait 1");
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_016_DIG_MANY), 1) << "an abandoned dig does not count";

                   OpenGame(player, "mine");
                   // Stocks the stones that the white chest is made from, in place of digging for
                   // them.
                   pagemine_stone.fill(1);
                   player.Do("tap " + Mine("button_stats") + "\n wait 1");
                   player.Do("tap " + Mine("statistic/button_whitechest") + "\n wait 1");
                   ExpectCompletedBy(player, NOTIFY_QUEST_017_WHITE_CHEST, "tap " + ShaftCell(186) + "\n wait 1");
                   ExpectCompletedBy(player, NOTIFY_QUEST_026_MINE_BOMB, "tap " + Find(186) + "\n wait 5");
                   EXPECT_GT(pagemine_total, 40);
                   // The blast clears many cells at once, and each must reach the counter: all
                   // cells dug since the total was set to 25.
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_016_DIG_MANY), pagemine_total - 25);

                   // The offers ask for 7 and 9 chests. Ten of each are in stock, and the timers
                   // are long enough for the deals to last through the taps.
                   marketSlots[0] = {.deal = {ChestKind::Yellow, 7, 100}, .timer = 400};
                   marketSlots[1] = {.deal = {ChestKind::Green, 9, 100}, .timer = 400};
                   pagemine_chest1 = pagemine_chest2 = 10;
                   for (const char* control : {"button_market", "marketplace/c1", "marketplace/c2", "button_back"})
                       player.Do("tap " + Mine(control) + "\n wait 1");
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_014_SELL_YELLOW_CHESTS), 7);
                   EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_015_SELL_GREEN_CHESTS), 9);

                   player.Do("tap upPanel/partDown/button_off\n wait 1");
                   ExpectCompletedBy(player, NOTIFY_QUEST_018_SAVE_SLOTS, "tap pageHelp/Panel/button_memory");
               });
}

TEST(QuestEvents, TimePassingAndMidnights)
{
    Device device;
    // The run starts a minute before midnight. Arriving and waiting 30 seconds stay within the
    // first day, and the further 25 seconds cross into the next.
    device.options.wallMilliseconds = Options::Moment("2026-03-10T23:59:00Z");
    device.Run([](Player& player) {
        Begin(player, {NOTIFY_QUEST_DAILY_045_PLAY_TIME, NOTIFY_QUEST_DAILY_047_01});
        // Puts the streak at two days out of three, so the coming midnight decides it.
        SetSliderInType(NOTIFY_QUEST_DAILY_047_01, 2);
        Draw({25, 27}, {"N>"}, 2);
        player.Wait(30);
        EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_DAILY_045_PLAY_TIME), 30);

        day_supply_procent = day_supply_counter = 0; // the day's first seconds had no plant
        const int points = playerCoins;
        ExpectCompletedBy(player, NOTIFY_QUEST_DAILY_047_01, "wait 25");
        EXPECT_EQ(playerCoins, points + 2);
        // Three hours of income at 24,900 each are 74,700.
        EXPECT_EQ(FindElementByType(NOTIFY_QUEST_REWARD)->buttonText, "+ ¢74.70k");
        // The next stage of the streak carries on from 3 instead of starting at zero.
        EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_DAILY_047_02), 3);
        // The daily quest gives way to the next one at midnight, finished or not.
        EXPECT_FALSE(IsElementByType(NOTIFY_QUEST_DAILY_045_PLAY_TIME));
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_DAILY_041_HOURLY_REWARDS));
        // One hour on the controller can't cover the 24 hours away, so the supply fails and the
        // streak breaks.
        globalController = 3600;
    });
    device.PassTime(24 * 3600);
    device.Run([](Player&) {
        EXPECT_FALSE(IsElementByType(NOTIFY_QUEST_DAILY_047_02));
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_DAILY_047_01));
        // A broken streak falls back to its first stage with nothing counted.
        EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_DAILY_047_01), 0);
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_DAILY_042_MINIGAME_REWARD));
    });
}
