/*
 * Checks the tutorial's steps, its arrow, its notice and what it keeps when the game is left. Many
 * tests write the global tutorial_status and then call the hook under test, so they start in the
 * middle of the tutorial without playing up to it. Tests within one session run inside Play. Tests
 * about resuming use a Device whose successive Run calls share stored data, with PlantStatus
 * slipping another step in between runs. The last test replays a command file up to a growing
 * length, kills the game and compares the resumed board, cash and step with what was left.
 */
#include "atlas/atlas_objects.h"
#include "base/text.h"
#include "driver/screen.h"
#include "driver/shared.h"
#include "fixture.h"
#include "game/edit/edit_page_objects.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/economy/money.h"
#include "grid/report/level_up_page.h"
#include "grid/report/report_page.h"
#include "grid/timer/second_timer.h"
#include "help/page/help_page_objects.h"
#include "help/sectors/sector_overview_objects.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/tapping/tapping_objects.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "notify/tutorial/tutorial_targets.h"
#include "pages/cell/cell_page_objects.h"
#include "pages/palette/palette_objects.h"
#include "persistence/bug_report/bug_report_objects.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "support/boards.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

using namespace notifyScript;
using namespace theGame;
using namespace test;

TEST(Tutorial, LeavingAPurchaseStartsItOver)
{
    Play([](Player& player) {
        player.Wait(6);
        struct Case {
            int status, onMainPage, onPalette;
        };
        // The first six statuses go back to 0 on the main page and to 1 on the palette, so 14
        // gives 0 and 1. Statuses 5, 18 and 6 form a second group that settles at 5 or 18. The
        // others, 4, 7 and 999, must come out of both hooks unchanged.
        for (const Case c :
             {Case{0, 0, 1}, Case{1, 0, 1}, Case{14, 0, 1}, Case{15, 0, 1}, Case{2, 0, 1}, Case{3, 0, 1}, Case{4, 4, 4},
              Case{5, 5, 18}, Case{18, 5, 18}, Case{6, 5, 18}, Case{7, 7, 7}, Case{999, 999, 999}}) {
            tutorial_status = c.status;
            TutorialMainPageOpened();
            EXPECT_EQ(tutorial_status, c.onMainPage) << c.status;
            // The first hook may have changed the status, so it is set again; otherwise the
            // palette hook would start from 0 instead of 14, for example.
            tutorial_status = c.status;
            TutorialPaletteOpened();
            EXPECT_EQ(tutorial_status, c.onPalette) << c.status;
        }
    });
}

namespace {

Vec2 Entry(int entry)
{
    return varlist::pageAdd_add.at(entry).Position();
}

/// The canvas point at which the arrow, drawn pointing up, points from `reach` away.
Vec2 ArrowPoint(float reach)
{
    // Rotation is in degrees and turns counterclockwise from up, so the up vector (0, 1) becomes
    // (-sin, cos). At 90 degrees that is (-1, 0): the point lies `reach` to the left of the
    // arrow's position.
    const float turn = varlist::tutorialArrow.Rotation() * std::numbers::pi_v<float> / 180;
    return varlist::tutorialArrow.Position() + Vec2{-std::sin(turn), std::cos(turn)} * reach;
}

/// Drawing goes through the scene depth first: the number of objects drawn before `object`.
int DrawingOrder(scene::Object object)
{
    int order = 0;
    // Walks the tree parent first, then the children in order. A std::function is needed because
    // the lambda calls itself by name. The true it returns passes up through the calls, so
    // counting stops at the object. An object that is not under /Canvas yields the number of nodes
    // there, not an error.
    const std::function<bool(scene::Object)> reach = [&](scene::Object node) {
        if (node == object)
            return true;
        // Counted after the comparison, so the object itself is left out and /Canvas has order 0.
        ++order;
        for (const scene::Object child : node.Children()) {
            if (reach(child))
                return true;
        }
        return false;
    };
    reach(Lookup("/Canvas"));
    return order;
}

} // namespace

