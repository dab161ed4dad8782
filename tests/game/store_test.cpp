/*
 * Tests the store of buildings taken off the board, from the strip of buttons on the move page
 * down to its file. The Store tests put buildings away by taps or through PutAway, then compare
 * the strip, the board, the cash and Elements(). The StoreFile tests work on the saved record:
 * they make writes fail, plant damaged content built by StoreFile and check when the backup takes
 * over. Every loaded or saved state goes through eqScript, whose element list and
 * not_loaded_properly flag the tests share.
 */
#include "driver/screen.h"
#include "game/edit/edit_page_objects.h"
#include "game/sandbox.h"
#include "game/store/store_strip.h"
#include "grid/progress/level.h"
#include "pages/drawers/drawers.h"
#include "persistence/record/record.h"
#include "platform/files.h"
#include "platform/scene/camera.h"
#include "ui/sound.h"

#include <gmock/gmock.h>

using namespace sandbox;
using namespace theGame;
using eqScript::Element;
using eqScript::Elements;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Element COAL_2{CELL_TYPE_COAL1, 2};
constexpr Element COAL_3{CELL_TYPE_COAL1, 3};

std::string StripButton(int number)
{
    return "pageMove/Panel/Node/Node/eq" + std::to_string(number);
}

// Does by direct calls what the taps on the move page do. The page has to be set before the click,
// which picks the building that AddToEQ then takes.
void PutAway(Place place)
{
    buttonScript::SetPage(PAGE_MOVE);
    OnClickCell(place.x, place.y);
    eqScript::AddToEQ();
}

// Builds a record whose elementVar has 500 zeros in any case, so a test can put the types or the
// count out of step with it.
std::string StoreFile(std::vector<int> types, int count)
{
    record::Object root("Storage");
    root.Add("elementType", types).Add("elementVar", std::vector<int>(500)).Add("lastidx", count);
    return record::Serialize(root);
}

} // namespace

TEST(Store, EqualBuildingsStackAndComeBackOneByOne)
{
    PlaySandbox([](Player& player) {
        // Puts level 3 at x = 26 and level 2 at the other three places, so the store should show
        // one stack of 3 and one single building, 4 of 10 in all.
        for (int x = 25; x <= 28; ++x)
            Buy(CELL_TYPE_COAL1, {x, 26}, x == 26 ? 3 : 2);
        ChooseInPalette(player, "button_move");
        for (int x = 25; x <= 28; ++x)
            player.Do("tap " + std::to_string(x) + ",26\n tap pageMove/Panel/button_add");
        EXPECT_EQ(varlist::pageMove_text.GetText(), "<b><size=105>4</size></b>/10");
        player.Expect(StripButton(1), "3");
        EXPECT_EQ(Cell(25, 26), CellRecord{});

        // Placing one building takes it off the stack of 3 and leaves the stack selected for the
        // next.
        player.Do("tap " + StripButton(1) + "\n tap 26,26");
        EXPECT_EQ(Cell(26, 26).c_var, 2);
        player.Expect(StripButton(1), "2");
        EXPECT_TRUE(eqScript::HasSelection());

        // Discards the level-3 building first and then one of the two level-2 ones. One undo must
        // therefore bring level 3 back beside the level-2 plant that was left.
        player.Do("tap " + StripButton(2) + "\n tap pageMove/Panel/button_del\n tap " + StripButton(1));
        // Counted after the tap on the button, so that the one further sound can come just from
        // the discard.
        const int selectSounds = varlist::soundSelect1.PlayCount();
        player.Tap("pageMove/Panel/button_del");
        EXPECT_TRUE(eqScript::HasSelection()) << "the rest of the stack";
        EXPECT_EQ(varlist::soundSelect1.PlayCount(), selectSounds + 1) << "as if it were tapped";
        player.Tap("pageMove/Panel/button_undo");
        EXPECT_THAT(Elements(), ElementsAre(COAL_2, COAL_3)) << "the oldest discard comes back first";
    });
}

TEST(Store, UndoOnADamagedStoreLeavesTheDiscardsAlone)
{
    PlaySandbox([](Player& player) {
        Buy(CELL_TYPE_COAL1, {25, 26}, 2);
        PutAway({25, 26});
        player.Do("tap " + StripButton(1) + "\n tap pageMove/Panel/button_del");
        // Set after the discard, so there is something to undo. The undo must neither put it back
        // into the store nor use it up, which is why the undo button has to stay.
        eqScript::not_loaded_properly = true; // as after a failed read
        player.Do("tap pageMove/Panel/button_undo\n wait 1\n hidden critical\n expect pageMove/Panel/button_undo");
        EXPECT_THAT(Elements(), testing::IsEmpty());
    });
}

