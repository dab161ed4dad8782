/*
 * Checks the list of notification rows from posting to saving, then the warnings that a scan of
 * the grid puts into it. Tests post rows with AddElement, or let sendnotify_Send derive them from
 * board cells, and read the outcome back through AllTypes and GetElementVarByType. Where
 * persistence matters, one Device is run twice, and what the first run leaves in its files is what
 * the second one loads.
 */
#include "fixture.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/power/storage.h"
#include "notify/grid_warnings.h"
#include "notify/notification_file.h"
#include "notify/notification_text.h"
#include "platform/files.h"
#include "platform/scene/camera.h"
#include "ui/lang/tables.h"
#include "ui/sound.h"

#include <limits>

using namespace notifyScript;
using namespace theGame;
using namespace test;

TEST(Notifications, PlaceholdersAreFilledInIndexOrder)
{
    Play([](Player&) {
        // Index 0 is filled first, which brings in a new [001] from its own argument; index 1 then
        // turns that into b, giving "ab" twice. [002] has no argument and [1] lacks the three
        // digits, so both stay as written.
        varlist::G_LANG_NOTIFY.At(varlist::LANGUAGE, 0) = "[001] [000] [000] [002] [1]";
        EXPECT_EQ(NotifyText(0, {"a[001]", "b"}), "b ab ab [002] [1]");
    });
}

TEST(Notifications, RefusesUnknownTypesAndSecondRowsOfSingleTypes)
{
    PlayFreely([](Player&) {
        // -1 and 79 leave no row and the second 9 is refused, while type 0 may repeat, so six
        // posts make three rows.
        for (const int type : {-1, 79, 9, 9, 0, 0})
            AddElement(static_cast<NotifyType>(type), "title", "");
        EXPECT_EQ(AllTypes(), (Types{NOTIFY_PEAKDEMAND, NOTIFY_BLANK, NOTIFY_BLANK}));

        EXPECT_FALSE(IncreaseElementVarByType(NOTIFY_CRASH, 1));
        // The sum is clamped to the int range: adding 2^40 to a blank row stores int's maximum
        // instead of wrapping.
        EXPECT_TRUE(IncreaseElementVarByType(NOTIFY_BLANK, std::int64_t{1} << 40));
        EXPECT_EQ(GetElementVarByType(NOTIFY_BLANK), std::numeric_limits<int>::max());
    });
}

TEST(Notifications, RepeatedPostsSoundOnceUntilTheyPause)
{
    PlayFreely([](Player& player) {
        const int before = varlist::soundNotify.PlayCount();
        const auto soundsAfterPost = [&](float pause) {
            player.Wait(pause);
            AddElement(NOTIFY_BLANK, "again", "");
            return varlist::soundNotify.PlayCount() - before;
        };
        // The posts fall about 0, 3, 6 and 12 seconds in. The third is still silent 6 seconds
        // after the sound; the fourth, after a 6 second gap, is heard.
        EXPECT_EQ(soundsAfterPost(0), 1);
        EXPECT_EQ(soundsAfterPost(3), 1);
        EXPECT_EQ(soundsAfterPost(3), 1);
        EXPECT_EQ(soundsAfterPost(6), 2);
        OpenNotifications(player);
        EXPECT_EQ(soundsAfterPost(0), 3) << "the open drawer is never muted";
    });
}

TEST(Notifications, BadgeCountsUnseenRowsInRedAndOtherwiseAll)
{
    PlayFreely([](Player& player) {
        EXPECT_EQ(BadgeText(), "");
        AddElement(NOTIFY_BLANK, "new", "");
        // These rows arrive already viewed, so the red badge stays at 1. Once the drawer has shown
        // the new row too, the total of 121 is cut to 99.
        for (int row = 0; row < 120; ++row)
            RestoreElement({.titleText = "old", .viewed = true});
        EXPECT_EQ(BadgeText(), "<color=red>1</color>");
        OpenNotifications(player);
        EXPECT_EQ(BadgeText(), "99");
    });
}

TEST(Notifications, SurviveARestartInOrder)
{
    Device device;
    device.Run([](Player& player) {
        SkipTutorial(player);
        AddElement(NOTIFY_QUEST_REWARD, "", "seen", 200, "+ ¢200 ");
        OpenNotifications(player);
        buttonScript::ExpandNotify();
        player.Wait(1);
        AddElement(NOTIFY_BLANK, "unseen", "");
    });
    device.Run([](Player&) {
        ASSERT_EQ(AllTypes(), (Types{NOTIFY_QUEST_REWARD, NOTIFY_BLANK}));
        const G_element& reward = addElement_Queue[0];
        EXPECT_TRUE(reward.viewed);
        EXPECT_EQ(reward.descText, "seen");
        EXPECT_EQ(reward.var, 200);
        EXPECT_EQ(reward.buttonText, "+ ¢200 ");
        EXPECT_FALSE(addElement_Queue[1].viewed);
        EXPECT_EQ(addElement_Queue[1].buttonText, std::nullopt);
    });
}

