/*
 * Tests how buildings, wires and carbon capture units are chosen, placed and paid for. Choosing a
 * type and tapping cells puts unpaid records on the board and counts them in buycelltype_count,
 * and only finishing the purchase charges playerCash and makes them permanent. The tests drive
 * this either through the Player, which taps the real screen, or by calling the game's own
 * handlers. They share the game's global state, so a choice, a page or a sum of cash set in one
 * step carries over to the next steps of the same test.
 */
#include "game/edit/carbon_capture.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/wire_draft.h"
#include "game/effects/board_overlays.h"
#include "game/input/slide_mode.h"
#include "game/sandbox.h"
#include "grid/colors.h"
#include "grid/constants.h"
#include "grid/power/wires.h"
#include "notify/saved_ints.h"
#include "notify/tutorial/tutorial.h"
#include "pages/palette/palette_order.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "ui/lang/tables.h"
#include "ui/main_screen.h"
#include "ui/messages/notice.h"
#include "ui/objects/board_objects.h"
#include "ui/objects/message_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <gmock/gmock.h>

using namespace sandbox;
using namespace theGame;
using buttonScript::SelectBuyCell;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr int WIRE_ENTRY = 0;
constexpr int COAL_ENTRY = 5;

// Finds markers by the start of their object names and returns the rest, so
// "gridconnectioncell(23,27)" gives "(23,27)" for the word "gridconnectioncell".
std::vector<std::string> Markers(std::string_view word)
{
    std::vector<std::string> places;
    for (const scene::Object object : varlist::cellsList.Children()) {
        if (object.Name().starts_with(word))
            places.push_back(object.Name().substr(word.size()));
    }
    return places;
}

// Calls the click handler directly, without camera or hit test. The order counts, and a place
// listed twice is tapped twice, which often takes back what the first tap placed.
void TapAll(const std::vector<Place>& places)
{
    for (const auto [x, y] : places)
        OnClickCell(x, y);
}

// Leaves three unpaid plants on the build page. The price is 3 plants times 36,000 times level 2,
// which makes 216,000.
void PlaceThreeCoalPlantsAtLevelTwo(Player& player)
{
    ChooseEntry(player, COAL_ENTRY);
    for (int taps = 0; taps < 3; ++taps)
        player.Tap("pageBuild/Panel/Image");
    player.Do("tap 25,26\n tap 26,26\n tap 28,26");
    player.Expect("pageBuild/Panel/Text", "x3");
    player.Expect(FINISH_BUTTON, "¢216.00k");
}

} // namespace

