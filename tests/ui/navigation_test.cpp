/*
 * Plays the running game with scripted taps, drags and back presses, and checks where each leads.
 * Every test gets a new run from test::Play or test::PlayOpenGame, the latter with the tutorial
 * completed, and its body mixes player input with direct calls such as SetPage. Results are read
 * from the game's globals, among them activePage and the slide triggers, so waits come before
 * checks that need a slide to be over.
 */
#include "game/edit/build_selection.h"
#include "game/edit/tap_move.h"
#include "game/loop/pause_quit.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/report/level_up_page.h"
#include "help/page/help_page_objects.h"
#include "pages/drawers/drawers.h"
#include "pages/top_panel/panel_slide.h"
#include "persistence/online/startup_request.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "shell_test.h"
#include "ui/navigation/page_lock.h"
#include "ui/navigation/pages.h"
#include "ui/navigation/slides.h"
#include "ui/objects/message_objects.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <fmt/core.h>

using namespace buttonScript;
using namespace theGame;
using namespace varlist;

TEST(Navigation, EveryPageOpensAndCloses)
{
    test::PlayOpenGame([](test::Player& player) {
        // Names stand in the order of the page constants, since page - 1 is the index: page 1
        // takes "pageAdd". A fifteenth page without a name here makes at() throw.
        constexpr std::array ROOTS{"pageAdd",         "pageBuild", "pageDelete",    "pageCell",      "pageReport",
                                   "pageReportLvlUp", "pageHelp",  "pageMove",      "pageMiniGame",  "pageAdvanced",
                                   "pageWorldMap",    "pageMine",  "pageHelpLvlup", "pageBugTracker"};
        // The loop reaches PAGE_BUGTRACKER too, and a request for that page is refused while this
        // flag is set.
        bugTrackerDisabled = false;
        for (int page = PAGE_ADD; page < PAGE_COUNT; ++page) {
            const scene::Object root = test::Lookup("/Canvas").Find(ROOTS.at(page - 1));
            SCOPED_TRACE(root.Name());
            if (page == PAGE_CELL)
                player.Do("tap 27,27");
            else
                SetPage(page);
            player.Wait(0.6);
            EXPECT_EQ(activePage, page);
            EXPECT_TRUE(root.Active());
            EXPECT_EQ(*root.Group().alpha, 1);
            // Board pages show the crosshair and no background; the others show the reverse.
            EXPECT_EQ(background_page_image.GetColor().a > 0, !IsBoardPage(page));
            EXPECT_EQ(crosshair.Active(), IsBoardPage(page));

            player.Do("back");
            player.Wait(0.6);
            EXPECT_EQ(activePage, PAGE_MAIN);
            EXPECT_FALSE(root.Active());
            // The back press was used up by closing the page, so it must not have started the exit
            // as well.
            EXPECT_EQ(trigger_offbutton, 0);
        }
    });
}

TEST(Navigation, SlidesTakeTheirTicks)
{
    test::Play([](test::Player&) {
        // The trigger is taken by reference, so that the loop sees StepPageSlides set it back to
        // SLIDE_IDLE; a copy would never change and the loop would not end.
        const auto ticks = [](int page, int direction, const int& trigger) {
            StartPageSlide(page, direction);
            int count = 0;
            for (; trigger != SLIDE_IDLE; ++count)
                StepPageSlides();
            return count;
        };
        EXPECT_EQ(ticks(PAGE_CELL, SLIDE_IN, triggermoveCellPage), 17);
        EXPECT_EQ(ticks(PAGE_CELL, SLIDE_OUT, triggermoveCellPage), 20);
        EXPECT_EQ(ticks(PAGE_HELP, SLIDE_IN, triggermoveHelpPage), 22);
        EXPECT_EQ(ticks(PAGE_HELP, SLIDE_OUT, triggermoveHelpPage), 27);
    });
}