TEST(Tutorial, TheArrowPointsOnlyWhereTheStepAsks)
{
    Play([](Player& player) {
        player.Wait(6);
        const Vec2 paletteButton = varlist::pageAdd_openbutton.LocalToCanvas();
        struct Case {
            int status, page;
            std::optional<Vec2> arrow; ///< where it stands, on even seconds; none when it is hidden
        };
        // The order matters at the end: the checks after the loop read the place and turn left by
        // the last visible case, TUTORIAL_BUY_GENERATOR. A new case that shows the arrow must go
        // above it.
        const Case cases[]{
            {TUTORIAL_OPEN_PALETTE, PAGE_HELP, paletteButton + Vec2{145, 145}},
            {TUTORIAL_REOPEN_PALETTE, PAGE_MAIN, paletteButton + Vec2{145, 145}},
            {TUTORIAL_OPEN_DESCRIPTION, PAGE_BUILD, paletteButton + Vec2{145, 145}},
            {TUTORIAL_CLOSE_DESCRIPTION, PAGE_BUILD, std::nullopt},
            // On the palette the arrow stands at fixed offsets from the entry's place.
            {TUTORIAL_CHOOSE_GENERATOR, PAGE_ADD, Entry(PALETTE_GENERATOR) + Vec2{100, 70}},
            {TUTORIAL_CHOOSE_WIRE, PAGE_ADD, Entry(PALETTE_WIRE) + Vec2{100, 310}},
            {TUTORIAL_BUY_CAPACITOR, PAGE_ADD, Entry(PALETTE_CAPACITOR) + Vec2{100, -50}},
            {TUTORIAL_BUY_GENERATOR, PAGE_BUILD, paletteButton + Vec2{50, 150}},
            {TUTORIAL_OPEN_TOP_PANEL, PAGE_MAIN, std::nullopt},
            {TUTORIAL_CLOSE_TOP_PANEL, PAGE_MAIN, std::nullopt},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.status);
            tutorial_status = c.status;
            activePage = c.page;
            // The expected places hold for even seconds; setting the flag by hand keeps the test
            // from depending on when the timer last ticked.
            GlobalTimer_evenframe = true;
            UpdateTutorialArrow();
            ASSERT_EQ(varlist::tutorialArrow.Active(), c.arrow.has_value());
            if (c.arrow) {
                EXPECT_EQ(varlist::tutorialArrow.Position(), *c.arrow);
            }
        }
        // Beside the palette button it points down to the right, at the buy button, and stands still.
        const Vec2 towards = Vec2{1000, -1000} - (paletteButton + Vec2{50, 150});
        // atan2 measures from the x axis while the arrow is drawn pointing up, hence the 90
        // degrees taken off. A target at -45 degrees, down to the right, needs a turn of -135.
        const double turn = std::atan2(towards.y, towards.x) * 180 / std::numbers::pi - 90;
        // The remainder folds the difference into -180 to 180, so turns of -135 and 225 count as
        // the same.
        EXPECT_NEAR(std::remainder(varlist::tutorialArrow.Rotation() - turn, 360), 0, 1e-3);
        GlobalTimer_evenframe = false;
        UpdateTutorialArrow();
        EXPECT_EQ(varlist::tutorialArrow.Position(), (paletteButton + Vec2{50, 150}));
    });
}

TEST(Tutorial, OnThePaletteTheArrowPointsAtTheEntryThatTheStepNames)
{
    Play([](Player& player) {
        player.Wait(7);
        player.Tap("pageAdd_openbutton");
        player.Wait(1);
        // Stops here if the tap did not take the tutorial on, since the loop measures entries on
        // an open palette.
        ASSERT_EQ(tutorial_status, TUTORIAL_CHOOSE_GENERATOR);
        // The capacitor's arrow stands at (100, -50) from its entry, which is about 111.8 units
        // away. A point that far along the arrow lands on the entry's place when the arrow is
        // turned straight at it.
        const float reach = std::hypot(100.0f, 50.0f);
        for (const auto& [step, entry] :
             {std::pair{TUTORIAL_CHOOSE_GENERATOR, PALETTE_GENERATOR},
              std::pair{TUTORIAL_BUY_CAPACITOR, PALETTE_CAPACITOR}, std::pair{TUTORIAL_CHOOSE_WIRE, PALETTE_WIRE}}) {
            tutorial_status = step;
            GlobalTimer_evenframe = true;
            UpdateTutorialArrow();
            const Vec2 point = ArrowPoint(reach);
            // Going through the whole palette also catches an arrow whose point lands on a
            // neighbour as well as on the right entry.
            for (int other = 0; other < varlist::PAGE_ADD_COUNT; ++other) {
                EXPECT_EQ(scene::CanvasBounds(varlist::pageAdd_add[other]).Contains(point), other == entry)
                    << "step " << step << ", entry " << other;
            }
        }
    });
}