TEST(Build, ShortCashIsRefusedAndFullCashBuysForGood)
{
    test::Device device;
    device.Run([](Player& player) {
        EnterSandbox(player);
        // One short of the price, so that the refusal is tested right at its limit.
        playerCash = 215'999;
        PlaceThreeCoalPlantsAtLevelTwo(player);
        EXPECT_EQ(varlist::pageBuild_finishbuybutton_text.GetColor(), color_black_alpha);
        player.Tap(FINISH_BUTTON);
        EXPECT_EQ(varlist::textCash.GetColor(), colors::RED);
        // Long enough for the red of the refusal to have faded back to the default colour.
        player.Wait(1.4);
        EXPECT_EQ(varlist::textCash.GetColor(), varlist::textCashDefaultColor);
        EXPECT_EQ(Cell(25, 26).c_type, CELL_TYPE_COAL1);

        // The refused plants are still standing on the board unpaid. Leaving the page is what
        // clears their records, without touching the cash.
        player.Tap("pageBuild/Panel/button_back");
        EXPECT_EQ(Cell(25, 26), CellRecord{});
        EXPECT_EQ(playerCash, 215'999u);

        player.Back();
        playerCash = 216'000;
        PlaceThreeCoalPlantsAtLevelTwo(player);
        player.Tap(FINISH_BUTTON);
        EXPECT_EQ(playerCash, 0u);
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
    // A second run on the same device, so the plants and their level must come from what was
    // saved.
    device.Run([](Player&) {
        for (const int x : {25, 26, 28})
            EXPECT_EQ(Cell(x, 26).c_var, 2);
    });
}

TEST(Build, PricesAreCountTimesCostTimesLevel)
{
    struct Case {
        int type, level, count;
        std::uint64_t price;
    };
    // Level 2 of the hand crank does not simply double the price: each costs 1 plus 25 for the
    // upgrade, so two cost 52. Four fusion plants cost 5,400,000,000, which is more than 32 bits
    // can hold.
    for (const auto [type, level, count, price] :
         {Case{CELL_TYPE_MANUAL, 1, 2, 2}, Case{CELL_TYPE_MANUAL, 2, 2, 52}, Case{CELL_TYPE_WIRE, 1, 6, 0},
          Case{CELL_TYPE_FUSION, 1, 4, 5'400'000'000}}) {
        buycelltype_id = type;
        buycelltype_lvl = level;
        buycelltype_count = count;
        EXPECT_EQ(GetPurchasePrice(), price) << type;
    }
}

TEST(Build, OnlyUnpaidCellsOfTheChosenTypeComeAndGo)
{
    PlaySandbox([](Player&) {
        Buy(CELL_TYPE_GENERATOR, {24, 24});
        EXPECT_EQ(Cell(24, 24).c_var, GENERATOR_MAX_TANK_START);

        SelectBuyCell(CELL_TYPE_GENERATOR, true);
        // Only (25,24) stays: (24,24) is already paid for, (21,24) lies outside the bought region,
        // (-1,55) is off the board, and the second tap on (26,24) takes back the first.
        TapAll({{24, 24}, {21, 24}, {-1, 55}, {25, 24}, {26, 24}, {26, 24}});
        EXPECT_EQ(buycelltype_count, 1);
        EXPECT_EQ(Cell(21, 24).c_type, CELL_TYPE_VOID) << "its region is not bought";

        // Choosing another type clears the unpaid generator at (25,24) and leaves the paid one at
        // (24,24).
        SelectBuyCell(CELL_TYPE_WIND, true);
        EXPECT_EQ(Cell(25, 24).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(Cell(24, 24).c_type, CELL_TYPE_GENERATOR);
        EXPECT_FLOAT_EQ(Cell_go(30, 28).GetColor().a, 0.5f);
        EXPECT_FALSE(Cell_go(29, 22)) << "below average wind";

        // A locked type is refused without disturbing the choice, so wind stays chosen until the
        // page changes and its markers go.
        SelectBuyCell(CELL_TYPE_NUCLEAR, true);
        EXPECT_EQ(buycelltype_id, CELL_TYPE_WIND) << "locked at level 1";
        buttonScript::SetPage(PAGE_MAIN);
        EXPECT_THAT(Markers("windcell"), IsEmpty());
    });
}

TEST(Build, TheBetterHandCrankHasToBeEarned)
{
    PlaySandbox([](Player& player) {
        SelectBuyCell(CELL_TYPE_MANUAL, true);
        // Level 2 needs 180 seconds of cranking. With 137 done the level stays at 1, and the
        // notice names the 43 that are left.
        sv20ints[SV20INTS_MOVE_MANUAL_SECONDS] = 137;
        buttonScript::SetBuildLvl();
        EXPECT_EQ(buycelltype_lvl, 1);
        player.Wait(4);
        player.Expect("notice", "43");

        sv20ints[SV20INTS_MOVE_MANUAL_SECONDS] = 180;
        buttonScript::SetBuildLvl();
        EXPECT_EQ(buycelltype_lvl, 2);
    });
}

TEST(Build, TheTutorialAllowsOnlyItsOwnBuildingOnItsOwnSpot)
{
    test::Play([](Player& player) {
        WaitForCurtain(player);
        tutorial_status = TUTORIAL_CHOOSE_GENERATOR;
        SelectBuyCell(CELL_TYPE_CAPACITOR, true);
        EXPECT_EQ(activePage, PAGE_MAIN);

        SelectBuyCell(CELL_TYPE_MANUAL, true);
        // This is the right spot, but before the description has been opened even a tap here
        // places nothing.
        OnClickCell(26, 25);
        EXPECT_EQ(buycelltype_count, 0) << "the description comes first";
        buttonScript::ExpandBuildInfo();
        buttonScript::ExpandBuildInfo();
        // Of these only (26,25) counts. Its second tap does not take the crank back, as it would
        // outside the tutorial, so the count stays 1 and the purchase costs 1.
        TapAll({{25, 25}, {26, 25}, {26, 25}, {24, 25}});
        EXPECT_EQ(buycelltype_count, 1);
        buttonScript::FinishBuyCell();
        EXPECT_EQ(playerCash, 49u);

        // The first purchase has moved the tutorial on, so the capacitor refused at the start is
        // now accepted. It costs 10, which takes the cash from 49 to 39.
        SelectBuyCell(CELL_TYPE_CAPACITOR, true);
        TapAll({{27, 25}, {28, 25}, {28, 25}, {29, 25}});
        buttonScript::FinishBuyCell();
        EXPECT_EQ(playerCash, 39u);
        EXPECT_EQ(Cell(28, 25).c_type, CELL_TYPE_CAPACITOR);
    });
}

TEST(Build, EveryDescriptionIsLegible)
{
    PlaySandbox([](Player& player) {
        SelectBuyCell(CELL_TYPE_WIRE, true);
        // The description is opened once here, and the loop then changes the type beneath it. An
        // entry below 0 in the list is checked as the wire.
        player.Do("tap pageBuild/Panel/Image\n wait 0.5\n expect pageBuild/Panel/Panel/Info");
        for (const int type : buildAddPageIdToCellIdReference) {
            SelectBuyCell(type < 0 ? CELL_TYPE_WIRE : type, false);
            EXPECT_THAT(test::LegibilityFaults(), IsEmpty()) << type;
        }
    });
}

TEST(Wires, AreDrawnPartByPartAndDeliverOnceBought)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_COAL1, {23, 27}, 2);
        ChooseEntry(player, WIRE_ENTRY);
        EXPECT_THAT(Markers("gridconnectioncell"), UnorderedElementsAre("(23,27)"));

        // The first tap picks the plant as the source and the next three add parts. The last one
        // hits a part that is not the end and changes nothing, so 3 of 6 are used.
        player.Do("tap 23,27\n tap 24,27\n tap 25,27\n tap 26,27\n tap 25,27");
        player.Expect("pageBuild/Panel/Text", "3/6");
        // The end, the tower that it may feed, and the free places where the wire may still go on.
        EXPECT_THAT(Markers("gridconnectioncell"), UnorderedElementsAre("(26,27)", "(27,27)", "(26,26)", "(26,28)"));

        // Tapping the tower completes the wire. Wires cost nothing, so the button shows no sum.
        player.Tap("27,27");
        player.Expect(FINISH_BUTTON, "OK!");
        player.Tap(FINISH_BUTTON);
        EXPECT_EQ(Cell(27, 27).c_watt, 19701);
        EXPECT_EQ(Cell(26, 27).c_var, 22);
        EXPECT_FALSE(varlist::cellsList.TryFind("createwire_tempsprite"));
    });
}

TEST(Wires, ANoticeLeavesThePlacesThatTheWireCanTakeFree)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_COAL1, {23, 27}, 2);
        ChooseEntry(player, WIRE_ENTRY);
        player.Do("tap 23,27\n tap 24,27\n tap 25,27\n tap 26,27");
        buttonScript::CenterAtPos(26, 29, true); // brings the end to where the box usually rests
        player.Wait(1);
        SendPlayerMessage("A message long enough to fill three lines of the box.", 5, false);
        player.Wait(3);
        // Without a visible notice the loop below would prove nothing. The size check after it
        // guards in the same way against an empty list of places.
        ASSERT_TRUE(varlist::notice.Active());
        const scene::Rect box = scene::CanvasBounds(varlist::notice);
        for (const scene::Rect& place : AvailableGridConnectionsOnCanvas())
            EXPECT_FALSE(box.Contains(place.Center())) << place.Center().x << "," << place.Center().y;
        EXPECT_EQ(AvailableGridConnectionsOnCanvas().size(), 4u) << "the end, the tower and two free places";
    });
}