TEST(Navigation, APageOnItsWayOutTakesTapsUntilItIsGone)
{
    test::PlayOpenGame([](test::Player& player) {
        SetPage(PAGE_HELP);
        player.Wait(1);
        const scene::Object back = test::Lookup("pageHelp/Panel/button_back");
        SetPage(PAGE_MAIN);
        int onCanvas = 0;
        while (triggermoveHelpPage != SLIDE_IDLE) {
            const Vec2 centre = scene::CanvasBounds(back).Center();
            // The canvas has its origin in the centre, so half its width is the right edge. Once
            // the button's centre has passed it there is nothing left to hit.
            if (centre.x < scene::CANVAS_SIZE.x / 2) {
                ++onCanvas;
                EXPECT_EQ(scene::ClickTarget(scene::HitTest(centre)), back) << "at x " << centre.x;
            }
            StepPageSlides();
        }
        // Without this the test would pass even if the button was never on the canvas. The slide
        // out lasts 27 steps, and more than 20 of them must have been checked.
        EXPECT_GT(onCanvas, 20);
        EXPECT_FALSE(pageHelp.Active());
    });
}

TEST(Navigation, RequestsLeadWhereThePlayerExpects)
{
    test::PlayOpenGame([](test::Player&) {
        const struct {
            std::vector<int> requests;
            int result;
        } cases[] = {
            {{PAGE_ADD, PAGE_ADD}, PAGE_MAIN},        {{PAGE_REPORT, PAGE_HELP}, PAGE_REPORT},
            {{PAGE_MOVE, PAGE_ADD}, PAGE_ADD},        {{PAGE_HELP, PAGE_HELPLVLUP, PAGE_MAIN}, PAGE_HELP},
            {{PAGE_HELPLVLUP, PAGE_MAIN}, PAGE_MAIN}, {{PAGE_HELP, PAGE_BUGTRACKER}, PAGE_HELP},
        };
        bugTrackerDisabled = true;
        for (const auto& [requests, result] : cases) {
            for (const int page : requests)
                SetPage(page);
            EXPECT_EQ(activePage, result) << testing::PrintToString(requests);
            // One request resets the page only because no case ends on a page opened over another:
            // from PAGE_HELPLVLUP over PAGE_HELP it would lead to PAGE_HELP.
            SetPage(PAGE_MAIN);
        }
        // PlayOpenGame discarded any earlier notice, so this one comes from the requests above.
        EXPECT_TRUE(notice.Active());
    });
}

TEST(Navigation, AMoveFromTheCellPageReturnsThereUnlessTheBuildingIsGone)
{
    test::PlayOpenGame([](test::Player& player) {
        player.Do("tap 28,29");
        // False has to come first: it ends on the cell page, where the second pass finds the move
        // button without tapping the board again.
        for (const bool gone : {false, true}) {
            player.Wait(0.6);
            player.Do("tap pageCell/Panel/button_move");
            ASSERT_EQ(activePage, PAGE_MOVE);
            pageCellButtonMoveDontReturnToPageAdd = gone;
            SetPage(PAGE_ADD);
            EXPECT_EQ(activePage, gone ? PAGE_MAIN : PAGE_CELL);
        }
    });
}

