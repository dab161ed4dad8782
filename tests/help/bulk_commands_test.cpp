/*
 * Tests the commands that change many buildings at once, first directly and then through the panel
 * by pointer. A BulkSelection names the command and its filters, PlanCommand turns it into places,
 * cash and points, and ExecuteCommand carries the plan out. A plan alone leaves the board as it
 * is, so the filter tests can ask for several in a row. The panel tests cover what comes on top:
 * choosing buildings, showing the price, paying and refusing. The games run through PlayAtLevel,
 * which looks for broken power sums at the end.
 */
#include "help/bulk/bulk_commands.h"

#include "driver/device.h"
#include "driver/screen.h"
#include "game/store/element_store.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "grid/regions.h"
#include "help/console/console.h"
#include "help/sectors/sector_overview_objects.h"
#include "pages/drawers/drawers.h"
#include "platform/scene/widgets.h"
#include "support/boards.h"
#include "ui/lang/tables.h"
#include "ui/messages/critical_window.h"
#include "ui/navigation/pages.h"
#include "ui/objects/message_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace theGame;
using namespace buttonScript::classAdvancedPage;
using enum BulkCommand;
using test::Draw;
using test::Player;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int HOME = 12;
// Regions are 11 places high and numbered upwards within a column, so this one lies directly above
// HOME. A place in HOME has its counterpart here at y + 11.
constexpr int NORTH = 13;
constexpr Place TOWER{27, 27};
const std::string PANEL = "pageAdvanced/Panel/COMMAND/";

// The level is part of the id, so a filter for level 1 does not match the same building at level
// 2.
int Kind(int type, int level = 1)
{
    return BuildingKind{type, level}.Id();
}

/// Plays on an empty start region, and fails when the board's power sums have gone wrong at the end.
void PlayAtLevel(int level, const std::function<void(Player&)>& body)
{
    test::Play([&](Player& player) {
        player.Wait(5);
        test::StartEmptyGrid(level);
        body(player);
        EXPECT_NE(critical_error_type, ERROR_NEGATIVE_CURRENT);
    });
}

// The plan is made before anything changes, so its places are those that were tried, including any
// where the command then achieved nothing.
BulkPlan Execute(const BulkSelection& selection)
{
    BulkPlan plan = PlanCommand(selection);
    ExecuteCommand(selection, plan);
    return plan;
}

BulkSelection Replacing(int kind, int target)
{
    return {.command = SetCell, .buildings = {kind}, .target = {target}};
}

/// Types a command's name and picks the entries of its building list.
void OpenTool(Player& player, const char* command, std::initializer_list<int> entries = {})
{
    Command(command);
    player.Wait(1);
    // Without entries the building list stays closed and the choice remains what the command
    // starts with. Opening the list would already change that choice.
    if (entries.size() == 0)
        return;
    player.Tap(PANEL + "button_1");
    // A tap toggles an entry, counted from 0 in the order of the list, so tapping one that is
    // already chosen takes it out.
    for (const int entry : entries)
        player.Tap(PANEL + "BuildingScroll/ScrollView/Content/element" + std::to_string(entry));
    player.Tap(PANEL + "BuildingScroll/button_return");
}