TEST(Tutorial, TheArrowLiesUnderEveryPageButThoseItPointsOn)
{
    Play([](Player&) {
        using namespace varlist;
        // A greater order means drawn later, hence on top. The first group of pages comes before
        // the arrow and so lies under it; the second comes after and covers it. For the second
        // group the page's root is enough, as children are counted after their parent.
        const int arrow = DrawingOrder(tutorialArrow);
        for (const scene::Object page : {pageBuild, pageAdd, pageMine})
            EXPECT_LT(DrawingOrder(page), arrow) << page.Name();
        for (const scene::Object page : {pageCell, pageReport, pageReportLvlUp, pageHelp, pageMiniGame, pageAdvanced,
                                         pageWorldMap, pageHelpLvlup, pageBugTracker})
            EXPECT_GT(DrawingOrder(page), arrow) << page.Name();
    });
}

TEST(Tutorial, BuyingNothingDoesNotAdvance)
{
    Play([](Player&) {
        tutorial_status = TUTORIAL_BUY_CAPACITOR;
        // The tutorial is at the capacitor step, so a check for the generator step is refused with
        // false.
        EXPECT_FALSE(CheckTutorial(TUTORIAL_BUY_GENERATOR));
        CheckTutorial(TUTORIAL_BUY_CAPACITOR);
        EXPECT_EQ(tutorial_status, TUTORIAL_BUY_CAPACITOR);
        // Nothing is built in this test. The capacitor step above keeps its place then, but the
        // generator step falls back to opening the palette.
        tutorial_status = TUTORIAL_BUY_GENERATOR;
        CheckTutorial(TUTORIAL_BUY_GENERATOR);
        EXPECT_EQ(tutorial_status, TUTORIAL_OPEN_PALETTE);
    });
}

namespace {

/// A status that no save of this build wrote: one of an older build, stored apart from the board and its backup.
void PlantStatus(Device& device, int status)
{
    // Runs between two sessions. Key 0_4 holds the tutorial's status, which the next Run then
    // resumes from.
    device.Prepare([status] {
        PrefsCache::SetInt("0_4", status);
        PrefsCache::DeleteKey(GetBackupSpecialKeySuccess());
    });
}

} // namespace

TEST(Tutorial, ResumesAtTheSavedStepWithItsInstruction)
{
    Device device;
    struct Case {
        int saved, resumed;
        const char* instruction;
    };
    // Saved step 10 resumes at 11, while the others resume where they were. The rounds share one
    // device, so each draws the generator first and then plants its status over what the round
    // before stored.
    for (const Case c : {Case{4, 4, "capacitor"}, Case{9, 9, "sell"}, Case{16, 16, "top"}, Case{10, 11, "panel"}}) {
        device.Run([](Player&) { Draw(TUTORIAL_GENERATOR_PLACE, {"M"}); });
        PlantStatus(device, c.saved);
        device.Run([=](Player& player) {
            EXPECT_EQ(tutorial_status, c.resumed);
            player.Wait(6);
            player.Expect("notice/noticeText", c.instruction);
        });
    }
}

TEST(Tutorial, ASavedNumberThatIsNoStepResumesAtTheNearerEnd)
{
    Device device;
    // int{...} turns the enumerator into a plain int, so that both pairs have the same type, as a
    // braced list in a range-for requires.
    for (const auto& [saved, resumed] :
         {std::pair(-5, int{TUTORIAL_OPEN_PALETTE}), std::pair(500, tutorial_completed)}) {
        PlantStatus(device, saved);
        device.Run([resumed = resumed](Player&) { EXPECT_EQ(tutorial_status, resumed); });
    }
}

