/*
 * Drives the quests through their reporting functions instead of the pointer, so whole chains can
 * be checked quickly. A Case names a quest, its goal, its pay and its followers, and its Progress
 * sets the quantity that the quest measures. Walk plays one Case alone, first one short of the
 * goal and then at it. The board, the counters and the notification list are shared game state, so
 * the board is emptied first and Walk clears the list for each quest. Further tests cover
 * numbering, the streak and the daily rotation.
 */
#include "fixture.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/wires.h"
#include "grid/progress/level.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/tapping/tapping_rules.h"
#include "notify/quests/daily_quests.h"
#include "notify/quests/quest_banner.h"
#include "notify/quests/quest_scans.h"
#include "notify/quests/quests.h"
#include "notify/saved_ints.h"

#include <set>

using namespace notifyScript;
using namespace theGame;
using namespace test;

namespace {

/// Sets a quest's measure to a value and reports it.
using Progress = std::function<void(NotifyType, int)>;

const Progress COUNTER = [](NotifyType type, int value) {
    // Adds just the difference, so the counter ends at the value wherever it stood.
    IncreaseElementVarByType(type, value - GetElementVarByType(type));
};
const Progress EVENT = [](NotifyType type, int happened) {
    // One short of a goal of 1 is 0, meaning that nothing has happened yet and nothing is
    // reported.
    if (happened)
        CheckQuest(type);
};
const Progress SOLD_KWH = [](NotifyType type, int kWh) {
    ReportStoredEnergySold(kWh - GetElementVarByType(type), true);
};
const Progress TAPPING_SCORE = [](NotifyType, int score) {
    // The score is set first, because the report compares the total as it stands.
    miniGame_totalscore = score;
    ReportTappingHit();
};
const Progress DUG_CELLS = [](NotifyType type, int cells) {
    pagemine_total = cells;
    CheckQuest(type);
};
const Progress LINE_POWER = [](NotifyType, int kW) {
    powerLinePowerKiloWatt = kW;
    ReportPowerChanged();
};
const Progress FULL_SUPPLY_DAYS = [](NotifyType type, int days) {
    // Reports only the days still missing: for a goal of 6 the first call adds five days and the
    // second one more.
    for (int day = GetElementVarByType(type); day < days; ++day)
        UpdateStreakQuests(true);
};

/// Takes the starting layout out of the counts.
void EmptyTheBoard()
{
    Cell.fill({});
    capacitorPowerKiloWatt = 0;
}

/// Plants wired generators along the board's lowest rows; every four feed one receiver.
void PlantGenerators(int count, int crank)
{
    // Runs over the whole row, so generators left from a larger earlier count are cleared.
    for (int x = 0; x < MAX_CELLS; ++x) {
        const int wire = 100 + x;
        Cell(x, 1) =
            x < count ? CellRecord{.c_type = CELL_TYPE_MANUAL, .c_systemmark = crank, .c_wire = wire} : CellRecord{};
        // The wire's cell points to its receiver by a negative cell ID. Columns 0 to 3 share the
        // one at (0, 3), columns 4 to 7 the one at (1, 3), and 52 generators make 13 clusters.
        Cell(x, 2).c_volt = -ConvertCellToID(x / 4, 3);
        Wire.at(wire).wire_countof = 1;
        WireCell.at(wire)[0] = {x, 2};
    }
}

Progress GeneratorsAt(int crank)
{
    return [crank](NotifyType, int count) {
        PlantGenerators(count, crank);
        ReportFullCrank();
    };
}

const Progress CAPACITORS_ON_STATION = [](NotifyType type, int count) {
    Cell(10, 10).c_type = CELL_TYPE_DISTRIBUTION;
    // The station has to be the destination of a wire, so a wire of one cell is made to end there.
    Wire.at(99) = {.wire_countof = 1, .wire_destposid = ConvertCellToID(10, 10)};
    // Directions start at 1. Capacitors from the call before stay, so going from 2 to 3 adds one
    // neighbour.
    for (int direction = 1; direction <= count; ++direction)
        Cell(GetPosByDirection(10, 10, direction)) = {.c_type = CELL_TYPE_CAPACITOR, .c_systemmark = 1};
    CheckQuest(type);
};

struct Case {
    int type;
    Progress progress;
    int goal;
    int reward;
    // In the order in which their rows are expected to appear.
    std::vector<int> follows = {};
};

/// Runs a quest alone: one short of its goal it stays, at its goal it pays and starts what follows.
void Walk(const Case& quest, NotifyType rewardType)
{
    SCOPED_TRACE(quest.type);
    const auto type = static_cast<NotifyType>(quest.type);
    RemoveAllRows();
    StartQuest(type);
    // Starting must not complete a quest at once, even if the goal is already met: quest 42 leaves
    // 250,000 kW behind when 51 starts with a goal of 195,000.
    ASSERT_TRUE(IsElementByType(type));
    // Placeholders look like [000], so a leftover "[0" is one that got no value.
    EXPECT_EQ(FindElementByType(type)->descText.find("[0"), std::string::npos) << "an argument is missing";
    quest.progress(type, quest.goal - 1);
    EXPECT_EQ(AllTypes(), Types{type});

    quest.progress(type, quest.goal);
    // The pay is posted before the followers start, so its row comes first.
    Types expected{rewardType};
    for (const int next : quest.follows)
        expected.push_back(static_cast<NotifyType>(next));
    EXPECT_EQ(AllTypes(), expected);
    EXPECT_EQ(GetElementVarByType(rewardType), quest.reward);
}

} // namespace