TEST(Store, AFullStoreRefusesAndPointsAtTheUpgrade)
{
    PlaySandbox([](Player& player) {
        // Ten different values of var keep the generators from stacking, so they fill the ten
        // places and ten buttons.
        for (int var = 0; var < 10; ++var)
            eqScript::InsertElement({CELL_TYPE_GENERATOR, var});
        BuyWiredPlant();
        buttonScript::SetPage(PAGE_MOVE);
        // From the middle of the empty strip, 400 wide, the b-th button stands at (80 b - 238.97, 13); the strip
        // grows to the right.
        for (const int button : {1, 6, 10}) {
            // Button 1 comes to 41.03, button 6 to 441.03 and button 10 to 761.03, so the last two
            // start beyond the 400 that show.
            const Vec2 place = test::Lookup(StripButton(button)).Position();
            EXPECT_NEAR(place.x, 200 + 80 * button - 238.97f, 0.001) << button;
            EXPECT_EQ(place.y, 13) << button;
        }
        const Vec2 view = scene::camera.position;
        // Moving 761.03 left by 450 brings button 10 to about 311, inside the strip. The drag
        // starts on a button and must not count as a tap on it.
        player.Do("drag " + StripButton(5) + " -450 0 0.2\n wait 1\n expect " + StripButton(10));
        EXPECT_FALSE(eqScript::HasSelection());
        EXPECT_EQ(*scene::camera.position, view) << "scrolling the strip leaves the board alone";

        PutAway({23, 27});
        // The refused plant must stay on the board with its wire still joined to the start region.
        EXPECT_EQ(Cell(23, 27).c_volt, START_REGION_ID);
        EXPECT_THAT(varlist::pageMove_text.GetText(), HasSubstr("<color=red>10"));
        EXPECT_EQ(buttonScript::moveManagerState, 1);
    });
}

TEST(Store, ChargeIsSoldUntilTheLastLevelAndKeptFromThen)
{
    PlaySandbox([](Player&) {
        // At level 33 the charge of 2000 is paid out as 200 and the battery is stored empty; at
        // level 34 nothing is paid and the 2000 goes into the store.
        for (const int level : {33, 34}) {
            Buy(CELL_TYPE_BATTERY, {25, 25});
            SetCellVar(25, 25, 2000, -1);
            // Set after the purchase, as is the cash, so that buying the battery has no part in
            // the sum checked below.
            playerLvl = level;
            playerCash = 0;
            PutAway({25, 25});
            EXPECT_EQ(playerCash, level == 33 ? 200u : 0u);
            // The second round still has the first battery in the store, so the newest element is
            // the one to look at.
            EXPECT_EQ(Elements().back().var, level == 33 ? 0 : 2000);
        }
    });
}

TEST(StoreFile, AFailedWriteKeepsTheOldFileAndIsTriedAgain)
{
    // Either of the first two writes of a save may fail, and in both cases the file must keep its
    // former content.
    for (const int failingWrite : {1, 2}) {
        test::Play([failingWrite](Player&) {
            eqScript::InsertElement(COAL_2);
            eqScript::SaveAll();
            const std::string before = files::ReadAll(eqScript::EQ_PATH_FILE);

            eqScript::InsertElement(COAL_3);
            files::FailNthWrite(failingWrite);
            eqScript::SaveAll();
            EXPECT_EQ(files::ReadAll(eqScript::EQ_PATH_FILE), before);
            EXPECT_THAT(ErrorLog(), HasSubstr("(0xC2:"));

            // The failed save must leave the elements in memory, so that a plain second call
            // writes both. The content from before then becomes the backup.
            eqScript::SaveAll();
            eqScript::LoadAll();
            EXPECT_THAT(Elements(), ElementsAre(COAL_2, COAL_3));
            EXPECT_EQ(files::ReadAll(eqScript::EQ_PATH_FILE + ".bak"), before);
        });
    }
}

TEST(StoreFile, OnlyASoundRecordIsAccepted)
{
    test::Play([](Player&) {
        const std::string& path = eqScript::EQ_PATH_FILE;
        const std::vector<int> coal(500, CELL_TYPE_COAL1);
        // In turn: empty, no record at all, a count above the 500 entries, a negative count, two
        // types against 500 values, and a type that is refused although the sizes fit.
        for (const std::string& damaged :
             {std::string(), std::string("junk"), StoreFile(coal, 501), StoreFile(coal, -1), StoreFile({8, 8}, 2),
              StoreFile(std::vector<int>(500, 32), 1)}) {
            files::WriteAll(path, damaged);
            eqScript::LoadAll();
            EXPECT_TRUE(eqScript::not_loaded_properly);
            // After a refused load the store takes nothing in and SaveAll writes nothing, so the
            // damaged file stays as it was found.
            EXPECT_FALSE(eqScript::InsertElement(COAL_2));
            eqScript::SaveAll();
            EXPECT_EQ(files::ReadAll(path), damaged);
        }

        for (const bool missing : {true, false}) {
            // The same empty file was refused above, where no backup lay beside it; with one it
            // loads three elements.
            files::WriteAll(path + ".bak", StoreFile(coal, 3));
            missing ? files::Delete(path) : files::WriteAll(path, "");
            eqScript::LoadAll();
            EXPECT_EQ(Elements().size(), 3u) << "the backup stands in";
        }
    });
}

TEST(StoreFile, ThePlayerCanFallBackOnTheBackup)
{
    test::Device device;
    // One building per run makes two saves, so the backup ends up one run behind the file, with
    // COAL_2 alone.
    for (const Element element : {COAL_2, COAL_3})
        device.Run([element](Player&) { eqScript::InsertElement(element); });
    device.Prepare([&] { files::WriteAll(device.File("eq0.sv"), "junk"); });
    device.Run([](Player& player) {
        EnterSandbox(player);
        ChooseInPalette(player, "button_move");
        player.Expect("critical", "The 'EQ SAVE FILE' is damaged.");
        player.Do("tap critical/button_right\n wait 1");
        // Choosing the backup ends the game; it is the next run that loads it.
        EXPECT_FALSE(player.Running());
    });
    device.Run([](Player&) { EXPECT_THAT(Elements(), ElementsAre(COAL_2)); });
}