TEST(Tutorial, AStepAheadOfTheBoardAsksAgainForWhatIsMissing)
{
    // The planted step takes generator and capacitor as bought. The row runs rightwards from the
    // generator's place: M for the generator, the wire's place, c for the capacitor. An empty row
    // goes back to the start, "M.." to buying the capacitor, and "M.c", which lacks just the wire,
    // keeps the planted step.
    for (const auto& [savedBoard, resumed] :
         {std::pair("...", TUTORIAL_OPEN_PALETTE), std::pair("M..", TUTORIAL_BUY_CAPACITOR),
          std::pair("M.c", TUTORIAL_REOPEN_PALETTE)}) {
        Device device;
        device.Run([board = savedBoard](Player&) { Draw(TUTORIAL_GENERATOR_PLACE, {board}); });
        PlantStatus(device, TUTORIAL_REOPEN_PALETTE);
        device.Run([step = resumed](Player& player) {
            EXPECT_EQ(tutorial_status, step);
            player.Wait(7);
            // Falling back to the very first step shows no notice by this time; the other two
            // steps must show theirs.
            EXPECT_EQ(IsVisible(Lookup("notice")), step != TUTORIAL_OPEN_PALETTE);
        });
    }
}

TEST(Tutorial, TheFirstQuestsSurviveAKillRightAfterItsEnd)
{
    Device device;
    device.Run([](Player& player) {
        player.Wait(6);
        // The test's last explicit save comes before the step, so the quests found in the second
        // run must have been stored by closing the notice or in the moment after it.
        SaveAll();
        tutorial_status = TUTORIAL_THIRD_REMARK;
        TutorialNoticeClosed();
        // Gives the game a moment to store the new step. The next test kills the game without such
        // a wait and resumes at the step it saved explicitly.
        player.Wait(0.1);
        player.Kill();
    });
    device.Run([](Player& player) {
        EXPECT_EQ(tutorial_status, TUTORIAL_CONNECT_GRID);
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_033_UPGRADE_MANUAL));
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_001_CRANK_CLUSTER));

        EXPECT_TRUE(CheckTutorial(TUTORIAL_CONNECT_GRID));
        player.Wait(0.1);
        EXPECT_EQ(PrefsCache::GetInt("0_4"), tutorial_completed);
        EXPECT_FALSE(IsElementByType(NOTIFY_CLUE_001));
    });
}

TEST(Tutorial, ItsEndCanBePlayedAgainWhenTheGameIsLeftBeforeItsSave)
{
    Device device;
    device.Run([](Player& player) {
        player.Wait(6);
        tutorial_status = TUTORIAL_SECOND_REMARK;
        // Closing the second remark leads to the third, which SaveAll stores. The next close moves
        // on again, but Kill follows at once, so the second run still finds the third remark.
        TutorialNoticeClosed();
        SaveAll();
        TutorialNoticeClosed();
        player.Kill();
    });
    device.Run([](Player& player) {
        ASSERT_EQ(tutorial_status, TUTORIAL_THIRD_REMARK);
        // No tap is made: the remark has to give way to the next step by itself, which plays this
        // ending a second time.
        player.WaitUntil([] { return tutorial_status == TUTORIAL_CONNECT_GRID; }, 20);
        EXPECT_EQ(FindElementByType(NOTIFY_QUEST_001_CRANK_CLUSTER)->titleText, "QUEST 2");
        // A missing log file counts as an empty log. The search then makes sure that the repeated
        // ending reported no notify:005.
        const std::string log = files::Exists(LOG_PATH_FILE) ? files::ReadAll(LOG_PATH_FILE) : "";
        EXPECT_EQ(log.find("notify:005"), std::string::npos);
    });
}

