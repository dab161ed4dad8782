/*
 * Exports a game to a loopback service and imports it into another slot, and checks that failures
 * cost no points and leave no half-written slot. An export uploads the save first and takes its
 * price of 10 points after the reply and a short delay. An import fetches the text by its code,
 * decodes it and writes it under the slot chosen in idx. Many tests end a run with Kill, so the
 * next run shows what had really been stored by then.
 */
#include "persistence/online_game.h"

#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/economy/money.h"
#include "help/page/help_page_objects.h"
#include "persistence/online/online_backup.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"

namespace {

using namespace test;
using namespace theGame;
using testing::ElementsAre;
using testing::IsEmpty;

// The result of a transfer, with its charge or notice, comes a little after the reply, so the
// tests wait this long once the replies are in.
constexpr double HOLD_OFF_SECONDS = 2.5;

// Takes the player through the export and import steps. The helpers wait for the service's
// replies, but TapExport returns before the delay is over, so the caller can look at the state in
// between.
class OnlineBackup : public OnlineGame {
protected:
    // The curtain has to lift before the page can be used. Opening the window asks the service for
    // the list of codes, which is why this ends by waiting for replies.
    static void OpenExportWindow(Player& player)
    {
        player.Wait(CURTAIN_SECONDS);
        buttonScript::SetPage(PAGE_HELP);
        player.Wait(1);
        player.Tap(varlist::pageHelp_button_memory.Path());
        player.Tap(varlist::pageHelp_memory_button_export.Path());
        AwaitReplies(player);
    }

    static void TapExport(Player& player)
    {
        player.Tap(varlist::pageHelp_NodeMemory_ExportWindow.Find("button_export").Path());
        AwaitReplies(player);
    }

    // The target slot is put into idx before the import starts, because the import writes to the
    // slot named there.
    static void Import(Player& player, int slot)
    {
        player.Wait(2);
        PrefsCache::SetInt("idx", slot);
        ImportBackupFromServer("ABCDE12345");
        AwaitReplies(player);
        player.Wait(HOLD_OFF_SECONDS);
    }

