/*
 * Checks deleting and moving: which cells get marked, what the player is asked and paid, and what
 * becomes of wires and capture units attached to a building. Taps set c_mark on the delete and
 * move pages, with ATTACHMENT_MARK for cells that merely follow a marked building; confirming then
 * clears the cells or moves them. Most tests use a plant at 23,27 wired to the tower at 27,27.
 * They read the board directly, so a removed cell must equal an empty CellRecord.
 */
#include "game/edit/carbon_capture.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/marks.h"
#include "game/edit/remove_cells.h"
#include "game/edit/tap_move.h"
#include "game/input/slide_mode.h"
#include "game/sandbox.h"
#include "grid/power/power_flow.h"
#include "help/page/settings.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "ui/sound.h"

#include <algorithm>

using namespace sandbox;
using namespace theGame;
using buttonScript::SetPage;

namespace {

constexpr const char* DELETE_BUTTON = "pageDelete/Panel/button_delete";

void AddUnitBelowPlant()
{
    // Needs a plant at 23,27 and puts the unit at 23,26. The power is worked out anew afterwards,
    // because the unit takes a share of what the plant gives.
    GetAvailableAndCreatedCCSInCell(23, 27, true, true, 3);
    RestartCellPower(23, 27);
}

auto CountMarks()
{
    return std::ranges::count_if(Cell, [](const CellRecord& cell) { return cell.c_mark != 0; });
}

} // namespace

TEST(Delete, AttachmentsFollowTheirBuildings)
{
    PlaySandbox([](Player&) {
        Buy(CELL_TYPE_COAL1, {23, 27});
        Buy(CELL_TYPE_STATION, {25, 27});
        BuyWire({{23, 27}, {24, 27}, {25, 27}});
        AddUnitBelowPlant();
        SetPage(PAGE_DELETE);

        OnClickCell(27, 27);
        EXPECT_EQ(CountMarks(), 0) << "a tower cannot be deleted";
        // Tapping the plant marks its wire and its unit as well. The two taps that follow hit
        // these attachments and must not unmark them, as they go with the plant.
        OnClickCell(23, 27);
        OnClickCell(24, 27);
        OnClickCell(23, 26);
        EXPECT_EQ(Cell(24, 27).c_mark, ATTACHMENT_MARK);
        EXPECT_EQ(Cell(23, 26).c_mark, ATTACHMENT_MARK);

        // The wire now has two marked ends. Taking the mark off the plant frees the unit but not
        // the wire, which is freed when the station is unmarked too.
        OnClickCell(25, 27);
        OnClickCell(23, 27);
        EXPECT_EQ(Cell(23, 26).c_mark, 0);
        EXPECT_EQ(Cell(24, 27).c_mark, ATTACHMENT_MARK) << "its other end is still going";
        OnClickCell(25, 27);
        EXPECT_EQ(CountMarks(), 0);
    });
}

TEST(Delete, TheSummaryRanksTypesAndSumsUpTheRest)
{
    PlaySandbox([](Player& player) {
        const std::vector<int> types{2, 4, 5, 6, 8, 11, 14, 15, 16, 17, 19, 20, 22, 22};
        // Fills rows of seven: index 0 lies at 22,23, index 7 at 22,24 and index 13 at 28,24,
        // clear of the plant's row.
        const auto placeOf = [](int index) { return Place{22 + index % 7, 23 + index / 7}; };
        for (int index = 0; const int type : types)
            Buy(type, placeOf(index++));
        BuyWiredPlant();
        SetPage(PAGE_DELETE);
        for (int index = 0; index < std::ssize(types); ++index)
            OnClickCell(placeOf(index).x, placeOf(index).y);
        // Thirteen different building types and this wire make 14 kinds. Eleven get a picture of
        // their own and the twelfth place shows the rest, 14 - 11 = 3. The wire counts once,
        // however many cells it covers.
        OnClickCell(25, 27);

        const auto& images = varlist::pageDelete_DeleteCell_Image;
        EXPECT_EQ(images[0].GetSprite().Name(), "solar");
        EXPECT_EQ(images[1].GetSprite().Name(), "wind1");
        EXPECT_EQ(images[2].GetSprite().Name(), "wire1");
        EXPECT_EQ(varlist::pageDelete_DeleteCell_Text[2].GetText(), "1");
        player.Expect("pageDelete/Panel/DeleteCells/Cell11", "+3");
        EXPECT_FALSE(images[11].Active());
    });
}

