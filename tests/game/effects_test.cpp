/*
 * Tests what the board and the top panel show while the game runs: the production readout, moving
 * machines, blinking stations, storage frames, the highlight frame and the clearing of a forest.
 * Most of these change over time, so ValuesWithin samples a property once per frame and the tests
 * look at the set of values seen: one value means that it stands still, and several mean that it
 * moves or blinks. The tests set the game's globals directly to bring about a state, then let
 * frames pass before they look.
 */
#include "game/effects/board_overlays.h"
#include "game/effects/highlights.h"
#include "game/effects/readouts.h"
#include "game/sandbox.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "grid/economy/supply.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "notify/maintenance/modules.h"
#include "notify/notifications.h"
#include "notify/saved_ints.h"
#include "pages/drawers/rewards.h"
#include "pages/top_panel/controller_switch.h"
#include "ui/objects/board_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <set>

using namespace sandbox;
using namespace theGame;

namespace {

/// The different values that something takes within a time.
template <typename Read>
auto ValuesWithin(Player& player, double seconds, Read read)
{
    // A set keeps each value once, however many frames show it, so its size is the number of
    // different states and not of changes.
    std::set<decltype(read())> values;
    for (double time = 0; time < seconds; time += Player::FRAME) {
        player.Frames(1);
        values.insert(read());
    }
    return values;
}

} // namespace

TEST(Readouts, ProductionCountsToItsNewValueAndThenSettles)
{
    PlaySandbox([](Player&) {
        // Restarts the count towards a new value and takes a single step, so the text returned is
        // the first that a player would see.
        const auto produce = [](std::uint64_t kilowatts, int tick) {
            powerLinePowerKiloWatt = kilowatts;
            RestartProductionReadout();
            StepProductionReadout(tick);
            return varlist::textProd.GetText();
        };
        globalMultiplier = 1;
        globalController = 100;
        nowConsumption = 1'500'000;
        produce(1'000'000, 1);
        // One step covers 40,000 of the 1,000,000 kilowatts between the old value and the new, a
        // twenty-fifth of the way.
        EXPECT_EQ(produce(2'000'000, 1), "1.04GW");
        // The same value again leaves nothing to count, so the readout settles at once and takes
        // on its colour.
        EXPECT_EQ(produce(2'000'000, 1), "<color=yellow>2.00GW</color>");
        globalController = 0;
        EXPECT_EQ(produce(2'000'800, 1), "<color=red>N/A</color>") << "too small a change to count";
    });
}

TEST(BoardAnimations, OnlyRunningMachinesMove)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_WIND, {24, 24});
        Buy(CELL_TYPE_GENERATOR, {28, 24});
        Buy(CELL_TYPE_CAPACITOR, {26, 24});
        const auto blades = [] { return Cell_go(24, 24).GetSprite().Name(); };
        const auto height = [] { return Cell_go(28, 24).Position().y; };
        // Nothing is wired yet, so both machines must stand still.
        EXPECT_EQ(ValuesWithin(player, 2, blades).size(), 1u);
        EXPECT_EQ(ValuesWithin(player, 1, height).size(), 1u);

        // Both wires end at the capacitor, which sets the two machines and the capacitor itself in
        // motion. The blades go through four sprites and the generator through two heights.
        BuyWire({{24, 24}, {25, 24}, {26, 24}});
        BuyWire({{28, 24}, {27, 24}, {26, 24}});
        EXPECT_EQ(ValuesWithin(player, 4, blades).size(), 4u);
        EXPECT_EQ(ValuesWithin(player, 1, height).size(), 2u);
        EXPECT_GE(ValuesWithin(player, 1, [] { return Cell_go(26, 24).Scale().x; }).size(), 2u);

        Cell(28, 24).c_systemmark = 0; // its object stays, as that of a building not yet paid for does
        EXPECT_EQ(ValuesWithin(player, 1, height).size(), 1u) << "only what is paid for moves";
    });
}