    static std::vector<std::string> ListedCodes()
    {
        return varlist::pageHelp_NodeMemory_ExportWindow_CodesListDropdown.Dropdown().Options();
    }
};

TEST_F(OnlineBackup, AnExportedGameIsImportedIntoAnotherSlot)
{
    service.Answer("mode=getlist", "OLD|0|monday||friday|1|1|1#NEW|1|today|||777|1|1");
    device.Run([](Player& player) {
        OpenExportWindow(player);
        EXPECT_THAT(ListedCodes(), ElementsAre("<color=grey>OLD</color>", "NEW"));
        playerCoins = 12;
        playerCash = 777;
        TapExport(player);
        // The reply has arrived, but the points are not taken until the delay has passed. A second
        // export in that gap is turned away, so only one upload is counted below.
        EXPECT_EQ(playerCoins, 12);
        ExportBackupToServer();
        EXPECT_EQ(Notice(player), "Operation in progress.");
        player.Wait(HOLD_OFF_SECONDS);
        EXPECT_EQ(playerCoins, 2);
        player.Expect(varlist::popUpText_Node_Text.Path(), "OLD");
    });
    const auto exports = service.Requests("ba_7b1en2095fe3.php?mode=add");
    ASSERT_EQ(exports.size(), 1u);
    const std::string text = exports[0].Field("backupRawText");
    // The uploaded text already holds 2 points under 0_39, which is 12 less the price of 10,
    // though the running game still showed 12.
    EXPECT_THAT(text, testing::MatchesRegex("date/ @A2 .*0_39/ @A2 2/ @A0 .*/ @A3 / @A0 "));
    EXPECT_THAT(exports[0].Field("code"), testing::MatchesRegex("[0-9A-Z]{10}"));

    // The text uploaded by the first run is handed back unchanged, so the import reads what the
    // export really wrote.
    service.Answer("mode=load", text);
    device.Run([](Player& player) {
        EXPECT_THAT(ListedCodes(), ElementsAre("<color=grey>OLD</color>", "<color=grey>NEW</color>"));
        // With the cash of slot 0 changed to 1, the 777 in the last run can only come from the
        // backup.
        playerCash = 1;
        Import(player, 5);
        // A successful import ends the game by itself; the next start opens the slot it filled.
        player.WaitUntil([&] { return !player.Running(); }, 2);
        EXPECT_THAT(varlist::debugText.GetText(), HasSubstr("BACKUP LOADED"));
    });
    device.Run([](Player&) {
        EXPECT_EQ(SAVE_PATH_INDEX, 5);
        EXPECT_EQ(playerCash, 777u);
        EXPECT_EQ(playerCoins, 2);
        EXPECT_EQ(Cell(28, 29).c_type, CELL_TYPE_CAPACITOR);
        EXPECT_EQ(ErrorLog(), "");
    });
}

TEST_F(OnlineBackup, AnExportThatFailsCostsNothingEvenAfterAKill)
{
    // A reply of "0" with status 200 is a refusal by the service and gets its own message; status
    // 500 is reported as a missing connection.
    const std::pair<int, std::string> cases[]{{200, "An error occurred while exporting the save (0xA2)."},
                                              {500, "Unable to connect to the database"}};
    device.Run([](Player&) { playerCoins = 10; });
    for (const auto& [status, message] : cases) {
        service.Answer("mode=add", "0", status);
        device.Run([&message = message](Player& player) {
            OpenExportWindow(player);
            TapExport(player);
            player.Wait(HOLD_OFF_SECONDS);
            EXPECT_EQ(Notice(player), message);
            // Killing the game skips the normal close, so the 10 points in the next run show that
            // the price was not stored ahead of the result.
            player.Kill();
        });
        device.Run([](Player&) { EXPECT_EQ(playerCoins, 10); });
    }
}

TEST_F(OnlineBackup, NoWayOfFailingCostsPointsOrTouchesASlot)
{
    // Not an HTTP status: it marks the case in which the game is given an address where no service
    // answers.
    constexpr int NOBODY_LISTENS = -1;
    const std::string noConnection = "Unable to connect to the database";
    const struct {
        const char* failure;
        int status;
        std::string exportMessage;
        std::string importMessage;
    } cases[]{
        {"refused", NOBODY_LISTENS, noConnection, noConnection},
        {"error status", 500, noConnection, noConnection},
        {"garbage", 200, "(0xA2).", "(0xA4)."},
        {"hang", LoopbackService::HANG, noConnection, noConnection},
    };
    device.Run([](Player&) { playerCoins = 10; });
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.failure);
        for (const char* mode : {"mode=add", "mode=load"})
            service.Answer(mode, "<html>Service unavailable</html>", bad.status);
        device.options.service = bad.status == NOBODY_LISTENS ? "http://127.0.0.1:1" : service.Address();
        device.Run([&](Player& player) {
            if (bad.status == LoopbackService::HANG)
                http::RunInLockStep(0); // or the run would stand still while the service keeps silent
            player.Wait(CURTAIN_SECONDS);
            ExportBackupToServer();
            AwaitReplies(player);
            player.Wait(HOLD_OFF_SECONDS);
            EXPECT_THAT(Notice(player), testing::EndsWith(bad.exportMessage));

            Import(player, 5);
            EXPECT_THAT(Notice(player), testing::EndsWith(bad.importMessage));
            // The choice of slot survives the failed import, but nothing was written to slot 5,
            // neither keys nor its backup file.
            EXPECT_EQ(prefs::GetInt("idx"), 5);
            EXPECT_THAT(prefs::KeysWithPrefix("5_"), IsEmpty());
            EXPECT_FALSE(files::Exists(files::PathOf("ba5.sv")));
            // Slot 0 holds the 10 points, so it has to be chosen again before the next run checks
            // them.
            PrefsCache::SetInt("idx", 0);
            player.Wait(0.1);
            player.Kill();
        });
        device.Run([](Player&) { EXPECT_EQ(playerCoins, 10); });
    }
}