TEST(BulkCommands, PointsGrowWithTheCount)
{
    // The price rises far more slowly than the count: 5 buildings cost one point, and eighty times
    // as many cost five.
    for (const auto& [count, points] : {std::pair{4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {39, 4}, {400, 5}})
        EXPECT_EQ(CommandCost(count), points) << count;
}

TEST(BulkSelection, ACopyHasOneSourceThatIsNoTarget)
{
    BulkSelection copy{CopySector};
    copy.Toggle(ChoiceList::Buildings, 1);
    // For a copy the building list holds the source region. A second choice replaces the first and
    // is not added to it.
    copy.Toggle(ChoiceList::Buildings, HOME);
    EXPECT_THAT(copy.buildings, ElementsAre(HOME));
    EXPECT_FALSE(copy.Toggle(ChoiceList::Regions, HOME));
    EXPECT_FALSE(copy.IsComplete());
    EXPECT_TRUE(copy.Toggle(ChoiceList::Regions, NORTH));
    EXPECT_TRUE(copy.IsComplete());
}

TEST(BulkCommands, FiltersChooseByKindRegionAndConnection)
{
    PlayAtLevel(1, [](Player&) {
        PlayerBuyGras(NORTH);
        // Besides the wired plant at (25,27) there is an idle one below it, a generator M wired to
        // one capacitor, and a second capacitor without any wire. A dot leaves its place as it is.
        // The tower at (27,27) is already there.
        Draw({25, 27}, {"1>", "1.", "..", "M>c", "..c"});
        Draw({25, 38}, {"1"}, 2);
        const auto places = [](const BulkSelection& selection) { return PlanCommand(selection).places; };

        EXPECT_THAT(places({.command = AddLevel, .regions = {NORTH}}), ElementsAre(Place{25, 38}));
        EXPECT_THAT(places({DelCell, {Kind(CELL_TYPE_COAL1)}, {}, Connection::Unconnected}),
                    ElementsAre(Place{25, 26}));
        EXPECT_THAT(places({DelCell, {Kind(CELL_TYPE_CAPACITOR)}, {}, Connection::Connected}),
                    ElementsAre(Place{27, 24}))
            << "an idle generator connects its capacitor too";
        EXPECT_THAT(places({DelCell}), IsEmpty()) << "nothing is deleted unless it is named";

        Execute({DelCell, {Kind(CELL_TYPE_COAL1)}});
        EXPECT_EQ(Cell(26, 27).c_type, CELL_TYPE_VOID);
        // This plant was drawn at level 2 and the command named level 1, so it stays.
        EXPECT_EQ(Cell(25, 38).c_type, CELL_TYPE_COAL1);
        EXPECT_EQ(powerLinePowerKiloWatt, 0u);
    });
}

TEST(BulkCommands, APlantWithoutAPathConnectsTheCorner)
{
    PlayAtLevel(1, [](Player&) {
        test::Build({0, 0}, CELL_TYPE_CAPACITOR, 0);
        const BulkSelection connected{DelCell, {Kind(CELL_TYPE_CAPACITOR)}, {}, Connection::Connected};
        EXPECT_THAT(PlanCommand(connected).places, IsEmpty());
        Draw({25, 30}, {"1"});
        EXPECT_THAT(PlanCommand(connected).places, ElementsAre(Place{0, 0}));
    });
}

TEST(BulkCommands, TwoPlantsDoNotBothCountThePlaceBetweenThem)
{
    PlayAtLevel(3, [](Player&) {
        // Capacitors close the other sides of both plants, so (25,30) is the one free place for
        // either. Counted for each plant it would be planned and paid for twice.
        Draw({23, 31}, {".c.c.", "c1.1c", ".c.c."});
        EXPECT_EQ(Execute({SetCCS}).places.size(), 1u);
        EXPECT_EQ(Cell(25, 30).c_type, CELL_TYPE_CCS_COAL);
        // The unit goes to the plant on the left and costs it a tenth of its 10000 kW. Deleting
        // the unit gives that back.
        EXPECT_EQ(Cell(24, 30).c_watt, -9000);

        EXPECT_EQ(Execute({DelCCS}).places.size(), 1u);
        EXPECT_EQ(Cell(25, 30).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(Cell(24, 30).c_watt, -10000);
    });
}

TEST(BulkCommands, LevelsCostWhatTheyCostOneByOne)
{
    PlayAtLevel(11, [](Player&) {
        SetCellVar(TOWER.x, TOWER.y, 3, -1);
        Draw({23, 31}, {"M1"}, 4);
        // The tower's next level costs four times its base price from level 3 and eight times from
        // level 4, so it doubles. The 25 come from the row drawn above, which has nothing left to
        // raise in the second call.
        EXPECT_EQ(Execute({AddLevel}).cash, 4 * GetCellTypeCost(CELL_TYPE_TOWER) + 25);
        EXPECT_EQ(Execute({AddLevel}).cash, 8 * GetCellTypeCost(CELL_TYPE_TOWER));
        // By now the tower has reached its highest level as well.
        EXPECT_THAT(PlanCommand({AddLevel}).places, IsEmpty());

        SetCellVar(TOWER.x, TOWER.y, 0, -1);
        EXPECT_THAT(PlanCommand({AddLevel}).places, IsEmpty()) << "a level without a price is not for sale";
    });
}

TEST(BulkCommands, AReplacementKeepsWhatStillFits)
{
    PlayAtLevel(17, [](Player&) {
        Draw({25, 27}, {"1>", "k"}, 2);
        EXPECT_THAT(PlanCommand(Replacing(Kind(CELL_TYPE_COAL1, 2), Kind(CELL_TYPE_COAL1, 2))).places, IsEmpty());
        // Two levels at 36000 each. The way back down to level 1 costs nothing and pays nothing.
        EXPECT_EQ(Execute(Replacing(Kind(CELL_TYPE_COAL1, 2), Kind(CELL_TYPE_COAL1, 4))).cash, 72000u);
        EXPECT_EQ(Execute(Replacing(Kind(CELL_TYPE_COAL1, 4), Kind(CELL_TYPE_COAL1, 1))).cash, 0u);
        // Shows that both the unit and the wire were kept: 10000 kW less a tenth for the unit are
        // 9000, less half a percent for the wire 8955.
        EXPECT_EQ(Cell(TOWER).c_watt, 8955);

        Execute(Replacing(Kind(CELL_TYPE_COAL1), Kind(CELL_TYPE_GAS)));
        // The coal plant's unit does not fit a gas plant and goes. The wire stays and brings
        // 250000 kW less half a percent.
        EXPECT_EQ(Cell(25, 26).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(Cell(TOWER).c_watt, 248750);

        Execute(Replacing(Kind(CELL_TYPE_GAS), Kind(CELL_TYPE_SOLAR)));
        // A solar plant may not feed the tower, so this time the wire is removed too.
        EXPECT_EQ(Cell(26, 27).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(Cell(TOWER).c_watt, 0);
    });
}

TEST(BulkCommands, AStationThatWasAPlantCarriesTheRightPower)
{
    PlayAtLevel(1, [](Player&) {
        Draw({25, 27}, {"1>"});
        Execute(Replacing(Kind(CELL_TYPE_COAL1), Kind(CELL_TYPE_STATION)));
        EXPECT_EQ(Cell(25, 27).c_volt, 0) << "the station is not yet on the plant's old path";
        // The dot keeps the station that now stands at (25,27). The new plant reaches the tower
        // through it over two wires, which leaves 9950 kW at the station and 9900 at the tower.
        Draw({23, 27}, {"1>.>"});
        EXPECT_EQ(Cell(25, 27).c_watt, 9950);
        EXPECT_EQ(Cell(TOWER).c_watt, 9900);
    });
}

TEST(BulkCommands, ARefillNeverTakesFuelAway)
{
    PlayAtLevel(1, [](Player&) {
        test::Build({23, 23}, CELL_TYPE_GENERATOR, 100);
        test::Build({24, 23}, CELL_TYPE_GENERATOR, 20000);
        // One generator is paid for. The other holds more than the 3600 that a fresh one has, so
        // it is left out and keeps its 20000.
        EXPECT_EQ(Execute(Replacing(Kind(CELL_TYPE_GENERATOR), Kind(CELL_TYPE_GENERATOR))).cash, 500u);
        EXPECT_EQ(Cell(23, 23).c_var, 3600);
        EXPECT_EQ(Cell(24, 23).c_var, 20000);
    });
}

TEST(BulkCommands, BurntBatteriesCostPointsAndBurntStationsAreWiredInVain)
{
    PlayAtLevel(1, [](Player&) {
        for (const int x : {23, 24, 25})
            test::Build({x, 23}, CELL_TYPE_BATTERY_OVER, 0);
        test::Build({25, 27}, CELL_TYPE_STATION_OVER);
        test::Build({29, 27}, CELL_TYPE_STATION_HIGH_OVER);
        EXPECT_EQ(Execute({ConnectWire}).places.size(), 2u) << "a burnt station is a source without a wire";
        for (const Place part : {Place{26, 27}, Place{28, 27}})
            EXPECT_EQ(Cell(part).c_type, CELL_TYPE_VOID);
        EXPECT_FALSE(test::IsVisible(varlist::notice)) << "the refusals are not left on the screen";

        // Seven fits two points for each of the three batteries and one for a command on five
        // buildings. The two stations add nothing of their own.
        EXPECT_EQ(Execute({Repair}).points, 7);
        EXPECT_EQ(Cell(23, 23).c_type, CELL_TYPE_BATTERY);
        // The same two places as before the repair, but now the wires hold.
        EXPECT_EQ(Execute({ConnectWire}).places.size(), 2u);
        EXPECT_GT(Cell(25, 27).c_wire, 0);
        EXPECT_GT(Cell(29, 27).c_wire, 0);
    });
}

TEST(BulkCommands, ACopyWorksAtOnceAndIsPaidInFull)
{
    PlayAtLevel(3, [](Player&) {
        PlayerBuyGras(NORTH);
        SetCellVar(TOWER.x, TOWER.y, 2, -1);
        Draw({25, 27}, {"1>.b", "k"}, 2);
        SetCellVar(28, 27, 500, -1);
        test::Build({23, 23}, CELL_TYPE_STATION_GRAND_OVER);
        // 601 more than the fuel a new generator comes with. In the sum below this fits 500 for
        // the generator and 2 for the extra fuel.
        test::Build({24, 23}, CELL_TYPE_GENERATOR, 3600 + 601);
        // This wire crosses the border: the plant is in HOME, its capacitor at (30,34) in NORTH.
        Draw({30, 32}, {"W"});
        test::Build({30, 34}, CELL_TYPE_CAPACITOR, 0);
        test::LayWire({{30, 32}, {30, 33}, {30, 34}});
        // Stands where the plant from (25,27) will go, at level 1 while the copied one has level
        // 2. The 36'000 in the sum are the price of that one missing level.
        Draw({25, 38}, {"1"});

        const BulkPlan plan = Execute({CopySector, {HOME}, {NORTH}});
        EXPECT_EQ(plan.cash, 5'000'000u + 36'000 + 15'000 + 250'000'000 + 502 + 5'000);
        EXPECT_EQ(Cell(27, 38).c_var, 2);
        // The copied tower has its power at once, without a restart in between.
        EXPECT_EQ(Cell(27, 38).c_watt, Cell(TOWER).c_watt);
        EXPECT_EQ(Cell(28, 38).c_var, 0) << "stored energy is not copied";
        EXPECT_EQ(UpdateTowerBatteries_total_count, 2);
        // The counterpart of (30,34) is the empty (30,23), so the copy clears away the capacitor
        // that stood there.
        EXPECT_EQ(Cell(30, 34).c_type, CELL_TYPE_VOID);
    });
}

TEST(BulkCommands, ACapacitorCopiedBesideAWorkingDistributionStationGetsItsShare)
{
    PlayAtLevel(1, [](Player&) {
        PlayerBuyGras(NORTH);
        // The two rows lie on the edges of HOME: y = 32 is its highest and y = 22 its lowest. The
        // capacitor from (25,22) therefore lands on (25,33), right above the distribution station
        // at (25,32), which already supplies one.
        Draw({23, 32}, {"D>dc"});
        Draw({25, 22}, {"c"});
        Execute({CopySector, {HOME}, {NORTH}});
        // The 3980 kW that arrive are now split between two, so the old capacitor has to lose half
        // in the same step.
        EXPECT_EQ(Cell(25, 33).c_watt, 1990);
        EXPECT_EQ(Cell(26, 32).c_watt, 1990);

        // Names no region, so the original generator and its copy both go.
        Execute({DelCell, {Kind(CELL_TYPE_GENERATOR)}});
        EXPECT_EQ(Cell(25, 33).c_watt, 0);
    });
}

TEST(BulkPanel, FinishPaysRunsAndThenRefusesWithoutPoints)
{
    PlayAtLevel(1, [](Player& player) {
        Draw({23, 23}, {"11111"});
        playerCash = 200000;
        playerCoins = 1;
        OpenTool(player, "ADD_LEVEL");
        player.Expect(PANEL + "Text4", ": 5");
        // Five plants at 36000 each make 180000, and five buildings cost one point.
        player.Expect(PANEL + "FinishCommandButton", "¢180.00k\n1P");

        player.Tap(PANEL + "FinishCommandButton");
        EXPECT_EQ(playerCash, 20000u);
        EXPECT_EQ(playerCoins, 0);
        // There is no point left for a second round. The refusal shows in moveManagerState, and
        // the panel is used again only after ExpandManager and a pause.
        player.Tap(PANEL + "FinishCommandButton");
        EXPECT_EQ(buttonScript::moveManagerState, 1);

        buttonScript::ExpandManager();
        player.Wait(6);
        playerCoins = 1;
        // Now the point is there, but 20000 do not pay for five more levels. Both prices must be
        // covered before either is taken.
        player.Tap(PANEL + "FinishCommandButton");
        EXPECT_EQ(playerCoins, 1) << "the cash is short";
        player.Tap(PANEL + "button_return");
        // Five idle plants at level 2 have 10 of 5 * 4 = 20 possible levels, so just one of the
        // three taps has raised them.
        player.Expect("pageAdvanced/Panel/Background/Node/Node/sektor1/Desc", "5DIS | 0BAT | 10/20");
    });
}

TEST(BulkPanel, AnOpenChooserHoldsItsButtonAndNamesTheLastTap)
{
    PlayAtLevel(1, [](Player& player) {
        Draw({23, 23}, {"11111"});
        const auto allButton = [] { return test::Lookup(PANEL + "button_0"); };
        const auto status = [] { return varlist::pageAdvanced_COMMAND_BuildingScroll_Text.GetText(); };
        const auto label = [] { return test::Lookup(PANEL + "button_1/Text").GetText(); };
        const auto finish = [] { return varlist::pageAdvanced_COMMAND_FinishCommandButton.Active(); };
        const std::string entry = PANEL + "BuildingScroll/ScrollView/Content/element";
        // The status line starts with the name and level of the entry tapped last, even if that
        // tap took it out of the choice.
        const std::string coal = CellTypeName[CELL_TYPE_COAL1] + ", " + varlist::G_LANG[varlist::G_LANG_LEVEL] + ": ";
        OpenTool(player, "add_level");
        player.Expect(PANEL + "Text4", ": 5");
        ASSERT_TRUE(finish());

        // Opening the list is enough to turn "all" into an empty choice: the count drops to 0 and
        // the finish button disappears until something is chosen.
        player.Tap(PANEL + "button_1");
        EXPECT_TRUE(allButton().Interactable()) << "all is no longer chosen";
        player.Expect(PANEL + "Text4", ": 0");
        EXPECT_FALSE(finish());
        EXPECT_EQ(status(), "");
        // One child of the content is not an entry and must not be counted.
        const int offered =
            static_cast<int>(varlist::pageAdvanced_COMMAND_BuildingScroll_ScrollViewContent.ChildCount() - 1);
        player.Tap(entry + "0");
        EXPECT_EQ(status(), fmt::format("{}1\n1/{}", coal, offered));
        player.Tap(entry + "0");
        EXPECT_EQ(status(), coal + "1") << "nothing is chosen, so nothing is counted";
        player.Tap(entry + "0");
        player.Tap(PANEL + "BuildingScroll/button_return");
        EXPECT_EQ(label(), fmt::format("id:{{{}}}", Kind(CELL_TYPE_COAL1)));
        EXPECT_TRUE(finish());
        // A choice of one kind is not "all", so the button that returns to all can be pressed.
        EXPECT_TRUE(allButton().Interactable());

        player.Tap(PANEL + "button_1");
        player.Tap(entry + "0");
        player.Tap(PANEL + "BuildingScroll/button_return");
        EXPECT_FALSE(allButton().Interactable()) << "an empty choice falls back to all";
        EXPECT_TRUE(finish());
        player.Expect(PANEL + "Text4", ": 5");

        OpenTool(player, "del_cell");
        EXPECT_FALSE(finish());
        player.Tap(PANEL + "button_1");
        // Closing the list with nothing chosen makes the other command fall back to all buildings.
        // Here that would delete the whole board, so the choice stays empty.
        player.Tap(PANEL + "BuildingScroll/button_return");
        EXPECT_FALSE(finish()) << "nothing is deleted unless it is named";
    });
}

TEST(BulkPanel, WithoutACommandTheButtonsAreBlankAndDisabledAndChosenEntriesAreGreen)
{
    PlayAtLevel(1, [](Player& player) {
        Draw({23, 23}, {"11111"});
        const auto button = [](int i) { return test::Lookup(PANEL + "button_" + std::to_string(i)); };
        OpenTool(player, "copy_sector");
        // The commands fill the dropdown from 0, so the index equal to their number is the entry
        // behind the last one, which stands for no command.
        varlist::pageAdvanced_COMMAND_Dropdown.Dropdown().Select(static_cast<int>(Commands.size()));
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(button(i).Interactable());
            EXPECT_EQ(button(i).Child(0).GetText(), "");
        }
        EXPECT_TRUE(button(1).Active()) << "what was shown stays, blank";
        EXPECT_FALSE(button(7).Active()) << "what was hidden stays hidden";
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(test::Lookup(PANEL + "Text" + std::to_string(i)).GetText(), "") << i;
        EXPECT_FALSE(varlist::pageAdvanced_COMMAND_FinishCommandButton.Active());

        // Choosing a command again must bring the blanked buttons back to life.
        OpenTool(player, "add_level");
        EXPECT_TRUE(button(1).Interactable());
        EXPECT_FALSE(button(0).Interactable()) << "all buildings are chosen";
        const std::string entry = PANEL + "BuildingScroll/ScrollView/Content/element";
        const auto colour = [&entry](int i) { return test::Lookup(entry + std::to_string(i)).GetColor(); };
        player.Tap(PANEL + "button_1");
        player.Tap(entry + "1");
        EXPECT_EQ(colour(1), colors::GREEN);
        EXPECT_EQ(colour(0), colors::WHITE);
        // The same tap that chose the entry takes it out again, and the colour has to follow.
        player.Tap(entry + "1");
        EXPECT_EQ(colour(1), colors::WHITE);
    });
}

TEST(BulkCommands, AWireThatIsRefusedLeavesNoPartBehind)
{
    PlayAtLevel(1, [](Player&) {
        Draw({23, 23}, {"1"});
        test::Build({25, 23}, CELL_TYPE_STATION_OVER);
        Execute({ConnectWire});
        // The plan counts the plant, and the burnt station turns the wire down only when it is
        // laid. The part between them must be gone by then.
        EXPECT_EQ(Cell(24, 23).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(Cell(23, 23).c_wire, 0);
    });
}

TEST(BulkPanel, WiringConnectsEveryIdlePlantAndCountsAnew)
{
    PlayAtLevel(1, [](Player& player) {
        // The dots leave the tower at (27,27) untouched, with one free place between it and either
        // plant. Two wires bring 2 * 9950 = 19900 kW.
        Draw({25, 27}, {"1...1"});
        OpenTool(player, "connectwire");
        player.Tap(PANEL + "FinishCommandButton");
        player.Wait(1);
        EXPECT_EQ(powerLinePowerKiloWatt, 19900u);
        EXPECT_EQ(activePage, PAGE_ADVANCED) << "the wires are bought on the build page";
        // Both plants are wired now, so the new count finds nothing left to connect.
        player.Expect(PANEL + "Text4", ": 0");
    });
}

TEST(BulkPanel, WiringThatLaysNothingLeavesThePanelClosed)
{
    PlayAtLevel(1, [](Player& player) {
        // The only way to the station crosses a region that is not bought.
        Draw({27, 32}, {"1"});
        // Written straight into the record, which sets every field not named here to its default.
        // The place belongs to the region above the start region.
        Cell(27, 34) = {.c_type = CELL_TYPE_STATION, .c_systemmark = 1};
        OpenTool(player, "connectwire");
        // The count includes the idle plant without knowing whether a way exists. That shows only
        // when the search runs.
        player.Expect(PANEL + "Text4", ": 1");
        const int closings = varlist::soundSelect2.PlayCount();

        player.Tap(PANEL + "FinishCommandButton");
        player.Wait(1);
        EXPECT_EQ(Cell(27, 32).c_wire, 0);
        EXPECT_EQ(activePage, PAGE_ADVANCED);
        player.Do("hidden pageAdvanced/Panel/COMMAND");
        // One more than before: the panel was closed exactly once, although the command laid no
        // wire.
        EXPECT_EQ(varlist::soundSelect2.PlayCount(), closings + 1);
    });
}

TEST(BulkCommands, StoredBuildingsLeaveNoWiresAndAllTheirChargeIsSoldOnce)
{
    PlayAtLevel(1, [](Player&) {
        Draw({23, 23}, {"W>cc"});
        // Adds a plant with a wire and a unit, so the command has to clear away both kinds of
        // attachment.
        Draw({25, 27}, {"1>", "k"});
        for (const int x : {25, 26})
            SetCellVar(x, 23, 100'000, -1);
        const std::uint64_t cash = playerCash;

        Execute({MoveStorage, {Kind(CELL_TYPE_CAPACITOR), Kind(CELL_TYPE_COAL1)}});
        // Two capacitors and the plant. The plant's unit leaves the board but takes no place of
        // its own in the storage.
        EXPECT_EQ(eqScript::Elements().size(), 3u);
        // The two capacitors hold 200'000 together and bring 200. Selling the charge twice would
        // show as 400.
        EXPECT_EQ(playerCash - cash, 200u);
        for (const Place gone : {Place{24, 23}, {25, 23}, {26, 23}, {25, 27}, {26, 27}, {25, 26}})
            EXPECT_EQ(Cell(gone).c_type, CELL_TYPE_VOID) << gone.x << ',' << gone.y;
        // The wind plant was not named and stays, though its wire ended at a stored capacitor and
        // had to go.
        EXPECT_EQ(Cell(23, 23).c_type, CELL_TYPE_WIND);
        EXPECT_EQ(powerLinePowerKiloWatt, 0u);
    });
}

TEST(BulkPanel, NothingIsPaidWhenTheStorageCannotTakeTheBuildings)
{
    PlayAtLevel(1, [](Player& player) {
        // Eleven wind plants fill the upper row, and five capacitors stand below them from x = 22
        // on.
        Draw({22, 23}, {"WWWWWWWWWWW", "ccccc"});
        playerCoins = 9;
        OpenTool(player, "move_storage");
        // As with deleting, this command offers nothing to finish until buildings are named.
        player.Do("hidden " + PANEL + "FinishCommandButton");
        OpenTool(player, "move_storage", {0});
        player.Tap(PANEL + "FinishCommandButton");
        EXPECT_EQ(buttonScript::moveManagerState, 1) << "eleven do not fit into ten places";
        buttonScript::ExpandManager();
        player.Wait(6);

        // The command still holds the choice from before. Tapping 0 takes the wind plants out and
        // tapping 1 adds the capacitors, so five buildings remain, which do fit.
        OpenTool(player, "move_storage", {0, 1});
        eqScript::not_loaded_properly = true;
        player.Tap(PANEL + "FinishCommandButton");
        EXPECT_EQ(critical_error_type, ERROR_EQ_SAVE_FILE);
        // The storage is checked before the payment, so neither refusal has cost a point.
        EXPECT_EQ(playerCoins, 9);

        ErrorWindowEsc();
        // The flag is global. Left set, it would make the storage refuse here and in whatever runs
        // later.
        eqScript::not_loaded_properly = false;
        player.Tap(PANEL + "FinishCommandButton");
        EXPECT_EQ(playerCoins, 8);
        EXPECT_EQ(Cell(22, 22).c_type, CELL_TYPE_VOID);
        // Five of the ten places are taken, so another five would fit but six would not.
        EXPECT_TRUE(eqScript::IsStorageFull(6));
        EXPECT_FALSE(eqScript::IsStorageFull(5));
    });
}

} // namespace
