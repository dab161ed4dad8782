// The running totals are only ever changed by differences, so one that goes missing would stay missing.
#include "grid_game.h"

#include "game/edit/board_tap.h"
#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "game/edit/remove_cells.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/auto_wire.h"
#include "grid/power/power_flow.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "platform/rng.h"
#include "ui/navigation/pages.h"

#include <fmt/core.h>

#include <utility>

using namespace theGame;
using namespace test;

namespace {

/// Most tries at a random place change nothing or are refused; this many make some five thousand real edits.
constexpr int EDITS = 20000;

// The station and the capacitor are listed twice and so come up twice as often, 2 in 15 draws.
constexpr std::array BUILDABLE{CELL_TYPE_COAL1,     CELL_TYPE_COAL2,     CELL_TYPE_GAS,          CELL_TYPE_NUCLEAR,
                               CELL_TYPE_WIND,      CELL_TYPE_SOLAR,     CELL_TYPE_GENERATOR,    CELL_TYPE_MANUAL,
                               CELL_TYPE_STATION,   CELL_TYPE_STATION,   CELL_TYPE_STATION_HIGH, CELL_TYPE_BATTERY,
                               CELL_TYPE_CAPACITOR, CELL_TYPE_CAPACITOR, CELL_TYPE_DISTRIBUTION};

// The upper bound is not drawn, so x and y run from 22 to 32, which is the start region.
Place RandomPlace()
{
    return {rng::Range(22, 33), rng::Range(22, 33)};
}

void Buy(int type, std::initializer_list<Place> taps)
{
    buttonScript::SelectBuyCell(type, false);
    for (const auto [x, y] : taps)
        OnClickCell(x, y);
    buttonScript::FinishBuyCell();
}

void Remove(Place place)
{
    buttonScript::SetPage(PAGE_DELETE);
    OnClickCell(place.x, place.y);
    buttonScript::FinishDeleteCell(false);
}

// Unlike a purchase or a removal, a move has no finishing call: the second tap carries it out.
void Move(Place from, Place to)
{
    buttonScript::SetPage(PAGE_MOVE);
    OnClickCell(from.x, from.y);
    OnClickCell(to.x, to.y);
}

/// Does to a random place one of the things that a player could, by the same taps.
void EditAtRandom()
{
    const Place place = RandomPlace();
    const CellRecord& cell = Cell(place);
    // The dice give 0 to 9. An empty place gets a building in two of ten cases. On a built one 0
    // removes, 1 moves and 2 adds a unit if the type has one. The rest tries to wire what has no
    // wire yet, so that networks grow faster than they are torn down.
    const int dice = rng::Range(0, 10);
    if (cell.c_type == CELL_TYPE_VOID) {
        if (dice < 2)
            Buy(BUILDABLE[rng::Range(0, BUILDABLE.size())], {place});
    } else if (dice == 0) {
        Remove(place);
    } else if (dice == 1) {
        Move(place, RandomPlace());
    } else if (dice == 2 && GetCellTypeCCSType(cell.c_type) != -1) {
        // Taps the plant and then one of its four sides, 1 to 4. The side may be taken, in which
        // case the purchase can come to nothing.
        Buy(GetCellTypeCCSType(cell.c_type), {place, GetPosByDirection(place.x, place.y, rng::Range(1, 5))});
    } else if (cell.c_wire == 0) {
        WireConnections::Connect(place.x, place.y, -1, -1, -1, {}, WIRE_MAX_LENGTH, true, std::nullopt);
    }
    // Leaves the edit page even if the taps were refused, so that no half-finished edit reaches
    // into the next one.
    buttonScript::SetPage(PAGE_MAIN);
    // No time passes between edits, so the overload timer would not run out by itself. Clearing it
    // and burning the stations at once brings that case into the test.
    if (std::exchange(setAllStationOverTimer, 0) != 0)
        SetAllStationOver();
}

// Lists the totals and each cell that carries power, in the fixed order of ALL_PLACES, so two
// boards can be compared as plain text and a difference names its place.
std::string DescribePower()
{
    std::string text = fmt::format("grid {} capacitors {} batteries {}\n", powerLinePowerKiloWatt,
                                   capacitorPowerKiloWatt, batteryPowerKiloWatt);
    for (const auto [x, y] : ALL_PLACES) {
        if (const CellRecord& cell = Cell(x, y); cell.c_watt != 0)
            text += fmt::format("{},{} type {}: {} kW to {}\n", x, y, cell.c_type, cell.c_watt, cell.c_volt);
    }
    return text;
}

} // namespace

TEST(Totals, AfterThousandsOfEditsEqualThoseOfTheSameBoardLoadedAfresh)
{
    constexpr int ROUNDS = 4;
    Device device;
    device.Run([](Player&) { StartEmptyGrid(30); });
    for (int round = 0; round < ROUNDS; ++round) {
        device.Run([round](Player& player) {
            player.Wait(5);
            // The round is the seed, so a failing round can be repeated.
            rng::Seed(round);
            AddPlayerCash(100'000'000'000, true, true);
            for (int edit = 0; edit < EDITS / ROUNDS; ++edit)
                EditAtRandom();
            // Guards against a run in which nearly all edits were refused and the comparison would
            // hold for an empty board.
            EXPECT_GT(wirecell_lastid, 10);
            EXPECT_GT(capacitorPowerKiloWatt + batteryPowerKiloWatt + powerLinePowerKiloWatt, 0u);
            // The file carries the text over to the next run, in which the board is loaded from
            // its save.
            files::WriteAll(files::PathOf("power.txt"), DescribePower());
        });
        device.Run([](Player&) { EXPECT_EQ(DescribePower(), files::ReadAll(files::PathOf("power.txt"))); });
    }

    device.Run([](Player& player) {
        player.Wait(5);
        for (const Place place : ALL_PLACES) {
            if (IsCellTypeDeletable(Cell(place).c_type))
                Remove(place);
        }
        // After the last removal no cell may carry power and the totals must be back at exactly
        // zero: a difference lost in any round would show here.
        EXPECT_EQ(DescribePower(), "grid 0 capacitors 0 batteries 0\n");
        EXPECT_EQ(UpdateTowerBatteries_total_count, 0);
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST(Totals, OfTheFullBoardSurviveARestart)
{
    Device device;
    device.Run([](Player&) {
        BuildFullBoard();
        // Shows that the board is really full, since a sparse one would prove little.
        EXPECT_GT(wirecell_lastid, 1000);
        files::WriteAll(files::PathOf("power.txt"), DescribePower());
    });
    device.Run([](Player&) {
        EXPECT_EQ(DescribePower(), files::ReadAll(files::PathOf("power.txt")));
        EXPECT_EQ(ErrorLog(), "");
    });
}
