/*
 * Fills in the bug report form as a player would and checks both sides of the result: what the
 * page shows and what the simulated service received. The fixture's helpers open the page, type,
 * attach a screenshot and send, in that order. Several runs on one device show that earlier
 * reports are kept and listed.
 */
#include "persistence/online_game.h"

#include "help/page/help_page_objects.h"
#include "persistence/bug_report/bug_report_objects.h"
#include "persistence/save/save_keys.h"
#include "ui/navigation/pages.h"

namespace {

using namespace test;
using testing::StartsWith;

// Used both to look up the received requests and to set a failing answer, so it must match the
// request's script name and query.
constexpr const char* SCRIPT = "b2_4e17b0d52.php?ver=2.0.0";
const std::string FORM = "pageBugTracker/Panel/Node/";

// The helpers are static because the test bodies are lambdas without captures and have no fixture
// object to call them on.
class BugReport : public OnlineGame {
protected:
    static void OpenPage(Player& player)
    {
        // The curtain has to be gone before the pages can be used, and each page change gets a
        // second of its own.
        player.Wait(CURTAIN_SECONDS);
        buttonScript::SetPage(theGame::PAGE_HELP);
        player.Wait(1);
        player.Tap(varlist::pageHelp_button_bugtracker.Path());
        player.Wait(1);
    }

    static void Write(Player& player, const std::string& text)
    {
        // The tap puts the focus on the field, without which the typed text would go nowhere.
        player.Tap(FORM + "InputField");
        player.Type(text);
    }

    static void Send(Player& player)
    {
        player.Tap("pageBugTracker/Panel/button_send");
        // Waits for the reply, so that the text read afterwards is the outcome of this send.
        AwaitReplies(player);
    }

    static void TakeScreenshot(Player& player)
    {
        player.Tap(FORM + "Image/button_add");
        player.Wait(1);
        // Returns without waiting for the picture to be written, so each caller adds a wait that
        // suits its case.
        player.Tap("button_screenshot");
    }
};

TEST_F(BugReport, IsSentWithItsScreenshotAndListedInLaterRuns)
{
    device.Run([](Player& player) {
        OpenPage(player);
        Write(player, "It's <b>odd");
        player.Enter();
        player.Type("on the `second` line");
        TakeScreenshot(player);
        player.Wait(3);
        player.Expect(FORM + "Image/Text", "540 x 960\n");
        Send(player);
        player.Expect(FORM + "Text", "Bug report sent (");
        player.Expect(FORM + "Image/Text", "Screenshot");
        // The local picture is gone once the report has been sent.
        EXPECT_FALSE(files::Exists(files::PathOf("screenshot.png")));
    });
    const auto report = service.Requests(SCRIPT).at(0);
    // Quotes, angle brackets and backticks each arrive as #, and the line break as [n], which
    // keeps a report on one line.
    EXPECT_THAT(report.Field("str"), StartsWith("It#s #b#odd [n] on the #second# line / "));
    EXPECT_THAT(report.Field("png").substr(0, 4), "\x89PNG");
    EXPECT_EQ(report.parts.find("png")->second.filename, "something.png");

    device.Run([](Player& player) {
        OpenPage(player);
        // The list shows the line break as a space and cuts the text after 17 characters.
        player.Expect(FORM + "ScrollTop/Node/element/Text", "It#s #b#odd on th...");
        player.Tap(FORM + "ScrollTop/Node/element");
        player.Wait(1);
        // The full view turns [n] back into a line break, but the replaced characters stay #.
        player.Expect(varlist::popUpText_Node_Text.Path(), "odd\non the #second# line\n/ Mar 10 2026, 12:00:");
    });

    // A device that names its months otherwise writes its own name in new lines and leaves the old ones be.
    device.options.locale = "ru";
    device.Run([](Player& player) {
        OpenPage(player);
        Write(player, "again");
        Send(player);
        const std::vector<std::string> lines = files::ReadLines(theGame::SlotFilePath(theGame::SlotFile::BugReports));
        // Asserted, because the lines below index both entries.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_THAT(lines[0], testing::HasSubstr(" [n] / Mar 10 2026, 12:00:"));
        EXPECT_THAT(lines[1], testing::MatchesRegex(R"(again \[n\] / Мар 10 2026, 12:0[0-9]:[0-9]{2} \(UTC\))"));
    });
}

TEST_F(BugReport, TwoARunAndNoneTooShort)
{
    device.Run([](Player& player) {
        OpenPage(player);
        // A single character, though it takes two bytes in UTF-8, so a length counted in bytes
        // would be larger.
        Write(player, "é");
        Send(player);
        player.Expect(FORM + "Text", "The message is too short..");
        // Both are still accepted, so the refused report has not used up one of the two allowed.
        for (const char* text : {"first", "second"}) {
            Write(player, text);
            Send(player);
        }
        player.Expect(FORM + "Text", "kB). Max 2 per session.");
        EXPECT_FALSE(varlist::pageBugTracker_InputField.Interactable());
        Send(player);
        player.Expect(FORM + "Text", "Max 2 bug reports per session.");
    });
    // The refused and the surplus report never reached the service.
    EXPECT_EQ(service.Requests(SCRIPT).size(), 2u);
}

TEST_F(BugReport, ALostScreenshotAndAFailedSendCanBeTriedAgain)
{
    service.Answer(SCRIPT, "", 500);
    device.Run([](Player& player) {
        OpenPage(player);
        Write(player, "keep me");
        // Set up before the picture is taken, so that writing the screenshot file is what fails.
        files::FailNthWrite(1, "screenshot");
        TakeScreenshot(player);
        player.Wait(9);
        player.Expect(FORM + "Image/Text", "ERROR");
        // The button is back, so another screenshot can be taken.
        player.Expect(FORM + "Image/button_add", "");
        Send(player);
        player.Expect(FORM + "Text", "Bug report not sent.");
        player.Expect("pageBugTracker/Panel/button_send", "");
        // The text is kept after the failed send, so the player can try again without retyping it.
        EXPECT_EQ(varlist::pageBugTracker_InputField.GetText(), "keep me");
    });
}

} // namespace