TEST(Wires, CanBeTakenBackFromTheEnd)
{
    PlaySandbox([](Player&) {
        Buy(CELL_TYPE_COAL1, {25, 25});
        Buy(CELL_TYPE_STATION, {24, 25});
        SelectBuyCell(CELL_TYPE_WIRE, true);
        // Tapping a second building ends a wire only if there is at least one part between them.
        // Here there is none, so the source moves from the plant to the station.
        TapAll({{25, 25}, {24, 25}});
        EXPECT_EQ(createwire_sourcepos, (Place{24, 25})) << "without a part a station is a new source";

        // In c_var the tens tell how the wire enters a part and the units how it leaves, 1 for
        // vertical and 2 for horizontal. (27,26) is entered from the side and left vertically, so
        // it holds 21. An open end repeats its entry, which gives 22 or 11.
        TapAll({{25, 25}, {26, 25}, {26, 26}, {27, 26}, {27, 27}});
        EXPECT_EQ(Cell(27, 26).c_var, 21);
        // While the tower is attached it is the end of the wire, so the tap on (27,26) does
        // nothing and the one on (27,27) lets go of the tower.
        TapAll({{27, 26}, {27, 27}});
        EXPECT_EQ(Cell(27, 26).c_var, 22) << "released, and an open end again";
        EXPECT_FALSE(varlist::pageBuild_finishbuybutton.Active());

        OnClickCell(27, 26);
        EXPECT_EQ(Cell(27, 26).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(Cell(26, 26).c_var, 11);

        // Two parts are left and four more make six, the maximum. The tap on (22,27) is therefore
        // ignored, and no free place is marked, only the end.
        TapAll({{25, 26}, {24, 26}, {23, 26}, {22, 26}, {22, 27}});
        EXPECT_EQ(buycelltype_count, WIRE_MAX_LENGTH);
        EXPECT_THAT(Markers("gridconnectioncell"), UnorderedElementsAre("(22,26)"));

        // The first two taps remove the last two parts and the next two put them back. The tap on
        // the source then drops the whole wire and the source with it.
        TapAll({{22, 26}, {23, 26}, {23, 26}, {22, 26}, {25, 25}});
        EXPECT_EQ(buycelltype_count, 0);
        EXPECT_EQ(Cell(26, 25).c_type, CELL_TYPE_VOID);
        EXPECT_FALSE(createwire_sourcepos);
    });
}

TEST(Wires, NoPlaceInAnUnboughtRegionIsOffered)
{
    PlaySandbox([](Player&) {
        // (22,22) is the corner of the start region, so its neighbours (21,22) and (22,21) are not
        // offered.
        Buy(CELL_TYPE_COAL1, {22, 22});
        SelectBuyCell(CELL_TYPE_WIRE, true);
        OnClickCell(22, 22);
        EXPECT_THAT(Markers("gridconnectioncell"), UnorderedElementsAre("(22,23)", "(23,22)"));
    });
}

TEST(Wires, ARefusedWireStaysDrawnAndSaysWhy)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_WIND, {25, 27});
        SelectBuyCell(CELL_TYPE_WIRE, true);
        TapAll({{25, 27}, {26, 27}, {27, 27}});
        player.Tap(FINISH_BUTTON);
        player.Wait(1);
        player.Expect("notice", varlist::G_LANG[64].substr(0, 4));
        EXPECT_EQ(activePage, PAGE_BUILD);
        // Compares the whole record, so apart from type and shape the part must be as blank as any
        // that is not paid for.
        EXPECT_EQ(Cell(26, 27), (CellRecord{.c_type = CELL_TYPE_WIRE, .c_var = 22}));
    });
}