TEST(Navigation, APageThatOpenedByItselfCannotBeLeftAtOnce)
{
    test::PlayOpenGame([](test::Player& player) {
        SetPage(PAGE_REPORTLVLUP);
        // The lock still holds after one second, when back does nothing, and is gone about two
        // seconds later.
        LockPoppedPage(pageReportLvlUp_button_back);
        player.Wait(1);
        player.Do("back");
        EXPECT_EQ(activePage, PAGE_REPORTLVLUP);
        player.Wait(2.1);
        player.Do("tap pageReportLvlUp/Panel/button_back");
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}

TEST(Navigation, TheDimmerClosesHelpButNotAReport)
{
    test::PlayOpenGame([](test::Player& player) {
        // The report goes last because its tap leaves it open and the loop does not return to the
        // main page.
        for (const auto& [page, after] : {std::pair{PAGE_HELP, PAGE_MAIN}, {PAGE_REPORT, PAGE_REPORT}}) {
            SetPage(page);
            player.Wait(0.6);
            player.Do("tap @250,470");
            EXPECT_EQ(activePage, after);
        }
    });
}

TEST(Navigation, LeavingTheTutorialsPurchaseTakesItBack)
{
    // Play instead of PlayOpenGame, which would mark the tutorial completed; the curtain is
    // therefore waited for here.
    test::Play([](test::Player& player) {
        player.Wait(6);
        player.Do("tap pageAdd_openbutton");
        player.Wait(0.5);
        SetPage(PAGE_DELETE);
        EXPECT_EQ(activePage, PAGE_ADD);
        player.Do("tap pageAdd/Panel/Panel/Node/add17");
        ExpandBuildInfo();
        ExpandBuildInfo();
        player.Wait(0.6);
        player.Do("tap 26,25");
        ASSERT_EQ(Cell(26, 25).c_type, CELL_TYPE_MANUAL);

        player.Do("back");
        player.Wait(1.1);
        EXPECT_EQ(tutorial_status, TUTORIAL_OPEN_PALETTE);
        EXPECT_EQ(Cell(26, 25).c_type, CELL_TYPE_VOID);
        EXPECT_FALSE(notice.Active());
    });
}

TEST(BackKey, ClosesEverythingThenArmsTheExitThenQuits)
{
    test::PlayOpenGame([](test::Player& player) {
        player.Do("tap 27,27");
        player.Do("tap upPanel/button_manager");
        player.Do("back");
        EXPECT_EQ(activePage, PAGE_MAIN);
        EXPECT_EQ(moveManagerState, 0);
        EXPECT_EQ(trigger_offbutton, 0);

        player.Do("back");
        EXPECT_TRUE(button_off_image.Active());
        // The armed exit lapses in this time. The next back only arms it again, and the one right
        // after that quits.
        player.Wait(4.2);
        player.Do("back");
        EXPECT_FALSE(gameQuittin);
        player.Do("back");
        EXPECT_TRUE(gameQuittin);
    });
}

TEST(TopPanel, CaughtOnItsWayUpItStaysUnderThePointer)
{
    test::PlayOpenGame([](test::Player& player) {
        player.Do("tap upPanel/partDown");
        player.Wait(0.5);
        player.Back();
        // Short enough to catch the panel still moving; the comparison with the closed position
        // below proves that it was.
        player.Wait(0.1);
        player.Do("press upPanel/partDown");
        const float caughtAt = upPanel.AnchoredPosition().y;
        player.Wait(0.5);
        EXPECT_EQ(upPanel.AnchoredPosition().y, caughtAt);
        EXPECT_LT(caughtAt, PAGEMAININFO_POSY_ANCHOREDPOSITION_MAX);
        player.Do("expect upPanel/partUp");
    });
}

TEST(TopPanel, ATapOrAFarEnoughDragOpensAndClosesIt)
{
    test::PlayOpenGame([](test::Player& player) {
        // Each gesture is how far below its press the pointer goes, and begins where the last one left the panel.
        const struct {
            // An empty list is a plain tap. From closed, 195 springs back and 205 opens; from
            // open, 205 upwards closes. After a pull to 650, letting go at 395 closes and at 405
            // opens, so the way back up counts too.
            std::vector<float> pulls;
            bool open;
        } gestures[] = {
            {{}, true},     {{}, false},     {{195}, false},      {{205}, true},
            {{-100}, true}, {{-205}, false}, {{650, 395}, false}, {{650, 405}, true},
        };
        for (const auto& [pulls, open] : gestures) {
            // Read anew for each gesture, before the press, because the handle moves with the
            // panel. All pulls are measured from this point, not from each other: {650, 395} goes
            // down 650, then back up by 255.
            const Vec2 handle = upPanel_down.LocalToCanvas();
            player.Do("press upPanel/partDown");
            for (const float pull : pulls)
                player.Do(fmt::format("move @0,{}", handle.y - pull));
            player.Do("release");
            player.Wait(0.5);
            SCOPED_TRACE(testing::PrintToString(pulls));
            EXPECT_EQ(moveMainInfoPageState == 1, open);
            // The panel comes down to open, so the lower position, MIN, is the open one.
            EXPECT_FLOAT_EQ(upPanel.AnchoredPosition().y,
                            open ? PAGEMAININFO_POSY_ANCHOREDPOSITION_MIN : PAGEMAININFO_POSY_ANCHOREDPOSITION_MAX);
            EXPECT_EQ(activePage, PAGE_MAIN);
        }
    });
}
