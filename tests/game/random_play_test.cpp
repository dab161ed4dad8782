/*
 * Edits the board at random and checks that a restart rebuilds the same board from the save. The
 * first run lets a Scribbler make 250 edits, then writes a text description of cells and power to
 * a file; the second run loads the save, describes its board and compares. A difference means that
 * the live game and the loader disagree about wires, marks or power. The edits depend on the seed
 * alone, so a failure can be repeated with the seed in the trace.
 */
#include "game/edit/confirm_delete.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/remove_cells.h"
#include "game/input/slide_mode.h"
#include "game/sandbox.h"
#include "game/store/store_strip.h"
#include "grid/economy/supply.h"
#include "grid/power/auto_wire.h"
#include "grid/power/power_flow.h"
#include "grid/power/wires.h"
#include "help/page/settings.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/scene/camera.h"
#include "ui/main_screen.h"

#include <fmt/core.h>

#include <random>

using namespace sandbox;
using namespace theGame;
using namespace buttonScript;

namespace {

/// Edits the few cells around the first tower at random, with taps, slides and long presses.
class Scribbler {
public:
    Scribbler(Player& player, unsigned seed) : player_(player), random_(seed) {}

    void Act()
    {
        // Cash is topped up before every action, so no edit fails for want of money.
        playerCash = 1'000'000'000;
        // Of eight equally likely rolls, two build and two (6 and 7) make a long press; the other
        // four actions get one each.
        switch (Roll(8)) {
        case 0:
        case 1:
            return Build();
        case 2:
            return WireUp();
        case 3:
            SelectBuyCell(CELL_TYPE_WIRE, false);
            SetSlideMode();
            return Stroke(0);
        case 4:
            SetPage(PAGE_DELETE);
            TapAround(2);
            FinishDeleteCell(false);
            return SetPage(PAGE_MAIN);
        case 5:
            return Move();
        default:
            SetPage(PAGE_MAIN);
            Stroke(0.9);
            if (Roll(2) == 0)
                ConfirmDelete();
        }
    }

private:
    // The plain remainder is used because std::mt19937 gives the same numbers with every standard
    // library, while the standard distributions may not.
    int Roll(int sides) { return static_cast<int>(random_() % sides); }
    // Covers x from 24 to 30 and y from 23 to 28. The braces guarantee that x is rolled before y,
    // which keeps a seed's run the same everywhere.
    Place Anywhere() { return {24 + Roll(7), 23 + Roll(6)}; }

    void TapAround(int taps)
    {
        for (int tap = 0; tap < taps; ++tap) {
            const auto [x, y] = Anywhere();
            OnClickCell(x, y);
        }
    }

    void Build()
    {
        // Coal stands here twice, so that a quarter of the builds give a source to wire up.
        constexpr std::array TYPES{CELL_TYPE_COAL1,     CELL_TYPE_COAL1,        CELL_TYPE_WIND,    CELL_TYPE_STATION,
                                   CELL_TYPE_CAPACITOR, CELL_TYPE_DISTRIBUTION, CELL_TYPE_BATTERY, CELL_TYPE_CCS_COAL};
        const int type = TYPES.at(Roll(TYPES.size()));
        SelectBuyCell(type, false);
        // A capture unit has to go next to a plant, which a single random tap would rarely hit.
        TapAround(type == CELL_TYPE_CCS_COAL ? 30 : 1);
        // One build in five is left unconfirmed, so that the next action has to deal with it.
        if (Roll(5) > 0)
            FinishBuyCell();
    }

    void WireUp()
    {
        for (int tries = 0; tries < 20; ++tries) {
            if (const auto [x, y] = Anywhere(); Cell(x, y).c_wire == 0)
                WireConnections::Connect(x, y, -1, -1, PAGE_MAIN, {}, 2, true, std::nullopt);
        }
    }

    void Move()
    {
        SetPage(PAGE_MOVE);
        // Four taps can pick up and set down more than one building, or leave one in the air when
        // the page changes.
        TapAround(4);
        if (Roll(3) == 0 && !eqScript::IsStorageFull(1))
            eqScript::AddToEQ();
        SetPage(PAGE_MAIN);
    }

    /// Presses a source or a wire if one turns up, waits, and wanders off.
    void Stroke(double holdSeconds)
    {
        Place place = Anywhere();
        for (int tries = 0;
             tries < 9 && Cell(place).c_wire == 0 && !IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_SOURCE); ++tries)
            place = Anywhere();
        // The cells have to be in view before their positions are turned into pointer positions.
        CenterAtPos(27, 26, true);
        player_.Frames(2);
        // Captures place by reference, so every call gives the position of the cell that the
        // finger has reached by then.
        const auto pointer = [&] { return scene::camera.WorldToViewport(WorldPosition(place)); };
        input::PostButton(true, pointer());
        player_.Wait(holdSeconds + Player::FRAME);
        for (int step = 0; step < 8; ++step) {
            place = GetPosByDirection(place.x, place.y, 1 + Roll(4));
            input::PostMove(pointer());
            player_.Frames(1);
            // Once a slide has produced a wire that can be bought, more steps could spoil it. The
            // release below must happen in this case too.
            if (holdSeconds == 0 && varlist::pageBuild_finishbuybutton.Active())
                break;
        }
        input::PostButton(false, pointer());
        player_.Frames(2);
    }

    Player& player_;
    std::mt19937 random_;
};

/// What stands where, and the power that it carries.
std::string DescribeBoard()
{
    std::string text = fmt::format("{} {} {}\n", powerLinePowerKiloWatt, capacitorPowerKiloWatt, batteryPowerKiloWatt);
    for (const auto [x, y] : ALL_PLACES) {
        const CellRecord& cell = Cell(x, y);
        // Every occupied cell must have an object on the screen and every empty one none. This is
        // checked in both runs, besides the text itself.
        EXPECT_EQ(static_cast<bool>(Cell_go(x, y)), cell.c_type != CELL_TYPE_VOID) << x << ',' << y;
        if (cell.c_type >= CELL_TYPE_WIND && y < 29)
            text += fmt::format("{},{}: {} {}kW mark {}\n", x, y, cell.c_type, cell.c_watt, cell.c_mark);
    }
    return text;
}

} // namespace

TEST(RandomEditing, LeavesTheBoardThatARestartBuildsAfresh)
{
    for (unsigned seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        test::Device device;
        device.Run([&](Player& player) {
            EnterSandbox(player);
            quickaccess = QUICKACCESS_ON;
            player.Wait(75); // until the starter cranks have run down
            // The starter board has wires of its own, which must not count as the scribbler's
            // work.
            const int starterWires = wirecell_lastid;
            Scribbler scribbler(player, seed);
            int mostWires = 0;
            for (int action = 0; action < 250; ++action) {
                scribbler.Act();
                mostWires = std::max(mostWires, wirecell_lastid - starterWires);
            }
            EXPECT_GE(mostWires, 3) << "too little was wired for this to prove anything";
            // Leaving for the main page ends any edit still open, so that the description shows a
            // settled board.
            SetPage(PAGE_MAIN);
            EXPECT_EQ(ErrorLog(), "");
            files::WriteAll(device.File("board.txt"), DescribeBoard());
        });
        device.Run([&](Player&) { EXPECT_EQ(DescribeBoard(), files::ReadAll(device.File("board.txt"))); });
    }
}