TEST(Tutorial, ItsNoticeLeavesFreeWhatEachStepIsAboutAndItsLastWordsGoWithThePlayer)
{
    Play([](Player& player) {
        const auto expectFree = [](const std::string& path) {
            const scene::Object subject = Lookup(path);
            // The arrow is hidden at some steps and then cannot be covered. The table's subjects
            // do not slip through here unnoticed, as the loop expects them to be visible first.
            if (!IsVisible(subject))
                return;
            EXPECT_FALSE(Overlap(subject, Lookup("notice")))
                << path << " lies under the notice, at step " << tutorial_status;
        };
        // Board places are world coordinates and the notice has canvas bounds, so the camera
        // converts them. Just the cell's centre is tested; the notice may overlap its edge.
        const auto expectCellFree = [](Place place) {
            const Vec2 centre = scene::camera.WorldToCanvas({static_cast<float>(place.x), static_cast<float>(place.y)});
            EXPECT_FALSE(scene::CanvasBounds(Lookup("notice")).Contains(centre))
                << place.x << "," << place.y << " lies under the notice, at step " << tutorial_status;
        };
        // `moves` holds player commands, parted by line breaks, that lead to a step. `subjects`
        // are scene paths and `cells` are board places that the notice must leave uncovered there.
        struct Step {
            const char* moves;
            std::vector<std::string> subjects;
            std::vector<Place> cells;
        };
        const std::string palette = "pageAdd/Panel/Panel/Node/add";
        // The rows are one continuous play. Each starts from the state that the row before left,
        // so a row cannot be moved, dropped or tried alone.
        const Step steps[] = {
            {"tap pageAdd_openbutton", {"pageAdd/Panel/Panel", "pageAdd/Panel/add0"}, {}},
            {"tap pageAdd/Panel/Panel/Node/add17", {"pageBuild/Panel/Image2"}, {}},
            {"tap pageBuild/Panel/Image2", {"pageBuild/Panel/Panel/Name", "pageBuild/Panel/Panel/Info"}, {}},
            {"tap pageBuild/Panel/Image2", {}, {TUTORIAL_GENERATOR_PLACE}},
            {"tap 26,25", {"pageBuild/Panel/FinishBuyButton"}, {TUTORIAL_GENERATOR_PLACE}},
            {"tap pageBuild/Panel/FinishBuyButton", {"pageAdd_openbutton"}, {TUTORIAL_CAPACITOR_PLACE}},
            {"tap pageAdd_openbutton", {palette + "2"}, {}},
            {"tap pageAdd/Panel/Panel/Node/add2\n wait 2\n tap 28,25", {"pageBuild/Panel/FinishBuyButton"}, {}},
            {"tap pageBuild/Panel/FinishBuyButton", {"pageAdd_openbutton"}, {}},
            {"tap pageAdd_openbutton", {"pageAdd/Panel/add0"}, {}},
            {"tap pageAdd/Panel/add0", {}, {TUTORIAL_GENERATOR_PLACE, TUTORIAL_WIRE_PLACE, TUTORIAL_CAPACITOR_PLACE}},
            {"tap 26,25\n tap 27,25\n tap 28,25", {"pageBuild/Panel/FinishBuyButton"}, {}},
            {"tap pageBuild/Panel/FinishBuyButton", {}, {TUTORIAL_GENERATOR_PLACE}},
            {"hold 26,25 6\n wait 8", {}, {TUTORIAL_CAPACITOR_PLACE}},
            {"hold 28,25 4\n wait 1\n tap critical/button_esc", {"upPanel/partDown"}, {}},
            {"tap upPanel/partDown", {"upPanel/partDown", "upPanel/partDown/textDay"}, {}},
        };
        player.Wait(7);
        for (const Step& step : steps) {
            player.Do(step.moves);
            player.Wait(3);
            // Without a visible notice the overlap checks below would prove nothing, so the test
            // stops here.
            ASSERT_TRUE(IsVisible(Lookup("notice"))) << step.moves;
            for (const std::string& subject : step.subjects) {
                EXPECT_TRUE(IsVisible(Lookup(subject))) << subject << " is what the step is about";
                expectFree(subject);
            }
            expectFree("tutorialArrow");
            for (const Place cell : step.cells)
                expectCellFree(cell);
        }

        // The last words stay while the player looks on, and go when they turn to something else.
        player.Do("tap upPanel/partDown");
        player.Wait(3);
        // Jumps ahead instead of playing up to this step. The check then ends the tutorial, and
        // its closing words must still stand ten seconds later.
        tutorial_status = TUTORIAL_CONNECT_GRID;
        CheckTutorial(TUTORIAL_CONNECT_GRID);
        player.Wait(10);
        EXPECT_TRUE(IsVisible(Lookup("notice")));
        player.Do("tap upPanel/button_notify");
        player.Wait(2);
        EXPECT_FALSE(IsVisible(Lookup("notice")));
    });
}

