/*
 * Tests the mine's rules by calling them directly, without playing a game: the shaft's geometry
 * and odds, its file, the stored counters, market prices and the puzzle. Where a rule touches
 * files or the log, WithFiles points both paths into a test device first, and Logged then looks
 * for the code that a failure leaves behind. The shaft itself moves between storage and disk
 * through Load and Save.
 */
#include "arcade.h"

#include "base/text.h"
#include "minigames/mine/finds/puzzle.h"
#include "minigames/mine/market_offers.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/record/record.h"
#include "persistence/save/save_keys.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

using namespace mineScript;
using namespace theGame;

namespace {

/// Runs `body` with a mine file and an error log to write to, but no game.
void WithFiles(const std::function<void()>& body)
{
    test::Device device;
    device.Prepare([&] {
        MINE_PATH_FILE = device.File("mine0.sv");
        LOG_PATH_FILE = device.File("error_log.txt");
        body();
    });
}

bool Logged(std::string_view text)
{
    // A log that has not been written yet has no file, which counts as not logged.
    return files::Exists(LOG_PATH_FILE) && base::Contains(files::ReadAll(LOG_PATH_FILE), text);
}

std::string ShaftFile(std::vector<int> cells, int count)
{
    return record::Serialize(record::Object("StorageMine").Add("cell", std::move(cells)).Add("count", count));
}

} // namespace

TEST(Shaft, NeighboursAndBlastsStayWithinItsWalls)
{
    // Cells are numbered down 11 columns of 37. Away from the walls a radius of 4 reaches 48
    // cells; from the top of a column it reaches 28.
    EXPECT_EQ(CellsAround(37, 1), (std::vector{0, 38, 74})) << "36 is the foot of the column before";
    EXPECT_EQ(CellsAround(406, 1), (std::vector{369, 405}));
    EXPECT_EQ(CellsAround(START_CELL + 10, 4).size(), 48u);
    EXPECT_EQ(CellsAround(START_CELL, 4).size(), 28u);
}

TEST(Shaft, DigsFindThingsAtTheirOdds)
{
    WithFiles([] {
        constexpr int DIGS = 100'000;
        std::map<int, double> percent;
        for (int dig = 0; dig < DIGS; ++dig) {
            SetCellRandomType(0);
            percent[storage.cell[0]] += 100.0 / DIGS;
        }
        const std::map<int, double> odds{{1, 60.302}, {2, 25},    {3, 7.5},    {5, 1.125},  {6, 1.475},  {7, 1.854},
                                         {8, 0.97},   {9, 0.355}, {10, 0.355}, {11, 0.355}, {12, 0.355}, {13, 0.355}};
        // No value outside the table may come up, hence the comparison of sizes. The tolerance
        // grows with the square root of the odds, as chance deviations do, and is about four
        // standard deviations: 0.65 points for the 25 percent.
        EXPECT_EQ(percent.size(), odds.size());
        for (const auto& [value, expected] : odds)
            EXPECT_NEAR(percent[value], expected, 0.13 * std::sqrt(expected)) << value;
    });
}

TEST(ShaftFile, ADamagedOneGivesANewShaft)
{
    // In order: no bytes, no record, too few cells, a cell value out of range, and a shaft without
    // a dug cell. The log entry carries the size of what was refused.
    const std::vector<std::string> damaged{"", "not a record", ShaftFile(std::vector(12, 1), 12),
                                           ShaftFile(std::vector(407, 14), 407), ShaftFile(std::vector(407, 0), 0)};
    for (const std::string& bytes : damaged) {
        WithFiles([&] {
            files::WriteAll(MINE_PATH_FILE, bytes);
            Load();
            EXPECT_EQ(storage.count, 1);
            EXPECT_EQ(storage.cell[START_CELL], CELL_TYPE_EMPTY);
            EXPECT_TRUE(Logged("(0xC7:02:" + std::to_string(bytes.size())));
        });
    }
}

TEST(ShaftFile, AWrongCountIsRepaired)
{
    WithFiles([] {
        files::WriteAll(MINE_PATH_FILE, ShaftFile(std::vector(407, 2), 5));
        Load();
        EXPECT_EQ(storage.count, 407);
        EXPECT_TRUE(Logged("(0xC8)"));
    });
}

TEST(ShaftFile, AFailedWriteLosesNothing)
{
    WithFiles([] {
        Load();
        Save();
        SetCellVar(START_CELL, CELL_TYPE_BOMB);
        files::FailNthWrite(1);
        Save();
        EXPECT_TRUE(Logged("(0xC7:05:"));
        // The file still has the older shaft, but Load keeps the unsaved one in memory. The later
        // round trip through an emptied storage shows that the next save reached the disk.
        Load();
        EXPECT_EQ(storage.cell[START_CELL], CELL_TYPE_BOMB);

        Save();
        storage = {};
        Load();
        EXPECT_EQ(storage.cell[START_CELL], CELL_TYPE_BOMB);
    });
}

