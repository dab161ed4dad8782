#include "driver/screen.h"
#include "fixture.h"
#include "grid/timer/second_timer.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "notify/tutorial/tutorial_targets.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "support/boards.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"

#include <cmath>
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
        for (const Case c :
             {Case{0, 0, 1}, Case{1, 0, 1}, Case{14, 0, 1}, Case{15, 0, 1}, Case{2, 0, 1}, Case{3, 0, 1}, Case{4, 4, 4},
              Case{5, 5, 18}, Case{18, 5, 18}, Case{6, 5, 18}, Case{7, 7, 7}, Case{999, 999, 999}}) {
            tutorial_status = c.status;
            TutorialMainPageOpened();
            EXPECT_EQ(tutorial_status, c.onMainPage) << c.status;
            tutorial_status = c.status;
            TutorialPaletteOpened();
            EXPECT_EQ(tutorial_status, c.onPalette) << c.status;
        }
    });
}

TEST(Tutorial, TheArrowPointsOnlyWhereTheStepAsks)
{
    Play([](Player& player) {
        player.Wait(6);
        const Vec2 paletteButton = varlist::pageAdd_openbutton.LocalToCanvas();
        struct Case {
            int status, page;
            std::optional<Vec2> arrow; ///< where it stands, on even seconds; none when it is hidden
        };
        const Case cases[]{
            {TUTORIAL_OPEN_PALETTE, PAGE_HELP, paletteButton + Vec2{145, 145}},
            {TUTORIAL_REOPEN_PALETTE, PAGE_MAIN, paletteButton + Vec2{145, 145}},
            {TUTORIAL_OPEN_DESCRIPTION, PAGE_BUILD, paletteButton + Vec2{145, 145}},
            {TUTORIAL_CLOSE_DESCRIPTION, PAGE_BUILD, std::nullopt},
            {TUTORIAL_BUY_GENERATOR, PAGE_BUILD, paletteButton + Vec2{50, 150}},
            {TUTORIAL_OPEN_TOP_PANEL, PAGE_MAIN, std::nullopt},
            {TUTORIAL_CLOSE_TOP_PANEL, PAGE_MAIN, std::nullopt},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.status);
            tutorial_status = c.status;
            activePage = c.page;
            GlobalTimer_evenframe = true;
            UpdateTutorialArrow();
            ASSERT_EQ(varlist::tutorialArrow.Active(), c.arrow.has_value());
            if (c.arrow) {
                EXPECT_EQ(varlist::tutorialArrow.Position(), *c.arrow);
            }
        }
        // Beside the palette button it points down to the right, at the buy button, and stands still.
        const Vec2 towards = Vec2{1000, -1000} - (paletteButton + Vec2{50, 150});
        const double turn = std::atan2(towards.y, towards.x) * 180 / std::numbers::pi - 90;
        EXPECT_NEAR(std::remainder(varlist::tutorialArrow.Rotation() - turn, 360), 0, 1e-3);
        GlobalTimer_evenframe = false;
        UpdateTutorialArrow();
        EXPECT_EQ(varlist::tutorialArrow.Position(), (paletteButton + Vec2{50, 150}));
    });
}

TEST(Tutorial, BuyingNothingDoesNotAdvance)
{
    Play([](Player&) {
        tutorial_status = TUTORIAL_BUY_CAPACITOR;
        EXPECT_FALSE(CheckTutorial(TUTORIAL_BUY_GENERATOR));
        CheckTutorial(TUTORIAL_BUY_CAPACITOR);
        EXPECT_EQ(tutorial_status, TUTORIAL_BUY_CAPACITOR);
        tutorial_status = TUTORIAL_BUY_GENERATOR;
        CheckTutorial(TUTORIAL_BUY_GENERATOR);
        EXPECT_EQ(tutorial_status, TUTORIAL_OPEN_PALETTE);
    });
}

TEST(Tutorial, ResumesAtTheSavedStepWithItsInstruction)
{
    Device device;
    struct Case {
        int saved, resumed;
        const char* instruction;
    };
    for (const Case c : {Case{4, 4, "capacitor"}, Case{9, 9, "sell"}, Case{16, 16, "top"}, Case{10, 11, "panel"}}) {
        device.Run([=](Player&) {
            Draw(TUTORIAL_GENERATOR_PLACE, {"M"});
            PrefsCache::SetInt("0_4", c.saved);
        });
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
    for (const auto& [saved, resumed] :
         {std::pair(-5, int{TUTORIAL_OPEN_PALETTE}), std::pair(500, tutorial_completed)}) {
        device.Run([saved = saved](Player&) { PrefsCache::SetInt("0_4", saved); });
        device.Run([resumed = resumed](Player&) { EXPECT_EQ(tutorial_status, resumed); });
    }
}

TEST(Tutorial, APurchaseLostToAKillIsAskedForAgain)
{
    for (const auto& [savedBoard, resumed] :
         {std::pair("...", TUTORIAL_OPEN_PALETTE), std::pair("M..", TUTORIAL_BUY_CAPACITOR),
          std::pair("M.c", TUTORIAL_REOPEN_PALETTE)}) {
        Device device;
        device.Run([board = savedBoard](Player& player) {
            Draw(TUTORIAL_GENERATOR_PLACE, {board});
            SaveAll();
            PrefsCache::SetInt("0_4", TUTORIAL_REOPEN_PALETTE);
            player.Wait(0.1);
            player.Kill();
        });
        device.Run([step = resumed](Player& player) {
            EXPECT_EQ(tutorial_status, step);
            player.Wait(7);
            EXPECT_EQ(IsVisible(Lookup("notice")), step != TUTORIAL_OPEN_PALETTE);
        });
    }
}

TEST(Tutorial, TheFirstQuestsSurviveAKillRightAfterItsEnd)
{
    Device device;
    device.Run([](Player& player) {
        player.Wait(6);
        SaveAll();
        tutorial_status = TUTORIAL_THIRD_REMARK;
        TutorialNoticeClosed();
        player.Wait(0.1);
        player.Kill();
    });
    device.Run([](Player&) {
        EXPECT_EQ(tutorial_status, TUTORIAL_CONNECT_GRID);
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_033_UPGRADE_MANUAL));
        EXPECT_TRUE(IsElementByType(NOTIFY_QUEST_001_CRANK_CLUSTER));

        EXPECT_TRUE(CheckTutorial(TUTORIAL_CONNECT_GRID));
        EXPECT_EQ(PrefsCache::GetInt("0_4"), tutorial_completed);
        EXPECT_FALSE(IsElementByType(NOTIFY_CLUE_001));
    });
}

TEST(Tutorial, ItsEndCanBePlayedAgainWhenTheBackupTakesItBack)
{
    Device device;
    device.Run([](Player& player) {
        player.Wait(6);
        tutorial_status = TUTORIAL_SECOND_REMARK;
        TutorialNoticeClosed();
        SaveAll();
        TutorialNoticeClosed();
        player.Wait(0.1);
        player.Kill();
    });
    device.Run([](Player& player) {
        ASSERT_EQ(tutorial_status, TUTORIAL_THIRD_REMARK);
        player.WaitUntil([] { return tutorial_status == TUTORIAL_CONNECT_GRID; }, 20);
        EXPECT_EQ(FindElementByType(NOTIFY_QUEST_001_CRANK_CLUSTER)->titleText, "QUEST 2");
        EXPECT_EQ(files::ReadAll(LOG_PATH_FILE).find("notify:005"), std::string::npos);
    });
}