TEST(Delete, ValuableBuildingsNeedAYes)
{
    PlaySandbox([](Player& player) {
        BuyWiredPlant();
        ChooseInPalette(player, "button_delete");
        player.Tap("23,27");
        player.Tap(DELETE_BUTTON);
        player.Expect("critical", "¢72.00k");
        player.Tap("critical/button_right");
        EXPECT_EQ(Cell(23, 27).c_type, CELL_TYPE_COAL1);

        // The no kept the selection, so the button can be pressed again without another tap on the
        // plant.
        player.Tap(DELETE_BUTTON);
        player.Tap("critical/button_left");
        EXPECT_FALSE(varlist::soundSelect2.IsPlaying()) << "the yes closes the window without its sound";
        EXPECT_EQ(Cell(23, 27), CellRecord{});
        EXPECT_EQ(Cell(25, 27), CellRecord{});
        EXPECT_EQ(Cell(27, 27).c_watt, 0);
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}

TEST(Delete, OnlyStoredEnergyIsPaidBackLessWhatTheQuestTakes)
{
    PlaySandbox([](Player& player) {
        using namespace notifyScript;
        Buy(CELL_TYPE_CAPACITOR, {25, 25});
        Buy(CELL_TYPE_CAPACITOR, {26, 25});
        SetCellVar(25, 25, 1'000'000, -1);
        SetCellVar(26, 25, 400'000, -1);
        StartQuest(NOTIFY_QUEST_039_REMOVE_STORAGE);
        playerCash = 0;

        SetPage(PAGE_DELETE);
        OnClickCell(25, 25);
        OnClickCell(26, 25);
        player.Tap(DELETE_BUTTON);
        // At 1 per 1'000 the stored 1'400'000 would pay 1'400. The quest takes 900 of it and 500
        // remain; the price of the capacitors themselves is not refunded.
        EXPECT_EQ(playerCash, 500u);
        EXPECT_TRUE(IsElementByType(NOTIFY_RETRIEVED_ENERGY));
    });
}

TEST(Delete, APlantGetsItsPowerBackFromARemovedUnit)
{
    PlaySandbox([](Player&) {
        BuyWiredPlant();
        AddUnitBelowPlant();
        SetPage(PAGE_DELETE);
        OnClickCell(23, 26);
        buttonScript::FinishDeleteCell(true);
        // More than the 18000 that a plant with a unit gives, so this power can arrive only once
        // the unit's share is back.
        EXPECT_EQ(Cell(27, 27).c_watt, 19701);
    });
}

TEST(Move, FromTheCellPageOntoItsOwnWire)
{
    PlaySandbox([](Player& player) {
        BuyWiredPlant();
        AddUnitBelowPlant();
        const std::uint64_t cash = playerCash;
        // The target is a cell of the plant's own wire, which must make way instead of blocking
        // the move. The unit comes along to 24,26, the connection holds and the move is free.
        player.Do("wait 0.5\n tap 23,27\n wait 0.5\n tap pageCell/Panel/button_move\n wait 0.5\n tap 24,27");

        EXPECT_EQ(Cell(23, 27), CellRecord{});
        EXPECT_EQ(Cell(24, 27).c_var, 2);
        EXPECT_EQ(Cell(24, 27).c_volt, START_REGION_ID);
        EXPECT_EQ(Cell(24, 26).c_type, CELL_TYPE_CCS_COAL);
        EXPECT_EQ(Cell(24, 27).c_watt, 18000);
        EXPECT_EQ(playerCash, cash);
        EXPECT_EQ(CountMarks(), 0);
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}

TEST(Move, DoesNotInheritTheDeletePagesSlideMode)
{
    PlaySandbox([](Player& player) {
        ChooseInPalette(player, "button_delete");
        // Slide mode is a flag shared between pages, so leaving the delete page with it switched
        // on must not affect the move page.
        player.Do("tap pageDelete/Panel/button_slidemode\n tap pageDelete/Panel/button_back\n wait 0.5");
        player.Do("tap pageAdd/Panel/button_move");
        EXPECT_FALSE(buttonScript::pageBuild_slidemode);
    });
}

TEST(Move, WithoutAutoConnectAttachmentsAreLeftBehind)
{
    PlaySandbox([](Player&) {
        BuyWiredPlant();
        AddUnitBelowPlant();
        moveautoconnect = 1;
        SetPage(PAGE_MOVE);
        // Towers, wires and units cannot be picked up by themselves, so none of these taps may
        // start a move.
        for (const Place fixed : {Place{27, 27}, Place{25, 27}, Place{23, 26}})
            OnClickCell(fixed.x, fixed.y);
        EXPECT_FALSE(movecell);

        // A second tap on the same building puts it down again and clears the marks.
        OnClickCell(23, 27);
        OnClickCell(23, 27);
        EXPECT_FALSE(movecell);
        EXPECT_EQ(CountMarks(), 0);

        OnClickCell(23, 27);
        OnClickCell(21, 27);
        EXPECT_TRUE(movecell) << "that region is not bought";
        // The plant arrives unconnected, hence the grey. Its old wire and unit are not left
        // standing but removed from the board, and the page stays open for the next move.
        OnClickCell(24, 25);
        EXPECT_EQ(Cell_go(24, 25).GetColor(), colors::GREY);
        EXPECT_EQ(Cell(25, 27), CellRecord{});
        EXPECT_EQ(Cell(23, 26), CellRecord{});
        EXPECT_EQ(activePage, PAGE_MOVE);
    });
}