TEST(ShaftFile, AFailedWriteNamesTheStepThatItReached)
{
    WithFiles([] {
        Load();
        const std::string file = MINE_PATH_FILE;
        const auto failedAt = [](int step) { return Logged(fmt::format("(0xC7:05:{}) ", step)); };

        // Save fills a separate file and then puts it in the old one's place. A missing folder
        // stops the first step, and a directory under the final name stops the last.
        MINE_PATH_FILE = file + ".missing/mine0.sv";
        Save();
        EXPECT_TRUE(failedAt(1)) << "the file cannot be made";
        MINE_PATH_FILE = file;
        files::FailNthWrite(1);
        Save();
        EXPECT_TRUE(failedAt(2)) << "the record cannot go into it";
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        Save();
        EXPECT_TRUE(failedAt(3)) << "it cannot take the old one's place";
        EXPECT_FALSE(failedAt(0));
    });
}

TEST(MineCounters, KeepTheirStoredFormAndSkipAShortRecord)
{
    WithFiles([] {
        const std::string first = GetSavePath(svp_pagemine_save);
        const std::string second = GetSavePath(svp_pagemine_save2);
        // Nine fields are one too few, so this record is skipped and its length logged. The second
        // still loads, and its 13 raises the capacity from 99 to 112.
        PrefsCache::SetString(first, "1 2 3 4 5 \" # 8 9");
        PrefsCache::SetString(second, "1 2 3 4 5 6 7 8 9 10 11 12 13");
        SaveSpecialLoad();
        EXPECT_TRUE(Logged("(0xC9:9)"));
        EXPECT_EQ(pagemine_chest1, 0);
        EXPECT_EQ(pagemine_besttime, 9);
        EXPECT_EQ(ContainerCapacity(), 112);

        PrefsCache::SetString(first, "1 2 3 4 0 \"! # 8 9 10");
        SaveSpecialLoad();
        EXPECT_EQ(pagemine_earnedcash, 93u);
        SaveSpecialSave();
        // A fifth field of 0 comes back as 1, while the others keep their text.
        EXPECT_EQ(PrefsCache::GetString(first), "1 2 3 4 1 \"! # 8 9 10");

        // A field that is not wholly a number throws, unlike a short record, which is skipped.
        PrefsCache::SetString(first, "1 2 3x 4 5 ! ! 8 9 10");
        EXPECT_THROW(SaveSpecialLoad(), std::invalid_argument);
    });
}

TEST(MarketOffers, ArePricedInSinglePrecision)
{
    WithFiles([] {
        EXPECT_EQ(GetPrice({ChestKind::Green, 10, 125}), 1000u);
        // On paper 15 × 32 × 1.05 is 504, but single precision lands just below it and the
        // fraction is dropped. The 840 of the next line becomes 839 in the same way.
        EXPECT_EQ(GetPrice({ChestKind::Yellow, 15, 105}), 503u);
        EXPECT_EQ(GetPrice({ChestKind::Green, 10, 105}), 839u);
        EXPECT_EQ(GetPrice({ChestKind::Green, 10, -5}), 0u);
        // Level 11 raises prices by 10 × 2.5 percent, so the 32 for a yellow chest becomes 40.
        pagemine_lvl = 11;
        EXPECT_EQ(GetPriceSingle(ChestKind::Yellow), 40u);
    });
}

TEST(MarketOffers, ASoldSlotWaitsAMinuteAtMostAndAShortRecordGivesNewOffers)
{
    WithFiles([] {
        const std::string key = GetSavePath(svp_pagemine_marketplace);
        PrefsCache::SetString(key, "104|76|400|215|125|25|1|100|60|109|90|1200");
        MarketPlaceLoad();
        // A sale cuts the slot's timer to 60 at most: 400 becomes 60 and 25 stays 25. After 24
        // seconds they stand at 36 and 1, so one more second brings the second slot a new offer
        // while the first still waits.
        HangMarketPlace(marketSlots[0]);
        HangMarketPlace(marketSlots[1]);
        TimerMarketPlace(24);
        MarketPlaceSave();
        EXPECT_EQ(PrefsCache::GetString(key), "1|100|36|1|100|1|1|100|36|109|90|1176");
        TimerMarketPlace(1);
        EXPECT_EQ(marketSlots[0].deal.kind, ChestKind::None);
        EXPECT_NE(marketSlots[1].deal.kind, ChestKind::None);

        PrefsCache::SetString(key, "1|100|60");
        MarketPlaceLoad();
        for (const MarketSlot& slot : marketSlots) {
            EXPECT_GE(slot.deal.chests, 4);
            EXPECT_GT(slot.timer, 300);
        }
    });
}

TEST(Puzzle, HasOneRightAnswerAmongThreeDifferentOnes)
{
    for (int round = 0; round < 500; ++round) {
        const Sum sum = DrawSum();
        const auto words = base::Split(sum.question, ' ');
        // The sign is joined to the second number, so "7 - 3" is worked out as 7 + (-3) = 4.
        const int result = base::Parse<int>(words[0]) + base::Parse<int>(words[1] + words[2]);
        ASSERT_EQ(sum.answers[sum.correct], result) << sum.question;
        const std::set answers(sum.answers.begin(), sum.answers.end());
        ASSERT_EQ(answers.size(), 3u);
        ASSERT_GE(*answers.begin(), 0);
        ASSERT_EQ(*answers.rbegin(), result + 10);
    }
}
