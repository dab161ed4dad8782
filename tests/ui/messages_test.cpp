/*
 * Checks the ways in which the game speaks to its player: the notice box, collected player text,
 * rolling text, report tips, the pop-up and the critical window. The tests call the function that
 * shows a message, then let time pass or send taps through the player, and read the labels,
 * positions and settings that result. The messages share scene objects and global state, so
 * several tests show one after another to prove that nothing of the first leaks into the next.
 */
#include "base/utf8.h"
#include "game/loop/pause_quit.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/economy/money.h"
#include "grid/report/report_page.h"
#include "help/page/settings.h"
#include "pages/store/store_objects.h"
#include "pages/store/store_state.h"
#include "persistence/online/startup_request.h"
#include "platform/scene/widgets.h"
#include "shell_test.h"
#include "support/boards.h"
#include "ui/lang/tables.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/notice_wrap.h"
#include "ui/messages/player_text.h"
#include "ui/messages/pop_up.h"
#include "ui/messages/roll_text.h"
#include "ui/navigation/pages.h"
#include "ui/objects/message_objects.h"
#include "ui/objects/screen_objects.h"
#include "ui/report_controls.h"

using namespace theGame;
using namespace varlist;

TEST(Notice, WrapsAtTheLastBlankOfTheLineAndLosesNothing)
{
    // A line holds eighteen characters, counted as characters and not bytes, as the Cyrillic case
    // shows. "This building is" has 16 and "not" would make it 20, so the break takes the place of
    // the blank before it. A word with no blank to break at is cut, here after the r, its
    // eighteenth letter.
    const std::pair<const char*, const char*> cases[] = {
        {"eighteen letters..", "eighteen letters.."},
        {"This building is not available on this level.", "This building is\nnot available on\nthis level."},
        {"BugTracker disabled or unable to connect to the database.",
         "BugTracker\ndisabled or unable\nto connect to the\ndatabase."},
        {"a b\nabcdefghijklmnopqrs", "a b\nabcdefghijklmnopq\nrs"},
        {"abcdefghijklmnopqrstu then some more words", "abcdefghijklmnopqr\nstu then some more\nwords"},
        {"восемнадцать букв. и ещё", "восемнадцать букв.\nи ещё"},
    };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(utf8::Encode(ui::WrapNotice(text)), wrapped);
}

TEST(Notice, TypesWholeCharactersStaysAndLeaves)
{
    test::PlayOpenGame([](test::Player& player) {
        const std::string text = "ÑÑÑÑ\n¢\nlast";
        SendPlayerMessage(text, 3, false);
        for (int frame = 0; frame < 60; ++frame) {
            player.Wait(0.02);
            const std::string& typed = noticeText.GetText();
            // The text shown must be a beginning of the message in each frame. Ñ takes two bytes,
            // so typing byte by byte would show half a character and fail here.
            ASSERT_EQ(typed, utf8::Substring(text, 0, utf8::Length(typed)));
            if (typed != text) {
                // The box grows by a quarter for each character typed. The formula holds only
                // until the text is complete: eleven characters would give 7.75, but the finished
                // box is 11 high.
                ASSERT_EQ(notice.SizeDelta().y, 5 + 0.25f * static_cast<float>(utf8::Length(typed))) << typed;
            }
        }
        EXPECT_EQ(noticeText.GetText(), text);
        EXPECT_EQ(notice.SizeDelta().y, 11);
        player.Wait(2);
        EXPECT_EQ(notice.Position().y, -200);
        player.Wait(3);
        EXPECT_FALSE(notice.Active());
    });
}

