/*
 * Checks how power gets from plants through wires and stations to towers and stores, and which
 * wires the game lays, refuses or finds by itself. Boards are drawn from rows of text, the top row
 * first and y falling from row to row, or built place by place. The tests then compare single
 * cells with the running totals. A plant without a wire holds its power as a negative c_watt, and
 * a wired one as a positive. A wire takes half a percent of the power, which explains most of the
 * odd-looking numbers.
 */
#include "grid_game.h"

#include "game/loop/pause_quit.h"
#include "grid/cell_sprites.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/auto_wire.h"
#include "grid/power/power_flow.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/power/wire_sprites.h"
#include "grid/regions.h"
#include "notify/notifications.h"
#include "platform/rng.h"
#include "ui/navigation/pages.h"

using namespace theGame;
using namespace test;

namespace {

/// The places from one to the other in a straight line.
std::vector<Place> Line(Place from, Place to)
{
    // Both ends are part of the result, so a wire of n parts needs n + 2 places.
    std::vector<Place> places{from};
    while (from != to) {
        // The difference of the two comparisons is the sign of the distance, -1, 0 or 1, so a
        // coordinate stops changing once it has arrived.
        from = {from.x + (to.x > from.x) - (to.x < from.x), from.y + (to.y > from.y) - (to.y < from.y)};
        places.push_back(from);
    }
    return places;
}

// Empties a row between two cases. The wire goes before the building that holds its id, and cells
// of type CELL_TYPE_LOCK stay as they are.
void ClearRow(int y)
{
    for (int x = 0; x < MAX_CELLS; ++x) {
        DeleteWire(Cell(x, y).c_wire);
        if (Cell(x, y).c_type != CELL_TYPE_LOCK)
            DestroyCell(x, y, false);
    }
}

} // namespace

TEST(Plants, DeliverTheirPowerToTheKilowatt)
{
    PlayOnEmptyGrid([](Player&) {
        const std::array byWindSpeed{399, 799, 1200, 1599, 2000, 2400, 2800, 3200, 3600, 4000};
        for (int i = 0; i < std::ssize(byWindSpeed); ++i) {
            // The same type yields a different power in each column, from 399 kW at x = 29 to 4000
            // kW at x = 20. The values are negative because no plant here has a wire.
            Build({29 - i, 20}, CELL_TYPE_WIND);
            EXPECT_EQ(Cell(29 - i, 20).c_watt, -byWindSpeed[i]);
        }

        Draw({25, 27}, {"1>T"});
        EXPECT_EQ(powerLinePowerKiloWatt, 9950u);
        // Side 2 is left out because the wire leaves there. Each unit takes about a tenth of the
        // plant's 10000 kW, and from the second on rounding costs one more kilowatt.
        const std::array<std::pair<int, int>, 3> byUnit{{{1, 9000}, {3, 7999}, {4, 6999}}};
        for (const auto& [side, power] : byUnit) {
            Build(GetPosByDirection(25, 27, side), CELL_TYPE_CCS_COAL, GetReverseDirection(side));
            EXPECT_EQ(Cell(25, 27).c_watt, power);
        }
        EXPECT_EQ(GetCellCO2(25, 27), 1800 - 3 * 140);
    });
}

TEST(Wires, AreJudgedByTheirEndsAndLength)
{
    struct Case {
        CellType source;
        CellType destination;
        int parts;
        WireResult result;
    };
    PlayOnEmptyGrid([](Player&) {
        for (const auto& [source, destination, parts, result] : std::initializer_list<Case>{
                 {CELL_TYPE_COAL1, CELL_TYPE_BATTERY, 6, WIRE_CONNECTED},
                 {CELL_TYPE_COAL1, CELL_TYPE_BATTERY, 7, WIRE_TOO_LONG},
                 {CELL_TYPE_WIND, CELL_TYPE_DISTRIBUTION, 1, WIRE_CONNECTED},
                 {CELL_TYPE_WIND, CELL_TYPE_STATION, 1, WIRE_DC_INTO_AC},
                 {CELL_TYPE_COAL1, CELL_TYPE_CAPACITOR, 1, WIRE_AC_INTO_DC},
                 {CELL_TYPE_STATION, CELL_TYPE_DISTRIBUTION, 1, WIRE_AC_INTO_DC},
                 {CELL_TYPE_COAL1, CELL_TYPE_STATION_OVER, 1, WIRE_STATION_BURNT},
                 {CELL_TYPE_COAL1, CELL_TYPE_COAL1, 1, WIRE_BROKEN},
                 {CELL_TYPE_BATTERY, CELL_TYPE_BATTERY, 1, WIRE_NOT_A_SOURCE},
             }) {
            Build({22, 23}, source);
            // With 6 parts the destination is at x = 29 and the wire covers 23 to 28. Six is the
            // longest wire allowed, as the first two cases show.
            Build({23 + parts, 23}, destination, 0);
            EXPECT_EQ(LayWire(Line({22, 23}, {23 + parts, 23})), result) << source << " to " << destination;
            // A refused wire must not leave its id on the source.
            EXPECT_EQ(Cell(22, 23).c_wire != 0, result == WIRE_CONNECTED);
            ClearRow(23);
        }
        // Two of the cases laid a wire that was deleted again, yet the counter stands at 1, so
        // deleted wires do not use up numbers.
        EXPECT_EQ(wirecell_lastid, 1);
    });
}