namespace {

/// The steps in the order of play, up to the end of the tutorial's first part.
constexpr TutorialStep PLAYED_ORDER[] = {
    TUTORIAL_OPEN_PALETTE,
    TUTORIAL_CHOOSE_GENERATOR,
    TUTORIAL_OPEN_DESCRIPTION,
    TUTORIAL_CLOSE_DESCRIPTION,
    TUTORIAL_PLACE_GENERATOR,
    TUTORIAL_BUY_GENERATOR,
    TUTORIAL_BUY_CAPACITOR,
    TUTORIAL_REOPEN_PALETTE,
    TUTORIAL_CHOOSE_WIRE,
    TUTORIAL_BUY_WIRE,
    TUTORIAL_CRANK,
};

/// How far the tutorial's three purchases are: none, the generator, the capacitor too, or the wire as well.
int PurchasesMade()
{
    // A cell with mark 0 is placed but not paid for and does not count. The places are checked in
    // the order of buying, so a capacitor without a generator still gives 0.
    const auto built = [](Place place, int type) {
        return Cell(place).c_type == type && Cell(place).c_systemmark != 0;
    };
    if (!built(TUTORIAL_GENERATOR_PLACE, CELL_TYPE_MANUAL))
        return 0;
    if (!built(TUTORIAL_CAPACITOR_PLACE, CELL_TYPE_CAPACITOR))
        return 1;
    return built(TUTORIAL_WIRE_PLACE, CELL_TYPE_WIRE) ? 3 : 2;
}

/// The purchases that the tutorial's step takes as made. Later steps take all three.
int PurchasesOfStep(int status)
{
    // The position in the table is used because the status numbers do not rise in the order of
    // play: 14 and 15 come before the first purchase, yet 4 is already the capacitor's step.
    const auto* found = std::ranges::find(PLAYED_ORDER, status);
    const auto place = found - std::begin(PLAYED_ORDER);
    // The end is tested first, as *found must not be read there.
    if (found == std::end(PLAYED_ORDER) || *found == TUTORIAL_CRANK)
        return 3;
    // Places 0 to 5 run up to buying the generator and give 0; place 6, buying the capacitor,
    // gives 1; places 7 to 9 give 2. A step inserted into the table shifts these limits.
    return place < 6 ? 0 : place < 7 ? 1 : 2;
}

/// What has been paid for on the board.
int BuildingAt(Place place)
{
    const CellRecord& cell = Cell(place);
    return cell.c_systemmark != 0 ? GetWorkingType(cell.c_type) : CELL_TYPE_VOID;
}

// What the first run had just before it was killed, for the second run to compare with. The board
// holds the results of BuildingAt, not whole cells, so levels and charges are not compared.
struct LeftGame {
    std::uint64_t cash = 0;
    BoardArray<int> board;
};

std::vector<std::string> TutorialCommands()
{
    std::vector<std::string> commands;
    for (const std::string& line : base::SplitLines(files::ReadAll(TESTS_FOLDER "/play/tutorial.play")))
        if (!line.empty() && !line.starts_with('#'))
            commands.push_back(line);
    return commands;
}

} // namespace

TEST(Tutorial, AGameLeftWithoutASaveAfterAnyCommandOfItsPlayKeepsItsPurchasesAndItsStep)
{
    const std::vector<std::string> commands = TutorialCommands();
    // Guards against a command file that is empty or cut short: with no commands the loop would
    // not run and the test would pass without checking anything.
    ASSERT_GT(commands.size(), 50u);
    const Shared<LeftGame> left;
    // Each round replays from the first command on a new device, so 51 commands mean 51 * 52 / 2 =
    // 1326 commands played. Starting at 1 keeps commands[count - 1] within the list.
    for (std::size_t count = 1; count <= commands.size(); ++count) {
        SCOPED_TRACE("killed after " + commands[count - 1]);
        Device device;
        device.Run([&](Player& player) {
            for (std::size_t command = 0; command < count; ++command)
                player.Do(commands[command]);
            left->cash = playerCash;
            for (const Place place : ALL_PLACES)
                left->board(place) = BuildingAt(place);
            player.Kill();
        });
        device.Run([&](Player&) {
            // Step and board must agree: if the generator alone was paid for, the game has to
            // resume at the one step that takes one purchase as made.
            EXPECT_EQ(PurchasesOfStep(tutorial_status), PurchasesMade()) << "at step " << tutorial_status;
            // Later on, cash also comes from rewards, which a game left before the next save offers again.
            if (tutorial_status < tutorial_part1_completed) {
                EXPECT_EQ(playerCash, left->cash);
            }
            for (const Place place : ALL_PLACES)
                ASSERT_EQ(BuildingAt(place), left->board(place)) << "at " << place.x << ',' << place.y;
        });
    }
}
