/*
 * Checks how the building palette is ordered, rated, unlocked and saved, and how the fast switch
 * changes the chosen building. The order parser and the plant ratings are called directly, while
 * the other tests need a running game. Those set the level through SetLevel, which rebuilds the
 * palette after updating the level's variables, and then read the entries and the default list.
 */
#include "base/text.h"
#include "pages/fixture.h"
#include "pages/palette/fast_switch.h"
#include "pages/palette/fast_switch_objects.h"
#include "pages/palette/palette_entries.h"
#include "pages/palette/palette_objects.h"
#include "pages/palette/palette_order.h"
#include "pages/store/manager_store.h"
#include "pages/store/store_state.h"

using namespace test;
using namespace theGame;

// A complete order holds 23 entries: -1 and the numbers 1 to 22, once each. Formatting a parsed
// order must give back the same string.
TEST(PaletteOrder, OnlyACompleteOrderIsRead)
{
    const std::string good = "-1|2|17|18|16|1|15|3|22|4|5|6|7|8|9|10|11|12|13|19|14|20|21";
    EXPECT_EQ(FormatPaletteOrder(ParsePaletteOrder(good).value()), good);

    // In turn: empty, too short, one entry too many, not a number, then the last entry swapped for
    // 0, for 23, for a second -1 and for a second 20. The last two keep the right length and
    // range, so only a check for duplicates can catch them.
    for (const std::string& bad :
         {std::string(), std::string("-1|1|2"), good + "|5", base::ReplaceAll(good, "|21", "|x"),
          base::ReplaceAll(good, "|21", "|0"), base::ReplaceAll(good, "|21", "|23"),
          base::ReplaceAll(good, "|21", "|-1"), base::ReplaceAll(good, "|21", "|20")})
        EXPECT_EQ(ParsePaletteOrder(bad), std::nullopt) << bad;
}

TEST(Palette, RatesPlantsByCleannessAndPower)
{
    // An empty optional would make value() throw and fail the test, so these lines also prove that
    // a rating exists. The manual plant has none, which differs from a rating of 0.
    EXPECT_FLOAT_EQ(pages::PlantRating(CELL_TYPE_FUSION).value(), 1);
    EXPECT_NEAR(pages::PlantRating(CELL_TYPE_WIND).value(), 0.66, 0.005);
    EXPECT_FLOAT_EQ(pages::PlantRating(CELL_TYPE_GENERATOR).value(), 0.05f);
    EXPECT_EQ(pages::PlantRating(CELL_TYPE_MANUAL), std::nullopt);
}

TEST(Palette, UnlocksEntriesAndFastSwitchDefaultsByLevel)
{
    PlayWithController([](Player&) {
        using Types = decltype(fastSwitchDefaultList);
        // Both constants are positions in the palette's object arrays, not cell types.
        constexpr int GAS_CAPTURE = 12;
        constexpr int FUSION = 21;
        EXPECT_EQ(fastSwitchDefaultList, (Types{24, 4, 25, 23, 2, 11, 8, 5}));
        EXPECT_EQ(varlist::pageAdd_add_name[FUSION].GetText(), "  ?  ");

        SetLevel(16);
        EXPECT_EQ(fastSwitchDefaultList, (Types{24, 4, 25, 23, 2, 22, 16, 11, 8, 14, 15, 13, 5}));
        EXPECT_FALSE(varlist::pageAdd_add[GAS_CAPTURE].Interactable());
        EXPECT_EQ(varlist::pageAdd_add_desc[GAS_CAPTURE].GetText(), "Level up (<color=yellow>17</color>)");

        // One level more opens the entry that asked for 17. The default list does not simply grow:
        // it gains 17 and 18 but drops 24, 23, 2, 8 and 14, going from 13 entries to 10.
        SetLevel(17);
        EXPECT_EQ(fastSwitchDefaultList, (Types{4, 25, 22, 16, 11, 15, 13, 5, 17, 18}));

        SetLevel(40);
        EXPECT_EQ(fastSwitchDefaultList, (Types{4, 25, 16, 11, 5, 6, 17, 18, 19, 26, 20, 27, 29}));
        EXPECT_EQ(varlist::pageAdd_add_cost[FUSION].GetText(), "¢1.35B");
        // Even level 40 does not make each type available.
        EXPECT_FALSE(buttonScript::IsCellTypeAvailableOnCurrentLevel(CELL_TYPE_MINE));
    });
}

TEST(Palette, AnUnsavedOrderSurvivesARebuildAndThenARestart)
{
    // Static, so that the lambdas can use it without a capture even where EXPECT_EQ binds it to a
    // reference. It is a palette position, unlike CELL_TYPE_CAPACITOR.
    static constexpr int CAPACITOR = 2;
    Device device;
    PlayWithController(device, [](Player& player) {
        SetLevel(2);
        TapAndSettle(player, "pageAdd_openbutton");
        TapAndSettle(player, "pageAdd/Panel/button_arrowup");
        TapAndSettle(player, varlist::pageAdd_add[CAPACITOR].Path());
        EXPECT_NEAR(varlist::pageAdd_add[CAPACITOR].AnchoredPosition().y, -6, 0.1);
        TapAndSettle(player, "pageAdd/Panel/button_back");

        playerCoins = 2;
        // The purchase changes the text of entry 9, which shows that the palette was refreshed
        // while the custom order stayed in place.
        buttonScript::SelectManagerStore(STORE_STATION);
        EXPECT_EQ(varlist::pageAdd_add_desc[9].GetText(), "Max. current: 8 000A");
        EXPECT_EQ(buildAddPageCustomSorting[1], CAPACITOR);
    });
    device.Run([](Player&) {
        // Exact this time, since the entry is placed from the saved order and has no slide to
        // finish.
        EXPECT_EQ(varlist::pageAdd_add[CAPACITOR].AnchoredPosition().y, -6);
        EXPECT_TRUE(varlist::pageAdd_button_reset.Active());
        EXPECT_EQ(fastSwitchDefaultList[0], CELL_TYPE_CAPACITOR);
    });
}

TEST(FastSwitch, PaysForWhatIsPlacedBeforeItChangesTheBuilding)
{
    PlayWithController([](Player& player) {
        // Just enough for one wind turbine, so a balance of 0 after the switch shows that the
        // placed one was paid for.
        playerCash = 5000;
        TapAndSettle(player, "pageAdd_openbutton");
        TapAndSettle(player, varlist::pageAdd_add[1].Path());
        TapAndSettle(player, "fastswitch_button_expand");
        EXPECT_FALSE(varlist::fastswitch_Node_button[2].Interactable()) << "the wind turbine, chosen last";

        TapAndSettle(player, "23,23");
        TapAndSettle(player, varlist::fastswitch_Node_button[4].Path());
        EXPECT_EQ(playerCash, 0u);
        EXPECT_EQ(buycelltype_id, CELL_TYPE_CAPACITOR);
        EXPECT_EQ(buycelltype_count, 0) << "the tap must not reach the board";
        // The unary plus gives a plain integer, so that the deduced vector type matches the
        // history's.
        EXPECT_EQ(buttonScript::selectBuyCellHistory, std::vector{+CELL_TYPE_WIND});

        TapAndSettle(player, varlist::fastswitch_Node_button[0].Path());
        EXPECT_EQ(activePage, PAGE_MOVE);
    });
}