TEST(Wires, RefuseALoopASecondWireAndAnEleventhStation)
{
    PlayOnEmptyGrid([](Player&) {
        Draw({22, 31}, {"1>l>l"});
        // The stations are at x = 24 and 26, and the first already feeds the second. This path
        // leads back over the row above and would close the circle.
        EXPECT_EQ(LayWire({{26, 31}, {26, 30}, {25, 30}, {24, 30}, {24, 31}}), WIRE_LOOP);
        EXPECT_EQ(Cell(26, 31).c_wire, 0);
        EXPECT_EQ(LayWire(Line({24, 31}, {24, 33})), WIRE_SEVERAL_LEAVE_STATION);

        Draw({10, 23}, {"1>l>l>l>l>l>l>l>l>l>l>b"});
        EXPECT_GT(batteryPowerKiloWatt, 0u);
        // Row 23 has ten stations between plant and battery and works. Here the eleventh, at x =
        // 32, is left without a wire, and the attempt to lay it is refused.
        Draw({10, 24}, {"1>l>l>l>l>l>l>l>l>l>l>l b"});
        EXPECT_EQ(LayWire(Line({32, 24}, {34, 24})), WIRE_TOO_MANY_STATIONS);
    });
}

TEST(Wires, CuttingOneSwitchesOffOnlyThePlantsBehindIt)
{
    PlayOnEmptyGrid([](Player&) {
        Draw({23, 29}, {"  1    ", //
                        "  v    ", //
                        "1>l T<1"});
        EXPECT_EQ(Cell(23, 27).c_volt, 0);
        ASSERT_EQ(LayWire(Line({25, 27}, TOWER)), WIRE_CONNECTED);
        // The plant on the right goes through one wire and keeps 9950 of its 10000 kW. The two
        // behind the station go through two wires and keep 9900 each.
        EXPECT_EQ(powerLinePowerKiloWatt, 9950u + 2 * 9900);
        EXPECT_TRUE(GetStationArrowSprite(25, 27));
        EXPECT_NE(Cell_go(25, 27).Rotation(), 0) << "it faces its wire";

        DeleteWire(Cell(25, 29).c_wire);
        // One of the station's two plants still feeds it, so its wire keeps its target.
        EXPECT_EQ(Cell(26, 27).c_volt, START_REGION_ID);
        DeleteWire(Cell(25, 27).c_wire);
        EXPECT_EQ(powerLinePowerKiloWatt, 9950u);
        // A plant that is cut off returns to its full power before losses, negated.
        EXPECT_EQ(Cell(23, 27).c_watt, -10000);
        EXPECT_EQ(Cell(24, 27).c_volt, 0);
        EXPECT_EQ(Cell_go(23, 27).GetColor(), colors::GREY);
        EXPECT_FALSE(GetStationArrowSprite(25, 27));
        EXPECT_EQ(Cell_go(25, 27).Rotation(), 0) << "upright, as a station without a wire is built and loaded";
    });
}

TEST(Distribution, SharesPowerAmongTheCapacitorsThatAreThere)
{
    PlayOnEmptyGrid([](Player&) {
        Draw({23, 25}, {"  cc", //
                        "S>dc", //
                        "  c "});
        // 12000 kW less half a percent are 11940. The three capacitors beside the station share
        // them, and the one at its corner, (26,25), gets nothing.
        EXPECT_EQ(Cell(26, 24).c_watt, 11940 / 3);
        EXPECT_EQ(Cell(26, 25).c_watt, 0);
        MoveCell(25, 23, 30, 23);
        EXPECT_EQ(Cell(26, 24).c_watt, 11940 / 2);
        EXPECT_EQ(capacitorPowerKiloWatt, 11940u);
    });
}

TEST(Generators, DeliverNothingOnceTheyRunDry)
{
    PlayOnEmptyGrid([](Player&) {
        Draw({23, 24}, {"D>c<M"});
        // Leaves the generator so little fuel that three simulated seconds use it up.
        SetCellVar(23, 24, 2, -1);
        EXPECT_EQ(Cell(25, 24).c_watt, 3980);
        Simulate(3);
        EXPECT_EQ(Cell(25, 24).c_watt, 0);
        EXPECT_EQ(Cell(25, 24).c_var, 3980 / 36);
        EXPECT_EQ(Cell(24, 24).c_watt, ZERO_POWER);
        EXPECT_TRUE(notifyScript::IsElementByType(notifyScript::NOTIFY_GENERATOR_STOP));
    });
}