TEST(Quests, EveryQuestOfTheChainTheDayAndTheStreakIsReachedMetAndPaid)
{
    PlayFreely([](Player& player) {
        EmptyTheBoard();
        constexpr int OFFER = NOTIFY_AD_CASH_REWARD;
        const Case chain[] = {
            {12, GeneratorsAt(130), 4, 200, {14}},
            {47, EVENT, 1, 50},
            {14, EVENT, 1, 200, {15, 16}},
            {15, GeneratorsAt(130), 20, 300, {18}},
            {18, GeneratorsAt(90), 52, 10'000},
            {16, TAPPING_SCORE, 50, 250, {17}},
            {17, EVENT, 1, 250, {19}},
            {19, EVENT, 1, 250, {20, 21, 37}},
            {20, TAPPING_SCORE, 500, 250},
            {37, COUNTER, 120, 500, {45}},
            {45, COUNTER, 600, 5000},
            {21, COUNTER, 5, 400, {22, OFFER}},
            {22, EVENT, 1, 400, {23}},
            {23, CAPACITORS_ON_STATION, 3, 400, {24}},
            {24, COUNTER, 20, 5000, {35}},
            {35, LINE_POWER, 120'000, 400, {26, 44}},
            {26, DUG_CELLS, 26, 400, {29, 28, 27}},
            {27, COUNTER, 50, 1000},
            {28, COUNTER, 25, 1500},
            {29, COUNTER, 500, 2000, {30}},
            {30, EVENT, 1, 2000, {31, 43}},
            {43, SOLD_KWH, 100'000, 1000},
            {31, EVENT, 1, 500, {32}},
            {32, EVENT, 1, 2500, {33}},
            {33, EVENT, 1, 500, {34, 36, 42, 68}},
            {34, COUNTER, 7200, 1000},
            {42, LINE_POWER, 250'000, 2000},
            {68, EVENT, 1, 2500},
            {36, COUNTER, 50'000, 2000, {39, 40}},
            {39, EVENT, 1, 1000},
            {40, TAPPING_SCORE, 1500, 1500, {38}},
            {38, SOLD_KWH, 200'000, 3000, {41}},
            {41, COUNTER, 10, 10'000},
            {44, COUNTER, 3, 2000, {48, 49, 50}},
            {49, COUNTER, 50, 5000},
            {50, EVENT, 1, 2000},
            {48, EVENT, 1, 4000, {51, OFFER}},
            {51, LINE_POWER, 195'000, 7500, {58}},
            {58, EVENT, 1, 5000, {59}},
            {59, COUNTER, 20, 50'000, {60}},
            {60, EVENT, 1, 25'000},
        };
        // 12 and 47 are the roots, which no case in the table leads to. Any other quest must stand
        // below one that it follows, or the check in the loop fails.
        std::set<int> reached{12, 47};
        for (const Case& quest : chain) {
            EXPECT_TRUE(reached.contains(quest.type)) << quest.type;
            Walk(quest, NOTIFY_QUEST_REWARD);
            reached.insert(quest.follows.begin(), quest.follows.end());
        }
        for (const Case& daily : {Case{61, COUNTER, 10, 83}, Case{63, EVENT, 1, 83}, Case{64, SOLD_KWH, 600'000, 83},
                                  Case{65, COUNTER, 150, 83}, Case{66, COUNTER, 3600, 83}})
            Walk(daily, NOTIFY_ENERGYBAR);
        const int hour = static_cast<int>(GetDailyRewardEarnings());
        // With an income of zero the streak's rewards would match without proving anything.
        ASSERT_GT(hour, 0);
        for (const Case& streak :
             {Case{69, FULL_SUPPLY_DAYS, 3, 3 * hour, {70}}, Case{70, FULL_SUPPLY_DAYS, 6, 7 * hour, {71}},
              Case{71, FULL_SUPPLY_DAYS, 9, 10 * hour, {72}}, Case{72, FULL_SUPPLY_DAYS, 12, 13 * hour, {73}},
              Case{73, FULL_SUPPLY_DAYS, 15, 16 * hour, {74}}, Case{74, FULL_SUPPLY_DAYS, 30, 31 * hour, {75}},
              Case{75, FULL_SUPPLY_DAYS, 60, 62 * hour}})
            Walk(streak, NOTIFY_QUEST_REWARD);
        player.Kill(); // the planted board is not fit to be saved
    });
}

TEST(Quests, SlowOrUnwiredGeneratorsDoNotCount)
{
    PlayFreely([](Player& player) {
        EmptyTheBoard();
        // One below the 130 that a cluster needs, so four wired generators still make none.
        PlantGenerators(4, 129);
        EXPECT_EQ(CountCrankClusters(), 0);
        PlantGenerators(4, 200);
        // Without its wire the first generator drops out. The three left are counted singly, but a
        // cluster takes four.
        Cell(0, 1).c_wire = 0;
        EXPECT_EQ(CountCrankClusters(), 0);
        EXPECT_EQ(CountCrankedGenerators(), 3);
        player.Kill();
    });
}

TEST(Quests, AreNumberedAndCelebrated)
{
    PlayFreely([](Player& player) {
        sv20ints[SV20INTS_QUEST_COUNT] = 2;
        // Not a quest, so it must not use up a number. Quest 002 becomes the third, and the two
        // that follow it the fourth and fifth; had this row counted, the title below would say 6.
        StartQuest(NOTIFY_RETRIEVED_ENERGY);
        StartQuest(NOTIFY_QUEST_002_MOVE_BUILDING);
        CheckQuest(NOTIFY_QUEST_002_MOVE_BUILDING);
        EXPECT_EQ(FindElementByType(NOTIFY_QUEST_004_TAP_SCORE_50)->titleText, "QUEST 5");
        EXPECT_EQ(FindElementByType(NOTIFY_QUEST_REWARD)->buttonText, "+ ¢200 ");

        player.Wait(1.5);
        EXPECT_TRUE(varlist::questCompleted.Active());
        // At this moment the sliding text has to stand in the middle; two seconds later the banner
        // is gone.
        EXPECT_NEAR(varlist::questCompleted_TextTransform.Position().x, 0, 2);
        player.Wait(2);
        EXPECT_FALSE(varlist::questCompleted.Active());
    });
}

TEST(Quests, TheStreakCarriesItsCountAndPaysHoursOfIncome)
{
    PlayFreely([](Player&) {
        std::vector<std::pair<int, int>> hoursPaidOnDay;
        for (int day = 1; day <= 60; ++day) {
            UpdateStreakQuests(true);
            // The pay is read before its row is deleted. Deleting it each time keeps one payday
            // from hiding the next, and its result tells whether there was pay at all.
            if (const int cash = GetElementVarByType(NOTIFY_QUEST_REWARD); DeleteElementByType(NOTIFY_QUEST_REWARD))
                hoursPaidOnDay.emplace_back(day, cash / 24'900);
        }
        EXPECT_EQ(hoursPaidOnDay,
                  (decltype(hoursPaidOnDay){{3, 3}, {6, 7}, {9, 10}, {12, 13}, {15, 16}, {30, 31}, {60, 62}}));
        // After day 60 no stage is left. The next full day starts the streak again from the first
        // one.
        EXPECT_EQ(AllTypes(), Types{});

        powerLineRequiredPowerkW = 10'000'000'000;
        for (int day = 1; day <= 3; ++day)
            UpdateStreakQuests(true);
        // Three hours of such an income would overflow; the pay stays just below int's maximum of
        // 2,147,483,647.
        EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_REWARD), 2'147'483'642);
        UpdateStreakQuests(false);
        // Missing a day resets the streak but leaves the unclaimed reward in place.
        EXPECT_EQ(AllTypes(), (Types{NOTIFY_QUEST_REWARD, NOTIFY_QUEST_DAILY_047_01}));
        EXPECT_EQ(GetElementVarByType(NOTIFY_QUEST_DAILY_047_01), 0);
    });
}

TEST(Quests, DailyQuestsRotateAndSkipTheCapacitorsAtHighLevels)
{
    PlayFreely([](Player&) {
        std::vector<int> offered;
        for (int day = 0; day < 9; ++day) {
            // Level 26 is the first at which the capacitor quest, 64, is left out. Its turn comes
            // on the eighth day, which then has no daily quest, and the rotation goes on with 65.
            playerLvl = day < 5 ? 25 : 26;
            InsertDailyQuest();
            // Inserting a quest must also remove the one from the day before.
            ASSERT_LE(AllTypes().size(), 1u);
            offered.push_back(AllTypes().empty() ? 0 : AllTypes()[0]);
        }
        EXPECT_EQ(offered, (std::vector{61, 63, 64, 65, 66, 61, 63, 0, 65}));
    });
}

TEST(Quests, TheHourOfTheDailyQuestTakesTheDevicesSeparator)
{
    for (const auto& [locale, text] : {std::pair("en", "Day 1: keep the game running for 1.0h."),
                                       std::pair("de", "Tag 1: Lass das Spiel 1,0h laufen.")}) {
        SCOPED_TRACE(locale);
        Device device;
        // The locale has to be set before the run starts, and each one gets a new device so
        // nothing is carried over. The goal of 3600 seconds is shown as 1.0h or 1,0h.
        device.options.locale = locale;
        device.Run([text](Player& player) {
            SkipTutorial(player);
            RemoveAllRows();
            StartQuest(NOTIFY_QUEST_DAILY_045_PLAY_TIME);
            ASSERT_TRUE(IsElementByType(NOTIFY_QUEST_DAILY_045_PLAY_TIME));
            EXPECT_EQ(FindElementByType(NOTIFY_QUEST_DAILY_045_PLAY_TIME)->descText, text);
        });
    }
}