TEST(Notice, RisesFromBelowToItsPlaceOverWhateverLiesThereAndSinksBack)
{
    test::PlayOpenGame([](test::Player& player) {
        // With no coins the purchase is refused, and with the tracker disabled its button has
        // something to report, so both tap sequences end in a notice.
        playerCoins = 0;
        bugTrackerDisabled = true;
        const struct {
            std::string taps;
            const char* text;
        } cases[] = {
            {"tap upPanel/partDown/button_off\n wait 1\n tap pageHelp/Panel/button_bugtracker", "BugTracker"},
            {"tap upPanel/button_manager\n wait 1\n tap " + upPanel_manager_field_button[STORE_PRICE_BONUS].Path(),
             "Not enough premium"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            player.Do(c.taps);
            ASSERT_TRUE(notice.Active());
            // Each frame here holds one tick; the box rises, rests, and after its time sinks, never above its place.
            std::vector<float> heights{notice.Position().y};
            bool said = false;
            while (notice.Active()) {
                player.Frames(1);
                heights.push_back(notice.Position().y);
                // The text is typed bit by bit, so it is looked for in each frame and the finding
                // is remembered.
                said |= noticeText.GetText().find(c.text) != std::string::npos;
            }
            EXPECT_TRUE(said) << noticeText.GetText();
            EXPECT_LE(heights.front(), -700) << "a tap takes a few ticks, but it comes from below";
            // The first of the equal highest values, which is the arrival. The stretch before it
            // may only rise and the one from it on only rest or sink; equal neighbours count as
            // sorted.
            const auto top = std::ranges::max_element(heights);
            EXPECT_EQ(*top, -200);
            EXPECT_TRUE(std::ranges::is_sorted(heights.begin(), top)) << "it rises";
            EXPECT_TRUE(std::ranges::is_sorted(top, heights.end(), std::greater<>())) << "and sinks";
            EXPECT_GT(std::ranges::count(heights, -200), 100);
            player.Back();
            player.Wait(1);
        }
    });
}

TEST(Notice, ATapSendsItAwayAndReachesNoCell)
{
    test::PlayOpenGame([](test::Player& player) {
        buttonScript::CenterAtPos(27, 29, true); // puts the tower behind the box
        // The time of 300 is far longer than the test waits, so only the tap can make the notice
        // leave.
        SendPlayerMessage("A message that is long enough to cover the tower.", 300, true);
        player.Wait(3);
        player.Do("tap notice");
        player.Wait(1.1);
        EXPECT_FALSE(notice.Active());
        // A tap that went through to the tower behind the box would have left the main page.
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}

TEST(PlayerText, CollectsLinesUntilTheyGrowLongOrOld)
{
    test::PlayOpenGame([](test::Player& player) {
        ShowPlayerText("one", 2, false, true);
        ShowPlayerText("two", 2, false, false);
        EXPECT_EQ(mainText.GetText(), "one\ntwo");
        // These 130 letters make the collected text too long, so the next line replaces it instead
        // of joining it.
        ShowPlayerText(std::string(130, 'x'), 2, false, false);
        ShowPlayerText("fresh", 2, true, false);
        EXPECT_EQ(mainText.GetText(), "fresh");
        player.Wait(2.1);
        EXPECT_FALSE(mainText.Active());
    });
}

TEST(RollText, TypesRestsAndStartsAgainEvenAfterTheTextGotShorter)
{
    test::Play([](test::Player&) {
        // The rolling text is read from this table entry, here cut down to two letters that take
        // two bytes each.
        G_LANG.At(LANGUAGE, 1) = "ЯБ";
        int position = 1;
        std::string shown;
        for (int step = 0; step < 10; ++step) {
            RollText(position, 1, subText);
            shown += subText.GetText() + " ";
        }
        // The first call shows one letter, the next eight the whole text, and the tenth begins
        // anew with one letter.
        EXPECT_EQ(shown, "Я ЯБ ЯБ ЯБ ЯБ ЯБ ЯБ ЯБ ЯБ Я ");
        // A position of 50 is what a much longer text could have left behind. It must go back to
        // the start and not reach past the two letters.
        position = 50;
        RollText(position, 1, subText);
        EXPECT_EQ(position, 1);
    });
}

TEST(ReportTips, AStoredNumberOutOfRangeShowsTheFirst)
{
    test::Play([](test::Player&) {
        // One number below the range and one just past its end; both must fall back to the first
        // tip.
        for (const int stored : {-5, G_LANG_TIPS.Size()}) {
            lastTip = stored;
            buttonScript::PageReportLoadTip();
            EXPECT_EQ(pageReport_Text.GetText(), G_LANG_TIPS[0]);
        }
    });
}

TEST(PopUp, OffersItsTextWithoutTagsForCopying)
{
    test::PlayOpenGame([](test::Player& player) {
        ShowPopUpText("<b>Code</b> A1");
        player.Do("tap popUpText/button_edit");
        player.Do("type x");
        // The field offers the text without its tags, wholly selected, and typing a letter does
        // not replace it.
        EXPECT_EQ(popUpText_copy.InputField().Selection(), "Code A1");
        player.Do("tap popUpText/button_close");
        // The next pop-up must show its text in the ordinary view again and not in the field for
        // copying.
        ShowPopUpText("Next");
        player.Do("expect popUpText/Node/Text Next");
    });
}

TEST(CriticalWindow, BothAnswersToTheLongPressQuestionCount)
{
    test::PlayOpenGame([](test::Player& player) {
        // Back gives no answer and is tried first, before the other two rounds have changed the
        // setting, which must then still be to ask.
        const std::pair<const char*, int> answers[] = {
            {"back", QUICKACCESS_ASK},
            {"tap critical/button_left", QUICKACCESS_ON},
            {"tap critical/button_right", QUICKACCESS_OFF},
        };
        for (const auto& [command, setting] : answers) {
            ShowYesNoWindow(QUERY_PERMIT_DELETE, "Allow?");
            player.Do("expect critical/button_left/Text Yes");
            player.Do(command);
            EXPECT_EQ(quickaccess, setting);
            EXPECT_FALSE(critical.Active());
            EXPECT_EQ(trigger_offbutton, 0);
        }
    });
}

TEST(CriticalWindow, AnErrorInheritsNothingFromTheQuestionBefore)
{
    test::PlayOpenGame([](test::Player& player) {
        // Leaves an unusual font size of 80 behind, which the error window below must reset to the
        // standard size.
        ShowQueryWindow(QUERY_DUMMY, "+ ¢450", "", "", false, true, true, 80);
        ShowErrorWindow(ERROR_NEGATIVE_CURRENT, "Negative current detected!", "", true, false);
        EXPECT_EQ(*cricical_text.Text().fontSize, QUERY_WINDOW_STANDARD_FONT_SIZE);

        // An error cannot be dismissed with back. Its left button is the way out, and it quits the
        // game.
        player.Do("back");
        EXPECT_TRUE(critical.Active());
        player.Do("tap critical/button_left");
        EXPECT_TRUE(gameQuittin);
    });
}

TEST(CriticalWindow, ADearBuildingGoesOnlyAfterYes)
{
    test::PlayOpenGame([](test::Player& player) {
        test::Build({26, 26}, CELL_TYPE_WIND);
        // Goes through the whole way to the question, from the delete page over cell and button to
        // the price in the window. It is used twice, since a refusal ends the question and the
        // second answer needs a new one.
        const auto ask = [&] {
            buttonScript::SetPage(PAGE_DELETE);
            player.Wait(0.5);
            player.Do("tap 26,26\n tap pageDelete/Panel/button_delete\n expect critical/Text ¢5.00k");
        };
        ask();
        // Refusing comes first, because the yes below removes the building that both rounds need.
        player.Back();
        EXPECT_FALSE(critical.Active());
        EXPECT_EQ(Cell(26, 26).c_type, CELL_TYPE_WIND);

        ask();
        player.Tap("critical/button_left");
        EXPECT_EQ(Cell(26, 26).c_type, CELL_TYPE_VOID);
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}
