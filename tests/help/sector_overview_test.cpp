/*
 * Checks the page that lists the player's regions as a table, from the bare sorting rule up to
 * rows read off a running game. The first test calls SortSectors on plain values; the others lay
 * out a board, open the page and compare the texts, visibility and heights of rows found by path.
 * OpenOverview comes after the drawing and buying, since a row shows what was there at that visit.
 */
#include "help/sectors/sector_overview.h"

#include "driver/device.h"
#include "driver/screen.h"
#include "grid/regions.h"
#include "help/sectors/sector_overview_objects.h"
#include "help/sectors/sector_summary.h"
#include "platform/scene/camera.h"
#include "support/boards.h"
#include "ui/navigation/pages.h"

#include <gmock/gmock.h>

namespace {

using namespace theGame;
using namespace varlist;
using test::Player;
using testing::ElementsAre;

const std::string TABLE = "pageAdvanced/Panel/Background/";
const std::string ROWS = TABLE + "Node/Node/";

// Switches the page by a direct call instead of a tap. The wait after it gives the rows time to
// appear, so expectations can follow at once.
void OpenOverview(Player& player)
{
    player.Wait(2);
    buttonScript::SetPage(PAGE_ADVANCED);
    player.Wait(1);
}

// A larger y is higher on the screen, so the row listed first has the greater value.
float RowHeight(const std::string& row)
{
    return test::Lookup(ROWS + row).Position().y;
}

TEST(SectorOrder, EachColumnStartsWithItsBestAndTiesKeepTheirOrder)
{
    const std::vector<SectorSummary> sectors{
        {.region = 0, .kiloVolts = 110, .soldKiloWatts = 5'000'000'000, .co2PerMWh = 900},
        {.region = 1, .kiloVolts = 220, .soldKiloWatts = 7, .co2PerMWh = 1800},
        {.region = 2, .kiloVolts = 110, .soldKiloWatts = 80, .co2PerMWh = 0},
    };
    // The default order is by power sold, largest first: 5'000'000'000, 80 and 7 give 0, 2, 1, and
    // a tap on that same column reverses it. CO2 starts with the lowest value, volts with the
    // highest; regions 0 and 2 tie at 110 kV and stay in input order.
    const SectorOrder start;
    EXPECT_THAT(SortSectors(sectors, start), ElementsAre(0, 2, 1));
    EXPECT_THAT(SortSectors(sectors, start.AfterTapOn(SectorColumn::Power)), ElementsAre(1, 2, 0));
    EXPECT_THAT(SortSectors(sectors, start.AfterTapOn(SectorColumn::Name)), ElementsAre(1, 0, 2));
    EXPECT_THAT(SortSectors(sectors, start.AfterTapOn(SectorColumn::CO2)), ElementsAre(2, 0, 1));
    EXPECT_THAT(SortSectors(sectors, start.AfterTapOn(SectorColumn::Volts)), ElementsAre(1, 0, 2));
}

TEST(SectorOverview, ARowTellsWhatStandsInItsRegionAndWhatReachesItsTower)
{
    test::Play([](Player& player) {
        player.Wait(5);
        test::StartEmptyGrid(3);
        PlayerBuyGras(13);
        test::Draw({24, 27}, {"1>>.b", "k....", "..1.W"});
        OpenOverview(player);

        // 9 MW after carbon capture, over two wire parts.
        player.Expect(ROWS + "sektor1/Title", "Genhill");
        player.Expect(ROWS + "sektor1/Desc", "-1.00% | 1(1.00MW)CCS | 2DIS | 1BAT | 2/8");
        // The wires lose 1 percent, so 9 MW arrive as 9 × 0.99 = 8.91 MW.
        player.Expect(ROWS + "sektor1/bar_power", "8.91MW");
        player.Expect(ROWS + "sektor1/bar_co2", "1676.77kg");
        player.Expect(ROWS + "sektor1/Count/c4", "2");
        // A plant's picture stands beside its count, and only where there is one.
        EXPECT_TRUE(test::IsVisible(test::Lookup(ROWS + "sektor1/Count/c4/Plant")));
        EXPECT_FALSE(test::IsVisible(test::Lookup(ROWS + "sektor1/Count/c0/Plant")));
        player.Expect(ROWS + "sektor2/Desc", "n/a | 0(0W)CCS | 0DIS | 0BAT | 0/0");
        player.Expect(ROWS + "sektor_last/Desc", "-1.00% | 1(1.00MW)CCS");
        player.Expect("pageAdvanced/Panel/Text", "2/25");

        EXPECT_GT(RowHeight("sektor1"), RowHeight("sektor2"));
        player.Tap(TABLE + "button_sort2");
        EXPECT_LT(RowHeight("sektor1"), RowHeight("sektor2"));
        // The tap swaps the two regions, yet the total stays below both because it takes no part
        // in the sorting.
        EXPECT_LT(RowHeight("sektor_last"), RowHeight("sektor1"));

        player.Tap(ROWS + "sektor2");
        EXPECT_EQ(*scene::camera.position, (Vec2{27, 38}));
    });
}

TEST(SectorOverview, OneRegionHasNoTotalAndLeavingEarlyBuildsNothing)
{
    test::Play([](Player& player) {
        player.Wait(5);
        test::StartEmptyGrid();
        OpenOverview(player);
        player.Expect(ROWS + "sektor1/Title", "Genhill");
        EXPECT_FALSE(pageAdvanced_Node.TryFind("sektor_last"));

        // The page is left before another frame can run, so the refresh just asked for must not
        // bring its rows back.
        buttonScript::AdvancedPageUpdate();
        buttonScript::SetPage(PAGE_MAIN);
        player.Wait(1);
        EXPECT_FALSE(pageAdvanced_Node.Find("sektor1").Active());
    });
}

TEST(SectorOverview, ARowFollowsItsNewRegionAtTheNextVisit)
{
    test::Play([](Player& player) {
        player.Wait(5);
        test::StartEmptyGrid();
        test::Draw({25, 27}, {"1>"});
        OpenOverview(player);
        player.Expect(ROWS + "sektor1/Count/c4", "1");
        player.Tap("pageAdvanced/Panel/button_back");

        PlayerBuyGras(11);
        OpenOverview(player);
        player.Expect(ROWS + "sektor2/Title", "Genhill");
        // Rows are numbered in region order: region 11 takes over sektor1 and Genhill moves to
        // sektor2. The reused row must drop the 1 it showed before.
        EXPECT_EQ(test::Lookup(ROWS + "sektor1/Count/c4/Text").GetText(), "");
        player.Tap(ROWS + "sektor1");
        EXPECT_EQ(*scene::camera.position, (Vec2{27, 16}));
    });
}

TEST(SectorOverview, TheFullBoardIsLegible)
{
    test::Play([](Player& player) {
        player.Wait(5);
        test::BuildFullBoard();
        OpenOverview(player);
        player.Expect("pageAdvanced/Panel/Text", "25/25");
        player.Press(ROWS + "sektor_last");
        EXPECT_THAT(test::LegibilityFaults(), testing::IsEmpty());
    });
}

} // namespace
