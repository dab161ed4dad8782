// The tables and formulas, which need no running game.
#include "grid/catchup/demand_integral.h"
#include "grid/cell_types.h"
#include "grid/economy/curves.h"
#include "grid/place.h"
#include "grid/power/wire_sprites.h"
#include "grid/progress/level_rewards.h"
#include "grid/regions.h"
#include "grid/report/away_report.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace theGame;

TEST(Places, StepsOffTheBoardEndInTheCorner)
{
    // The board is 55 places wide and high, so x ends at 54 and the ids at 3024. A bad step or id
    // gives (0,0), which is a place of the board too: the result alone does not tell an error from
    // the corner. BoardArray throws instead.
    EXPECT_EQ(GetPosByDirection(54, 10, 2), Place{});
    EXPECT_EQ(GetPosByDirection(10, 10, 9), Place{});
    EXPECT_EQ(ConvertIDToCell(3025), Place{});
    EXPECT_EQ(ConvertIDToCell(-1), Place{});
    EXPECT_THROW(BoardArray<int>()(55, 0), std::out_of_range);
}

TEST(Places, EveryDirectionHasItsOpposite)
{
    for (int dir = 1; dir <= DISTRIBUTION_DIRECTIONS_MAX; ++dir) {
        const auto [x, y] = GetPosByDirection(10, 20, dir);
        EXPECT_EQ(GetPosByDirection(x, y, GetReverseDirection(dir)), (Place{10, 20}));
        // Directions above DISTRIBUTION_DIRECTIONS lead somewhere and back, but GetDirection does
        // not name them and returns 0.
        EXPECT_EQ(GetDirection(10, 20, x, y), dir <= DISTRIBUTION_DIRECTIONS ? dir : 0);
    }
}

// Board walks that step through a BoardArray beside ALL_PLACES rely on both running in the same order.
TEST(Places, EveryPlaceIsWalkedInTheOrderOfItsValues)
{
    const BoardArray<int> values;
    const int* value = &*values.begin();
    for (const Place place : ALL_PLACES)
        ASSERT_EQ(&values(place), value++) << place.x << "," << place.y;
    // Makes sure that the walk covered the whole array and did not stop early.
    EXPECT_EQ(value - &*values.begin(), std::distance(values.begin(), values.end()));
}

TEST(Places, RegionsAreCountedColumnByColumn)
{
    // A region is 11 by 11 places and a column has five: 38 / 11 = 3 and 27 / 11 = 2, so the
    // number is 3 * 5 + 2 = 17.
    EXPECT_EQ(GetRegion(38, 27), 17);
    EXPECT_EQ(GetCentralCellFromRegion(17), (Place{38, 27}));
    // (23,30) is 1 right of and 8 above the first place of region 12. Region 4 starts at (0,44),
    // which gives (1,52).
    EXPECT_EQ(ConvertCellToEquivalentInAnotherSector(23, 30, 4), (Place{1, 52}));
}

TEST(CellTypes, NumbersThatAreNoTypeHaveNoPriceAndNoGroup)
{
    // The first numbers outside the valid range on either side.
    for (const int number : {-1, CELL_TYPE_MAX}) {
        EXPECT_EQ(GetCellTypeCost(number), 0u);
        EXPECT_FALSE(IsCellTypeGroup(number, CELL_TYPE_SOURCE | CELL_TYPE_DEST | NO_CLICKABLE));
        EXPECT_FALSE(IsCellTypeMovable(number));
    }
}

TEST(Curves, FollowSinglePrecision)
{
    EXPECT_EQ(GetPopulationByLevel(2), 540000u);
    EXPECT_EQ(GetPopulationByLevel(10), 5957499u);
    // A float near eight billion moves in steps of 512, so a calculation in double or in integers
    // would not end on this number.
    EXPECT_EQ(GetPopulationByLevel(34), 7999716352u);
    EXPECT_EQ(GetNextRegionPrice(1), 500000u);
    EXPECT_EQ(GetNextRegionPrice(2), 3783200u);
    EXPECT_EQ(GetNextRegionPrice(3), 8788800u);
}

TEST(Curves, StayInRangeAtAnyLevel)
{
    EXPECT_EQ(GetRequiredCO2ByLevel(33), 60);
    EXPECT_EQ(GetRequiredCO2ByLevel(34), 1);
    EXPECT_EQ(GetBatteryVoltageByLevel(2), 4);
    EXPECT_EQ(GetBatteryVoltageByLevel(1000), 306);
    // The requirement stops at the largest value and does not wrap round to a small one.
    EXPECT_EQ(GetPowerLineRequiredDailyPowerkWh(1000), UINT64_MAX);
}

TEST(LevelRewards, EndWithTheLastRegularLevel)
{
    EXPECT_EQ(GetCellTypeUnlockedAt(3), CELL_TYPE_CCS_COAL);
    EXPECT_EQ(GetCellTypeUnlockedAt(4), std::nullopt);
    EXPECT_EQ(GetCellTypeUnlockedAt(CELL_TYPE_FUSION_REQ_LVL), std::nullopt);
    EXPECT_EQ(GetLevelUpBonus(30), 0u);
    EXPECT_EQ(GetLevelUpBonus(34), 8'000'000'000u);
    EXPECT_EQ(GetLevelUpBonus(35), 0u);
}

TEST(WireLook, ThickensWithTheCurrent)
{
    for (const auto& [amps, ampClass] : {std::pair{999, 1}, {1000, 2}, {19999, 3}, {27999, 4}, {28000, 5}})
        EXPECT_EQ(GetWireSpriteByAmps(amps), ampClass) << amps;
}

TEST(DemandIntegral, CutsOffWhatLiesAboveTheCap)
{
    EXPECT_DOUBLE_EQ(IntegrateCappedDemand(1.0, 1.0, 3600, 0.5), 1800);
    EXPECT_DOUBLE_EQ(IntegrateCappedDemand(0.5, 1.0, 3600, 2.0), 2700);
    // The demand rises from 0.5 to 1.0 and meets the cap at half time: 1800 s at 0.625 on average
    // plus 1800 s at 0.75 are 1125 + 1350 = 2475. Falling demand gives the same.
    EXPECT_DOUBLE_EQ(IntegrateCappedDemand(0.5, 1.0, 3600, 0.75), 2475);
    EXPECT_DOUBLE_EQ(IntegrateCappedDemand(1.0, 0.5, 3600, 0.75), 2475);
}

TEST(AwayReport, WarnsOnlyOfWhatThePlayerCanSee)
{
    AwayReport report{.secondsAway = 100};
    report.capacitors.offered = 1000;
    report.capacitors.stored = 400;
    EXPECT_TRUE(report.StorageOverflowed());
    EXPECT_EQ(report.UsedKWh(), 4u);
    EXPECT_EQ(report.ProducedKWh(), 10u);
    EXPECT_FALSE(report.DemandMissed());
    EXPECT_FALSE(report.ControllerStopped());
    // The figures stay as they were. The warning depends on whether the controller is shown.
    report.showsController = true;
    EXPECT_TRUE(report.ControllerStopped());
}
