/*
 * Types commands into the help page's command line and checks the texts, globals and sprites they
 * leave behind. The page has to be open first, so each session starts with OpenHelp and then sends
 * its lines through Command. Tests on test::Play see the shipped command set, while those on
 * PlayDevelopmentBuild also reach the variable inspector and the cash commands.
 */
#include "help/console/console.h"

#include "driver/device.h"
#include "grid/economy/money.h"
#include "grid/regions.h"
#include "help/console/console_command.h"
#include "help/console/log_viewer.h"
#include "open_help.h"
#include "persistence/log/error_log.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/scene/widgets.h"
#include "ui/objects/message_objects.h"

#include <gmock/gmock.h>

namespace {

using namespace theGame;
using test::Player;

// This region shows a season's sprite without being bought in the test, whereas region 0 has to be
// bought first.
constexpr int START_REGION = 12;

// The option is set before Run starts the session, and body receives the player with the help page
// already open.
void PlayDevelopmentBuild(const std::function<void(Player&)>& body)
{
    test::Device device;
    device.options.developmentBuild = true;
    device.Run([&](Player& player) {
        OpenHelp(player);
        body(player);
    });
}

TEST(Console, TheShippedGameHasNoCheatsAndEchoesNoMarkup)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        Command("versionstable");
        // The line goes through the real input field here, so that clearing it after enter can be
        // checked too. Add_Cash comes back as addcash: case and underscore are dropped before the
        // lookup.
        player.Do("tap pageHelp/CommandLine\ntype Add_Cash 5\nenter");
        player.Expect("mainText", "Unknown command 'addcash'");
        EXPECT_EQ(playerCash, 0u);
        EXPECT_EQ(OnCommand(), 0) << "the field was cleared";

        Command("</color><b>x</b>");
        player.Expect("mainText", "Unknown command '</color><b>x</b>'");
    });
}

TEST(Console, ShowsAndDeletesTheLog)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        files::WriteAll(LOG_PATH_FILE, "[2025/01/02 03:04:05] hello\r\n");
        Command("showlogsidx 0");
        player.Expect("popUpText", "0 hello ");
        EXPECT_EQ(*varlist::popUpText_Node_Text.Text().fontSize, 16) << "a list keeps its small letters";
        player.Expect("mainText", "hello");
        Command("showlogsdate");
        player.Expect("popUpText", "0 [2025/01/02] hello ");
        Command("deletelogs");
        Command("showlogs");
        player.Expect("popUpText", "null");
    });
}

TEST(Console, BadArgumentsFallBack)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        for (const char* line : {"maxlengthperlog 12x", "maxlengthperlog 99999999999", "maxlengthperlog 300"}) {
            // Going back to 80 before each bad line shows that the default comes from that line
            // and not from the one before. The three lines cover a trailing letter, a number too
            // big for an int and one above the range.
            Command("maxlengthperlog 80");
            EXPECT_EQ(maxLengthPerLog, 80);
            Command(line);
            EXPECT_EQ(maxLengthPerLog, DEFAULT_MAX_LENGTH_PER_LOG) << line;
        }
        player.Expect("mainText", "Parameter1 range is 2-250.");

        for (const char* line : {"setres 0 0", "setres -5 600", "setres 600 99999", "setres a b"})
            Command(line);
        EXPECT_FALSE(host::requestedWindowSize);
        // A valid pair must still get through, or the check above would also pass with a command
        // that does nothing.
        Command("setres 600 800");
        EXPECT_EQ(host::requestedWindowSize, (host::PixelSize{600, 800}));
    });
}

TEST(Console, AZeroAsksForTheOtherSeason)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        Command("summer 0");
        EXPECT_EQ(Regions_go[START_REGION].GetSprite().Name(), "border");
        // Region 0 must not have the winter sprite yet, otherwise the check after the purchase
        // would prove nothing.
        EXPECT_NE(Regions_go[0].GetSprite().Name(), "border");
        PlayerBuyGras(0);
        EXPECT_EQ(Regions_go[0].GetSprite().Name(), "border") << "a region bought in winter";
        Command("winter 0");
        EXPECT_EQ(Regions_go[START_REGION].GetSprite().Name(), "gras1");
    });
}

TEST(Console, TheInspectorReadsAndWritesVariables)
{
    PlayDevelopmentBuild([](Player& player) {
        Command("setval playerCash 1234");
        // A negative amount is deducted: 1234 - 34 = 1200.
        Command("givecash -34");
        Command("getval theGame playerCash");
        player.Expect("mainText", "theGame.playerCash=1200");
        Command("setval playerCash -1");
        player.Expect("mainText", "Unknown variable name 'playerCash'");
        // The filter ignores case, and the 1200 it lists shows that the refused -1 left the
        // variable alone.
        Command("varlistp theGame PLAYERC");
        player.Expect("popUpText", "0\tplayerCash = 1200\n1\tplayerCoins = 0\n");
        Command("varlist nobody");
        player.Expect("mainText", "Unknown class 'nobody'");
    });
}

TEST(Console, NoCommandThrowsWhateverItsArguments)
{
    PlayDevelopmentBuild([](Player& player) {
        for (const auto commands : {console::DevelopmentCommands(), console::ShippedCommands()}) {
            for (const console::Command& command : commands) {
                // The leading blank separates the word from its argument. The values are the
                // largest int, the smallest 64-bit number, an invalid UTF-8 byte with markup,
                // blanks alone, a plain 1 and no argument.
                for (const char* arguments : {" 2147483647", " -9223372036854775808", " \xff<b> ż", "   ", " 1", ""})
                    EXPECT_NO_THROW(Command(std::string(command.word) + arguments)) << command.word << arguments;
            }
        }
        // EXPECT_NO_THROW covers only the call itself, so the session runs on to give postponed
        // work its turn.
        player.Wait(2);
    });
}

} // namespace