TEST(SlideMode, DrawsBuysAndStaysOnForTheNextWire)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_COAL1, {25, 26});
        ChooseEntry(player, WIRE_ENTRY);
        // No button is tapped first, as holding the press starts the slide. Two parts are drawn,
        // and going back to (26,26) removes the one at (26,25).
        player.Do("press 25,26\n wait 0.5\n move 26,26\n move 26,25\n move 26,26");
        EXPECT_EQ(buycelltype_count, 1) << "sliding back takes the last part away";
        // Reaching the tower and letting go buys the wire without the finish button.
        player.Do("move 27,26\n move 27,27\n release");
        EXPECT_EQ(Cell(25, 26).c_volt, START_REGION_ID);
        EXPECT_EQ(activePage, PAGE_BUILD);
        EXPECT_TRUE(buttonScript::pageBuild_slidemode);

        player.Tap("pageBuild/Panel/button_slidemode");
        EXPECT_FALSE(buttonScript::pageBuild_slidemode);
        SelectBuyCell(CELL_TYPE_CAPACITOR, true);
        player.Tap("pageBuild/Panel/button_slidemode");
        // For buildings the same gesture only places: (25,25), (26,25) and (27,25) count once each
        // although two are crossed twice. The release turns the mode off, unlike after a wire.
        player.Do("press 25,25\n move 26,25\n move 25,25\n move 26,25\n move 27,25\n release");
        EXPECT_EQ(buycelltype_count, 3) << "sliding over a building does not take it back";
        EXPECT_FALSE(buttonScript::pageBuild_slidemode);
    });
}

TEST(CarbonCapture, UnitsGoBesideAChosenPlantAndCostItPower)
{
    PlaySandbox([](Player&) {
        BuyWiredPlant();
        SelectBuyCell(CELL_TYPE_CCS_COAL, false);
        // The first tap comes before a plant is chosen, the second chooses the plant at (23,27),
        // and the third touches it only at a corner.
        TapAll({{23, 26}, {23, 27}, {24, 26}});
        EXPECT_EQ(buycelltype_count, 0) << "not before a plant is chosen, and not diagonally";

        OnClickCell(23, 26);
        buttonScript::FinishBuyCell();
        EXPECT_EQ(Cell(23, 26).c_var, 1);
        EXPECT_TRUE(Cell_go(23, 26).Sprite().flipX);
        EXPECT_EQ(Cell(23, 27).c_watt, 18000);
        EXPECT_EQ(GetAvailableAndCreatedCCSInCell(23, 27, false, false, -1), (std::array{2, 1}));
    });
}