TEST(Stations, BurnWhenOverloadedAndCanBeRepaired)
{
    PlayOnEmptyGrid([](Player& player) {
        // 39.8 MW at a battery's 3 kV is 13266 A.
        Draw({23, 24}, {"2>l>b"});
        EXPECT_EQ(setAllStationOverTimer, STATION_OVER_SECONDS);
        // c_var carries two numbers: the 3 kV in the millions and the 13266 A below them.
        EXPECT_EQ(Cell(25, 24).c_var, 3'013'266);
        Build({25, 27}, CELL_TYPE_COAL1);
        // This plant and the tower have no link to the overloaded station, but while the timer
        // runs their wire is refused as well.
        EXPECT_EQ(LayWire(Line({25, 27}, TOWER)), WIRE_STATION_BURNT);

        SetCellVar(27, 24, BATTERY_CAPACITY_WATT_HOURS, -1);
        player.Wait(7);
        EXPECT_EQ(Cell(25, 24).c_type, CELL_TYPE_STATION_OVER);
        EXPECT_EQ(Cell(26, 24).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(batteryPowerKiloWatt, 0u);
        RepairStation(25, 24);
        EXPECT_EQ(Cell(25, 24).c_type, CELL_TYPE_STATION);
    });
}

TEST(Towers, ShutTheGameDownRatherThanOverflow)
{
    // Uses Play directly, because PlayOnEmptyGrid would also demand that nothing is logged, which
    // is not asked of a game that shuts itself down.
    Play([](Player&) {
        StartEmptyGrid();
        Build({25, 27}, CELL_TYPE_FUSION, 30);
        Build({29, 27}, CELL_TYPE_FUSION, 30);
        LayWire(Line({25, 27}, TOWER));
        LayWire(Line({29, 27}, TOWER));
        EXPECT_TRUE(gameQuittin);
        // The wire that would have carried the tower over its limit is not kept.
        EXPECT_EQ(Cell(29, 27).c_wire, 0);
        EXPECT_TRUE(notifyScript::IsElementByType(notifyScript::NOTIFY_CRASH));
    });
}

TEST(AutomaticWiring, GivesUpWhenItsSearchesMissTheOnlyRoute)
{
    PlayOnEmptyGrid([](Player& player) {
        player.Wait(5);
        // The one route runs right, down, left and up into the battery's corner. Walks that try up, right, down
        // and left in that order go round the loop first, and the step that takes them one place too far closes the
        // corner for the rest of the search. Every search walks the same way, so all of them miss.
        Draw({22, 26}, {"tttttt", //
                        "tbt1 t", "t    t", "tt  tt", "tttttt"});
        playerCash = 1'000'000;
        rng::SetScript([](int, int high) { return high - 1; }); // each shuffle leaves the order as it is
        const bool connected =
            WireConnections::Connect(25, 25, 23, 25, PAGE_MAIN, {}, WIRE_MAX_LENGTH, false, std::nullopt);
        // Taken away right after the search, otherwise the shuffles of later tests in the same
        // process would be rigged too.
        rng::SetScript(nullptr);
        EXPECT_FALSE(connected);
        EXPECT_EQ(Cell(25, 25).c_wire, 0);
        EXPECT_EQ(Cell(23, 24).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(playerCash, 1'000'000u);
    });
}

TEST(AutomaticWiring, BuildsOnlyTheShortestWireAndKeepsToTheRules)
{
    PlayOnEmptyGrid([](Player& player) {
        player.Wait(5);
        PlayerBuyGras(17);
        // Six places, x = 28 to 33, lie between this plant and the tower, which is exactly the
        // longest wire.
        Build({34, 27}, CELL_TYPE_COAL1);
        // Only the straight wire is short enough, and the random searches find it about three times in five:
        // twenty misses in a row come about once in two hundred million runs.
        int built = 0;
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!WireConnections::Connect(34, 27, 27, 27, PAGE_MAIN, {}, WIRE_MAX_LENGTH, false, std::nullopt))
                continue;
            ++built;
            EXPECT_EQ(WireParts(Cell(34, 27).c_wire).size(), 6u);
            DeleteWire(Cell(34, 27).c_wire);
        }
        EXPECT_GT(built, 0);
        // The last argument asks for a wire by way of (30,28). That is one row above the straight
        // line and makes eight parts, more than the limit.
        EXPECT_FALSE(WireConnections::Connect(34, 27, 27, 27, PAGE_MAIN, {}, WIRE_MAX_LENGTH, false, Place{30, 28}));

        Draw({23, 24}, {"1 c"});
        // The capacitor is just one place away, but a coal plant's wire may not end there.
        EXPECT_FALSE(CellCanBeConnectedWithOneSpace(23, 24));
        EXPECT_FALSE(WireConnections::Connect(23, 24, -1, -1, -1, {}, 1, true, std::nullopt));
        Build({24, 25}, CELL_TYPE_BATTERY, 0);
        EXPECT_TRUE(CellCanBeConnectedWithOneSpace(23, 24));
        // Without a target any fitting neighbour will do. The battery at (24,25) touches the gap
        // at (24,24), so one part is enough.
        EXPECT_TRUE(WireConnections::Connect(23, 24, -1, -1, -1, {}, 1, true, std::nullopt));
        EXPECT_EQ(batteryPowerKiloWatt, 9950u);
    });
}