TEST(Notifications, AFailedWriteKeepsTheOldFileAndIsTriedAgain)
{
    PlayFreely([](Player&) {
        AddElement(NOTIFY_BLANK, "first", "");
        SaveData();
        const std::string oldFile = files::ReadAll(SAVE_PATH);

        AddElement(NOTIFY_BLANK, "second", "");
        files::FailNthWrite(1);
        SaveData();
        EXPECT_EQ(files::ReadAll(SAVE_PATH), oldFile);
        // No row is added before this call, so it writes only if the failed attempt left the list
        // marked as unsaved.
        SaveData();
        EXPECT_NE(files::ReadAll(SAVE_PATH).find("second"), std::string::npos);
    });
}

TEST(Notifications, ADamagedFileGivesAnEmptyList)
{
    Device device;
    device.Run([](Player&) { AddElement(NOTIFY_BLANK, "lost", ""); });
    device.Prepare([] {
        const std::string path = files::PathOf("notify0.sv");
        files::WriteAll(path, files::ReadAll(path).substr(0, 100));
    });
    device.Run([](Player&) {
        // Loading must count as finished even when the file, cut to 100 characters, can't be read.
        EXPECT_TRUE(dataLoaded);
        EXPECT_EQ(AllTypes(), Types{});
    });
}

TEST(GridWarnings, FollowTheFirstCellInTrouble)
{
    PlayFreely([](Player&) {
        const CellRecord full{.c_type = CELL_TYPE_CAPACITOR, .c_watt = 5, .c_var = CAPACITOR_CAPACITY_WATT_HOURS};
        Cell(3, 10) = Cell(2, 40) = full;
        sendnotify_Send();
        // Column 2 is scanned before column 3, so (2, 40) wins although (3, 10) lies in a lower
        // row.
        EXPECT_EQ(GetElementVarByType(NOTIFY_CAPACITOR_OVERFLOW), ConvertCellToID(2, 40));

        const int sounds = varlist::soundNotify.PlayCount();
        // At 4 instead of 5 this capacitor is no longer in trouble. The same row moves on to (3,
        // 10) without a new sound.
        Cell(2, 40).c_watt = 4;
        sendnotify_Send();
        EXPECT_EQ(AllTypes(), Types{NOTIFY_CAPACITOR_OVERFLOW});
        EXPECT_EQ(GetElementVarByType(NOTIFY_CAPACITOR_OVERFLOW), ConvertCellToID(3, 10));
        EXPECT_EQ(varlist::soundNotify.PlayCount(), sounds);

        Cell(2, 40) = {.c_type = CELL_TYPE_BATTERY_OVER};
        Cell(3, 10) = {.c_type = CELL_TYPE_STATION_HIGH_OVER};
        sendnotify_Send();
        // Station comes before battery although the battery's cell is scanned first, so row order
        // follows the kind of warning.
        EXPECT_EQ(AllTypes(), (Types{NOTIFY_STATION_DAMAGE, NOTIFY_BATTERY_DAMAGE}));
        Cell(2, 40) = Cell(3, 10) = {};
    });
}

TEST(GridWarnings, TheButtonShowsTheCellUnlessTheOverloadIsOver)
{
    PlayFreely([](Player& player) {
        const Vec2 camera = scene::camera.position;
        // No station stands at (23, 23), so the button just drops the stale row and the camera
        // stays put.
        AddElement(NOTIFY_STATION_OVERFLOW, "gone", "", ConvertCellToID(23, 23));
        PressRowButton(player, NOTIFY_STATION_OVERFLOW);
        EXPECT_EQ(AllTypes(), Types{});
        EXPECT_EQ(*scene::camera.position, camera);

        Cell(24, 30) = {.c_type = CELL_TYPE_BATTERY_OVER};
        sendnotify_Send();
        PressRowButton(player, NOTIFY_BATTERY_DAMAGE);
        EXPECT_EQ(*scene::camera.position, (Vec2{24, 30}));
        EXPECT_EQ(buttonScript::moveNotifyState, 0);
    });
}