TEST(BoardAnimations, AnOverloadedStationBlinksUntilItIsRelieved)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_COAL1, {23, 27});
        Buy(CELL_TYPE_STATION, {25, 27});
        BuyWire({{23, 27}, {24, 27}, {25, 27}});
        BuyWire({{25, 27}, {26, 27}, {27, 27}});
        buttonScript::PowerGridOff();
        player.Wait(1);
        // Lowers the global limit instead of adding load, which overloads the station as it is.
        // The check that follows makes sure of that, or the blinking would prove nothing.
        STATION_MAX_AMPER = 60;
        ASSERT_TRUE(CheckStationOver(25, 27, false));
        EXPECT_EQ(ValuesWithin(player, 1, [] { return Cell_go(25, 27).Scale().x; }), (std::set{3.0f, 4.5f}));

        // With the limit back at its starting value the station must recover by itself: the timer
        // stops, the mark returns to 1 and the colour to white.
        STATION_MAX_AMPER = STATION_STARTUP_MAX_AMPER;
        player.Wait(0.3);
        EXPECT_EQ(setAllStationOverTimer, 0);
        EXPECT_EQ(Cell(25, 27).c_systemmark, 1);
        EXPECT_EQ(Cell_go(25, 27).GetColor(), colors::WHITE);
    });
}

TEST(Overlays, StorageIsFramedFromAFifthOfItsCapacity)
{
    PlaySandbox([](Player&) {
        const int capacity = CAPACITOR_CAPACITY_WATT_HOURS;
        // Places three capacitors side by side at x from 24 to 26, charged just below a fifth,
        // exactly a fifth and fully. The first gets no frame, the second a yellow one and the
        // third a red one.
        for (int x = 24; const int charge : {capacity / 5 - 1, capacity / 5, capacity}) {
            Buy(CELL_TYPE_CAPACITOR, {x, 24});
            SetCellVar(x++, 24, charge, -1);
        }
        PrintFullCapacitors();
        EXPECT_FALSE(varlist::cellsList.TryFind("capacitorcell(24,24)"));
        EXPECT_EQ(varlist::cellsList.Find("capacitorcell(25,24)").GetColor(), (Color{1, 1, 0, 0.65f}));
        EXPECT_EQ(varlist::cellsList.Find("capacitorcell(26,24)").GetColor(), (Color{1, 0, 0, 0.65f}));
    });
}

TEST(Highlights, TheFrameVisitsWhateverWantsAttention)
{
    PlaySandbox([](Player& player) {
        // Gives the frame's position, or nothing while it is hidden, so that hiding counts as a
        // value of its own.
        const auto frameX = [] {
            const scene::Object frame = varlist::upPanel_buttonHightlight;
            return frame.Active() ? std::optional(frame.Position().x) : std::nullopt;
        };
        const std::optional<float> hidden;
        // Removes the reasons for the frame to appear, so that it has to stay hidden for the whole
        // second.
        notifyScript::addElement_Queue.clear();
        maintenanceScript::RepairAllModules();
        reward1Hour = 3600;
        rewardDaily = true;
        player.Wait(1);
        EXPECT_EQ(ValuesWithin(player, 1, frameX), std::set{hidden});
        EXPECT_FALSE(varlist::controllerDotRed);

        // Creates two reasons at once, a daily reward to collect and a controller at full load.
        // The frame must visit both buttons and also be seen hidden.
        rewardDaily = false;
        buttonScript::PowerGridOff();
        globalController = 1000;
        globalControllerLoad = GLOBAL_CONTROLLER_LOAD_MAX;
        EXPECT_EQ(ValuesWithin(player, 3, frameX),
                  (std::set<std::optional<float>>{hidden, varlist::upPanel_button_rew.Position().x,
                                                  varlist::upPanel_dummybutton_ControllerLoad.Position().x}));
        EXPECT_TRUE(varlist::controllerDotRed);
    });
}

TEST(Forests, ATapClearsOneForCash)
{
    PlaySandbox([](Player& player) {
        // Puts a forest on the board by hand: first the record, then its mark, and last the object
        // that CreateCell builds from them.
        SetCellVar(26, 26, 0, CELL_TYPE_FOREST);
        Cell(26, 26).c_systemmark = 1;
        CreateCell(26, 26, false, false);
        // Held from before the tap, because the handle turns false once its object is gone.
        const scene::Object forest = Cell_go(26, 26);
        playerCash = 0;
        player.Do("tap 26,26\n wait 1");
        EXPECT_EQ(playerCash, 50u);
        EXPECT_EQ(sv20ints[SV20INTS_TOTAL_FORESTS], 1);
        EXPECT_FALSE(forest);
    });
}