TEST_F(OnlineBackup, WithoutAServiceTheButtonsSaySoAndCostNothing)
{
    device.options.service.clear();
    device.Run([](Player& player) {
        playerCoins = 10;
        OpenExportWindow(player);
        EXPECT_EQ(Notice(player), "Unable to connect to the database");
        // The first notice is removed so that the same text afterwards must come from the tap on
        // export.
        DiscardNotice();
        TapExport(player);
        EXPECT_TRUE(sendPlayerMessageActive);
        EXPECT_EQ(Notice(player), "Unable to connect to the database");
        buttonScript::SetPage(PAGE_BUGTRACKER);
        EXPECT_EQ(Notice(player), "BugTracker disabled or unable to connect to the database.");
        player.Kill();
    });
    device.Run([](Player&) { EXPECT_EQ(playerCoins, 10); });
}

TEST_F(OnlineBackup, AnExportIsWithdrawnWhenItsPriceWasSpentMeanwhile)
{
    device.Run([](Player& player) {
        playerCoins = 10;
        ExportBackupToServer();
        // 9 points no longer cover the price of 10 when the reply comes, so nothing is taken.
        playerCoins = 9;
        AwaitReplies(player);
        player.Wait(HOLD_OFF_SECONDS);
        // The withdrawal is a second request, sent after the delay, and needs its own wait.
        AwaitReplies(player);
        EXPECT_EQ(playerCoins, 9);
        EXPECT_THAT(ErrorLog(), HasSubstr("0xF5:A5"));
    });
    // The withdrawn code must be the one that was just uploaded, or the service would keep a
    // backup nobody paid for.
    EXPECT_THAT(Sent("mode=deactive", "code"), ElementsAre(Sent("mode=add", "code").at(0)));
}

TEST_F(OnlineBackup, ABadImportLeavesNoTraceAndNoOtherSlotIsTouched)
{
    struct Case {
        std::string reply;
        std::string message;
        int nextSlot;
    };
    // The first four replies fail before anything is applied: two refusals, a text that is no
    // backup and one cut off before its end marker. The last two have the end marker but hold no
    // entries or a malformed key, and they send the player back to slot 0.
    const Case cases[]{
        {"01", "No backup has this code.", 5}, {"02", "This code has already been used.", 5},
        {"123456789", "(0xA3).", 5},           {"0_3/ @A2 5/ @A0 0_11/ @A", "(0xA4).", 5},
        {"/ @A3 / @A0 ", "(0xA0).", 0},        {"0_3/ @A2 5/ @A0 0_0_5/ @A2 !/ @A0 / @A3 / @A0 ", "(0xA0).", 0},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.reply);
        service.Answer("mode=load", bad.reply);
        device.Run([&](Player& player) {
            Import(player, 5);
            EXPECT_THAT(Notice(player), testing::EndsWith(bad.message));
            AwaitReplies(player);
            EXPECT_EQ(prefs::GetInt("idx"), bad.nextSlot);
            EXPECT_THAT(prefs::KeysWithPrefix("5_"), IsEmpty());
            EXPECT_FALSE(files::Exists(files::PathOf("ba5.sv")));
            // The last reply brings a key ending in 0_5 with the value "!"; the 0_5 of slot 0 must
            // still read "S".
            EXPECT_EQ(prefs::GetString("0_5"), "S");
            PrefsCache::SetInt("idx", 0);
        });
    }
    // Two of the six imports send mode=active with the code that was being imported.
    EXPECT_THAT(Sent("mode=active", "code"), ElementsAre("ABCDE12345", "ABCDE12345"));
}

TEST_F(OnlineBackup, AnImportNeedsAnEmptySlot)
{
    device.Run([](Player& player) {
        // A single key is enough for slot 3 to count as taken; slot 0 holds the running game.
        PrefsCache::SetInt("3_3", 1);
        for (const int slot : {0, 3}) {
            // Cleared in each round, or the second slot would pass on the flag set by the first.
            importWaitsForEmptySlot = false;
            Import(player, slot);
            EXPECT_EQ(Notice(player), "Choose an empty save slot first.");
            EXPECT_TRUE(importWaitsForEmptySlot);
        }
    });
    // The slot is checked before the service is asked, so a refused import does not use up the
    // code.
    EXPECT_THAT(service.Requests("mode=load"), IsEmpty());
}

} // namespace
