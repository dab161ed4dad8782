/*
 * Holds the fixed table of quests and looks entries up by type. Small factories turn numbers into
 * text arguments, goals and rewards; one function per chapter lists its quests with them, and
 * AllQuests joins the chapters on first use. A goal either compares the value of the quest's row
 * or reads the live game state, such as the board or the power totals. Progress is not kept here:
 * the entries stay constant, and a `next` list names the types to start once its quest is done.
 */
#include "notify/quests/quest_table.h"

#include "grid/cell_types.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/progress/day.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/tapping/tapping_rules.h"
#include "notify/quests/quest_scans.h"
#include "notify/quests/quests.h"
#include "ui/format.h"
#include "ui/lang/tables.h"

#include <algorithm>
#include <iterator>

using namespace theGame;

namespace notifyScript {
namespace {

// ---- Text arguments ----

TextArgument Literal(std::string text)
{
    // The text is formed when the table is built, once per run, and copied out at each quest
    // start. That suits only values that stay the same while the game runs.
    return [text = std::move(text)] { return text; };
}

TextArgument Number(int number)
{
    return Literal(std::to_string(number));
}

TextArgument Grouped(int number)
{
    return Literal(MyBigValueFormatter(number));
}

/// An amount of kW or kWh; the text supplies the unit.
TextArgument Kilo(std::uint64_t amount)
{
    return Literal(FormatValue(amount));
}

TextArgument Name(CellType type)
{
    // Looks the name up when the quest starts, not when the table is built, so it follows whatever
    // CellTypeName holds by then.
    return [type] { return CellTypeName[type]; };
}

std::string Today()
{
    // Stands in the table as a function, without a call, so that a daily quest shows the day on
    // which it starts and not the day on which the table was built.
    return std::to_string(gameDay);
}

/// Hours, with the decimal separator of the device: "1,0" on a German one.
std::string OneHour()
{
    return FormatDecimal(1.0, 1);
}

// ---- Goals ----

/// Met as soon as it is reported.
Goal Event()
{
    // Holds no condition of its own. The caller of CheckQuest must know that the event has
    // happened, because checking a running quest of this sort completes it at once.
    return {[](int) { return true; }};
}

Goal Counter(const std::function<int()>& target)
{
    // One function serves both the test and the target, so the two agree even when the value
    // changes during the quest. With a target of 20, a row at 19 is unmet and a row at 20 is met.
    // Having a target is also what makes IsCounter true.
    return {[target](int count) { return count >= target(); }, target};
}

Goal Counter(int target)
{
    return Counter([target] { return target; });
}

Goal CrankClusters(int clusters)
{
    // Scans the board at each test, so the clusters must stand together at the moment of the
    // check; one that has run down since no longer counts.
    return {[clusters](int) { return CountCrankClusters() >= clusters; }};
}

Goal CrankedGenerators(int generators)
{
    return {[generators](int) { return CountCrankedGenerators() >= generators; }};
}

Goal DistributionTo(int capacitors)
{
    return {[capacitors](int) { return MostCapacitorsOnOneDistribution() >= capacitors; }};
}

Goal TappingScore(int score)
{
    // The score to reach is fixed in the table here, and the row's value plays no part.
    return {[score](int) { return miniGame_totalscore >= score; }};
}

/// The same, with the score to reach kept in the quest's row.
Goal TappingScoreInRow(int score)
{
    // The row starts at the score to reach instead of 0, and isMet gets it back as `wanted`: a row
    // holding 50 is met at a total score of 50. A row already posted therefore keeps its own score
    // if the table's number changes. No target is set, so IsCounter stays false and the row gets a
    // title.
    return {.isMet = [](int wanted) { return miniGame_totalscore >= wanted; }, .startValue = score};
}

Goal DugMoreThan(int cells)
{
    // The comparison is strict: with 25, a total of 25 is not enough and 26 is.
    return {[cells](int) { return pagemine_total > cells; }};
}

Goal TotalPowerOf(std::uint64_t kW)
{
    // Three sources add up: 50'000 from capacitors, 40'000 from batteries and 30'000 from power
    // lines reach 120'000 together.
    return {[kW](int) { return capacitorPowerKiloWatt + batteryPowerKiloWatt + powerLinePowerKiloWatt >= kW; }};
}

Goal LinePowerOf(std::uint64_t kW)
{
    // Power lines must reach the figure alone; capacitors and batteries do not help.
    return {[kW](int) { return powerLinePowerKiloWatt >= kW; }};
}

// ---- Rewards ----

constexpr Reward ENERGY_PACK{Reward::Kind::EnergyPack};

constexpr Reward Cash(int amount)
{
    return {Reward::Kind::Cash, amount};
}

Quest Streak(NotifyType type, int days, int hoursOfIncome, std::vector<NotifyType> next)
{
    // The goal has to be a counter because carriesCount is set: EndQuest then calls the goal's
    // target to pass the count on, and calling an empty std::function throws.
    return {.type = type,
            .text = 41,
            .arguments = {Number(days)},
            .goal = Counter(days),
            .reward = {Reward::Kind::HoursOfIncome, hoursOfIncome},
            .next = std::move(next),
            .carriesCount = true};
}

// ---- The quests ----

/// The days of the hand-cranked generator. The tutorial starts the first two.
std::vector<Quest> CrankQuests()
{
    // NOTIFY_QUEST_002_MOVE_BUILDING opens two branches. One goes through five clusters to the
    // crowd of generators and ends there; the other goes through the tapping score and the wires
    // to the next chapter. The 600 of the last quest begins at 0 after the 120 before it, since
    // carriesCount is off.
    return {
        {.type = NOTIFY_QUEST_001_CRANK_CLUSTER,
         .text = 12,
         .goal = CrankClusters(1),
         .reward = Cash(200),
         .next = {NOTIFY_QUEST_002_MOVE_BUILDING}},
        {.type = NOTIFY_QUEST_033_UPGRADE_MANUAL,
         .text = 52,
         .arguments = {Name(CELL_TYPE_MANUAL)},
         .goal = Event(),
         .reward = Cash(50)},
        {.type = NOTIFY_QUEST_002_MOVE_BUILDING,
         .text = 14,
         .goal = Event(),
         .reward = Cash(200),
         .next = {NOTIFY_QUEST_003_CRANK_FIVE_CLUSTERS, NOTIFY_QUEST_004_TAP_SCORE_50},
         .hasHint = true},
        {.type = NOTIFY_QUEST_003_CRANK_FIVE_CLUSTERS,
         .text = 16,
         .goal = CrankClusters(5),
         .reward = Cash(300),
         .next = {NOTIFY_QUEST_006_CRANK_MANY}},
        {.type = NOTIFY_QUEST_006_CRANK_MANY, .text = 19, .goal = CrankedGenerators(52), .reward = Cash(10'000)},
        {.type = NOTIFY_QUEST_004_TAP_SCORE_50,
         .text = 17,
         .arguments = {Number(50)},
         .goal = TappingScoreInRow(50),
         .reward = Cash(250),
         .next = {NOTIFY_QUEST_005_SLIDE_WIRES}},
        {.type = NOTIFY_QUEST_005_SLIDE_WIRES,
         .text = 15,
         .goal = Event(),
         .reward = Cash(250),
         .next = {NOTIFY_QUEST_007_LONGEST_WIRE}},
        {.type = NOTIFY_QUEST_007_LONGEST_WIRE,
         .text = 18,
         .goal = Event(),
         .reward = Cash(250),
         .next = {NOTIFY_QUEST_008_TAP_SCORE_500, NOTIFY_QUEST_009_WINNING_SPINS, NOTIFY_QUEST_024_CRANK_120S}},
        {.type = NOTIFY_QUEST_008_TAP_SCORE_500,
         .text = 20,
         .arguments = {Number(500)},
         .goal = TappingScoreInRow(500),
         .reward = Cash(250)},
        {.type = NOTIFY_QUEST_024_CRANK_120S,
         .text = 22,
         .arguments = {Name(CELL_TYPE_MANUAL), Number(120)},
         .goal = Counter(120),
         .reward = Cash(500),
         .next = {NOTIFY_QUEST_032_CRANK_600S}},
        {.type = NOTIFY_QUEST_032_CRANK_600S,
         .text = 22,
         .arguments = {Name(CELL_TYPE_MANUAL), Number(600)},
         .goal = Counter(600),
         .reward = Cash(5000)},
    };
}

/// From the slot machine to a field of diesel generators.
std::vector<Quest> DieselQuests()
{
    // The number in a text and the one in its goal are separate values: 20 stands in Number(20)
    // and again in Counter(20), so a change has to touch both. The last quest opens the mine and
    // the growth chapter together, and the two then run side by side.
    return {
        {.type = NOTIFY_QUEST_009_WINNING_SPINS,
         .text = 23,
         .arguments = {Number(5)},
         .goal = Counter(5),
         .reward = Cash(400),
         .next = {NOTIFY_QUEST_010_BUY_DIESEL},
         .advertOffer = 10'000},
        {.type = NOTIFY_QUEST_010_BUY_DIESEL,
         .text = 24,
         .arguments = {Name(CELL_TYPE_GENERATOR)},
         .goal = Event(),
         .reward = Cash(400),
         .next = {NOTIFY_QUEST_011_DISTRIBUTION},
         .hasHint = true},
        {.type = NOTIFY_QUEST_011_DISTRIBUTION,
         .text = 25,
         .arguments = {Name(CELL_TYPE_DISTRIBUTION)},
         .goal = DistributionTo(3),
         .reward = Cash(400),
         .next = {NOTIFY_QUEST_012_BUY_MANY_DIESELS},
         .hasHint = true},
        {.type = NOTIFY_QUEST_012_BUY_MANY_DIESELS,
         .text = 26,
         .arguments = {Number(20), Name(CELL_TYPE_GENERATOR)},
         .goal = Counter(20),
         .reward = Cash(5000),
         .next = {NOTIFY_QUEST_022_POWER_120MW}},
        {.type = NOTIFY_QUEST_022_POWER_120MW,
         .text = 44,
         .arguments = {Kilo(120'000)},
         .goal = TotalPowerOf(120'000),
         .reward = Cash(400),
         .next = {NOTIFY_QUEST_013_FIRST_DIGS, NOTIFY_QUEST_031_HOURLY_REWARDS},
         .hasHint = true},
    };
}

/// The mine.
std::vector<Quest> MineQuests()
{
    // The first quest tests the mine's running total, while NOTIFY_QUEST_016_DIG_MANY counts in
    // its own row from 0, so cells dug before it started do not help towards its 500. Only that
    // quest leads further, over the white chest to the grid chapter; the chest sales end their
    // branches.
    return {
        {.type = NOTIFY_QUEST_013_FIRST_DIGS,
         .text = 27,
         .arguments = {Number(25)},
         .goal = DugMoreThan(25),
         .reward = Cash(400),
         .next = {NOTIFY_QUEST_016_DIG_MANY, NOTIFY_QUEST_015_SELL_GREEN_CHESTS, NOTIFY_QUEST_014_SELL_YELLOW_CHESTS}},
        {.type = NOTIFY_QUEST_014_SELL_YELLOW_CHESTS,
         .text = 28,
         .arguments = {Number(50)},
         .goal = Counter(50),
         .reward = Cash(1000)},
        {.type = NOTIFY_QUEST_015_SELL_GREEN_CHESTS,
         .text = 29,
         .arguments = {Number(25)},
         .goal = Counter(25),
         .reward = Cash(1500)},
        {.type = NOTIFY_QUEST_016_DIG_MANY,
         .text = 30,
         .arguments = {Number(500)},
         .goal = Counter(500),
         .reward = Cash(2000),
         .next = {NOTIFY_QUEST_017_WHITE_CHEST}},
        {.type = NOTIFY_QUEST_017_WHITE_CHEST,
         .text = 32,
         .goal = Event(),
         .reward = Cash(2000),
         .next = {NOTIFY_QUEST_018_SAVE_SLOTS, NOTIFY_QUEST_030_SELL_STORED_100MWH}},
        {.type = NOTIFY_QUEST_030_SELL_STORED_100MWH,
         .text = 21,
         .arguments = {Kilo(100'000)},
         .goal = Counter(100'000),
         .reward = Cash(1000)},
    };
}

/// On to the grid, its controller and its upkeep.
std::vector<Quest> GridQuests()
{
    // Holding the controller starts four quests at once, of which only NOTIFY_QUEST_023_REFUEL has
    // successors. Dropping or renaming a type in a `next` list cuts off what follows it: without
    // NOTIFY_QUEST_027_TAP_SCORE_1500 neither the sale of stored energy nor the wind quest would
    // be started by this table.
    return {
        {.type = NOTIFY_QUEST_018_SAVE_SLOTS,
         .text = 33,
         .goal = Event(),
         .reward = Cash(500),
         .next = {NOTIFY_QUEST_019_CONNECT_TOWER}},
        {.type = NOTIFY_QUEST_019_CONNECT_TOWER,
         .text = 34,
         .arguments = {Name(CELL_TYPE_COAL1), Name(CELL_TYPE_TOWER)},
         .goal = Event(),
         .reward = Cash(2500),
         .next = {NOTIFY_QUEST_020_HOLD_CONTROLLER}},
        {.type = NOTIFY_QUEST_020_HOLD_CONTROLLER,
         .text = 48,
         .goal = Event(),
         .reward = Cash(500),
         .next = {NOTIFY_QUEST_021_CONTROLLER_SECONDS, NOTIFY_QUEST_023_REFUEL, NOTIFY_QUEST_029_POWER_250MW,
                  NOTIFY_QUEST_046_REPAIR_MODULE}},
        {.type = NOTIFY_QUEST_021_CONTROLLER_SECONDS,
         .text = 49,
         .arguments = {Number(120), Number(7200)},
         .goal = Counter(7200),
         .reward = Cash(1000)},
        {.type = NOTIFY_QUEST_029_POWER_250MW,
         .text = 44,
         .arguments = {Kilo(250'000)},
         .goal = TotalPowerOf(250'000),
         .reward = Cash(2000),
         .hasHint = true},
        {.type = NOTIFY_QUEST_046_REPAIR_MODULE, .text = 36, .goal = Event(), .reward = Cash(2500)},
        {.type = NOTIFY_QUEST_023_REFUEL,
         .text = 35,
         .arguments = {Grouped(50'000)},
         .goal = Counter(50'000),
         .reward = Cash(2000),
         .next = {NOTIFY_QUEST_026_MINE_BOMB, NOTIFY_QUEST_027_TAP_SCORE_1500}},
        {.type = NOTIFY_QUEST_026_MINE_BOMB, .text = 31, .goal = Event(), .reward = Cash(1000)},
        {.type = NOTIFY_QUEST_027_TAP_SCORE_1500,
         .text = 20,
         .arguments = {Number(1500)},
         .goal = TappingScore(1500),
         .reward = Cash(1500),
         .next = {NOTIFY_QUEST_025_SELL_STORED_200MWH}},
        {.type = NOTIFY_QUEST_025_SELL_STORED_200MWH,
         .text = 21,
         .arguments = {Kilo(200'000)},
         .goal = Counter(200'000),
         .reward = Cash(3000),
         .next = {NOTIFY_QUEST_028_BUY_WIND}},
        {.type = NOTIFY_QUEST_028_BUY_WIND,
         .text = 26,
         .arguments = {Number(10), Name(CELL_TYPE_WIND)},
         .goal = Counter(10),
         .reward = Cash(10'000)},
    };
}

/// Rewards and bigger plants.
std::vector<Quest> GrowthQuests()
{
    // NOTIFY_QUEST_037_LINE_POWER tests the 195'000 itself. NOTIFY_QUEST_038_CLEAN_REPORT has the
    // same figure only in its text; its goal is an event, so whoever reports it has to make sure
    // that the conditions hold.
    return {
        {.type = NOTIFY_QUEST_031_HOURLY_REWARDS,
         .text = 47,
         .arguments = {Number(3)},
         .goal = Counter(3),
         .reward = Cash(2000),
         .next = {NOTIFY_QUEST_034_UPGRADE_PLANT, NOTIFY_QUEST_035_SPINS, NOTIFY_QUEST_036_TAP_ADVANCED}},
        {.type = NOTIFY_QUEST_035_SPINS,
         .text = 46,
         .arguments = {Number(50)},
         .goal = Counter(50),
         .reward = Cash(5000)},
        {.type = NOTIFY_QUEST_036_TAP_ADVANCED, .text = 43, .goal = Event(), .reward = Cash(2000)},
        {.type = NOTIFY_QUEST_034_UPGRADE_PLANT,
         .text = 52,
         .arguments = {Name(CELL_TYPE_COAL1)},
         .goal = Event(),
         .reward = Cash(4000),
         .next = {NOTIFY_QUEST_037_LINE_POWER},
         .advertOffer = 50'000},
        {.type = NOTIFY_QUEST_037_LINE_POWER,
         .text = 53,
         .arguments = {Name(CELL_TYPE_TOWER), Kilo(195'000)},
         .goal = LinePowerOf(195'000),
         .reward = Cash(7500),
         .next = {NOTIFY_QUEST_038_CLEAN_REPORT},
         .hasHint = true},
        {.type = NOTIFY_QUEST_038_CLEAN_REPORT,
         .text = 58,
         .arguments = {Name(CELL_TYPE_TOWER), Kilo(195'000)},
         .goal = Event(),
         .reward = Cash(5000),
         .next = {NOTIFY_QUEST_039_REMOVE_STORAGE}},
        {.type = NOTIFY_QUEST_039_REMOVE_STORAGE,
         .text = 42,
         .arguments = {Number(20), Kilo(9000)},
         .goal = Counter(20),
         .reward = Cash(50'000),
         .next = {NOTIFY_QUEST_040_MINIGAME_REWARD}},
        {.type = NOTIFY_QUEST_040_MINIGAME_REWARD, .text = 39, .goal = Event(), .reward = Cash(25'000)},
    };
}

/// One of these comes with each day.
std::vector<Quest> DailyQuests()
{
    // None of these has a successor, so finishing one starts nothing. The play time counts to
    // 3600, the seconds of the one hour in its text; the two have to change together.
    return {
        {.type = NOTIFY_QUEST_DAILY_041_HOURLY_REWARDS,
         .text = 38,
         .arguments = {Number(10), Today},
         .goal = Counter(10),
         .reward = ENERGY_PACK},
        {.type = NOTIFY_QUEST_DAILY_042_MINIGAME_REWARD,
         .text = 37,
         .arguments = {Today},
         .goal = Event(),
         .reward = ENERGY_PACK},
        {.type = NOTIFY_QUEST_DAILY_043_SELL_CAPACITORS,
         .text = 59,
         .arguments = {Number(15), Today},
         .goal = Counter([] { return QUEST_VAR_043_01; }),
         .reward = ENERGY_PACK},
        {.type = NOTIFY_QUEST_DAILY_044_SPINS,
         .text = 61,
         .arguments = {Number(150), Today},
         .goal = Counter(150),
         .reward = ENERGY_PACK},
        {.type = NOTIFY_QUEST_DAILY_045_PLAY_TIME,
         .text = 62,
         .arguments = {OneHour, Today},
         .goal = Counter(3600),
         .reward = ENERGY_PACK},
    };
}

/// Days in a row, hours of income.
std::vector<Quest> StreakQuests()
{
    // Targets count from the start of the whole streak, not from the quest before. After three
    // days the second quest begins at 3 of 6, so three more days complete it; the step from 15 to
    // 30 takes fifteen more. A target must exceed the one before it, or its row would begin with
    // the goal already met. The last quest has no successor to carry its count to.
    return {
        Streak(NOTIFY_QUEST_DAILY_047_01, 3, 3, {NOTIFY_QUEST_DAILY_047_02}),
        Streak(NOTIFY_QUEST_DAILY_047_02, 6, 7, {NOTIFY_QUEST_DAILY_047_03}),
        Streak(NOTIFY_QUEST_DAILY_047_03, 9, 10, {NOTIFY_QUEST_DAILY_047_04}),
        Streak(NOTIFY_QUEST_DAILY_047_04, 12, 13, {NOTIFY_QUEST_DAILY_047_05}),
        Streak(NOTIFY_QUEST_DAILY_047_05, 15, 16, {NOTIFY_QUEST_DAILY_047_06}),
        Streak(NOTIFY_QUEST_DAILY_047_06, 30, 31, {NOTIFY_QUEST_DAILY_047_07}),
        Streak(NOTIFY_QUEST_DAILY_047_07, 60, 62, {}),
    };
}

} // namespace

std::span<const Quest> AllQuests()
{
    // Built on the first call and never changed afterwards, so the span returned here and the
    // pointers from FindQuest stay valid for the rest of the run.
    static const std::vector<Quest> quests = [] {
        std::vector<Quest> all;
        // A new chapter has to be listed here, or FindQuest will not know its types and StartQuest
        // will pass over them. The order of chapters does not affect which quest follows which, as
        // successors are found by type.
        for (const auto chapter :
             {CrankQuests, DieselQuests, MineQuests, GridQuests, GrowthQuests, DailyQuests, StreakQuests})
            std::ranges::move(chapter(), std::back_inserter(all));
        return all;
    }();
    return quests;
}

const Quest* FindQuest(NotifyType type)
{
    const std::span<const Quest> quests = AllQuests();
    // A linear search by the `type` member. If two entries had the same type, the first would hide
    // the second.
    const auto found = std::ranges::find(quests, type, &Quest::type);
    return found == quests.end() ? nullptr : &*found;
}

} // namespace notifyScript
