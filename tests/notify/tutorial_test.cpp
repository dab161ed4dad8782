#include "driver/screen.h"
#include "fixture.h"
#include "notify/tutorial/tutorial_targets.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "support/boards.h"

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

TEST(Tutorial, ItsNoticeLeavesFreeWhatEachStepIsAboutAndItsLastWordsGoWithThePlayer)
{
    Play([](Player& player) {
        const auto expectFree = [](const std::string& path) {
            const scene::Object subject = Lookup(path);
            if (!IsVisible(subject))
                return;
            const scene::Rect a = scene::CanvasBounds(subject);
            const scene::Rect b = scene::CanvasBounds(Lookup("notice"));
            EXPECT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y)
                << path << " lies under the notice, at step " << tutorial_status;
        };
        const auto expectCellFree = [](Place place) {
            const Vec2 centre = scene::camera.WorldToCanvas({static_cast<float>(place.x), static_cast<float>(place.y)});
            EXPECT_FALSE(scene::CanvasBounds(Lookup("notice")).Contains(centre))
                << place.x << "," << place.y << " lies under the notice, at step " << tutorial_status;
        };
        struct Step {
            const char* moves;
            std::vector<std::string> subjects;
            std::vector<Place> cells;
        };
        const std::string palette = "pageAdd/Panel/Panel/Node/add";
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
            ASSERT_TRUE(IsVisible(Lookup("notice"))) << step.moves;
            for (const std::string& subject : step.subjects)
                expectFree(subject);
            expectFree("tutorialArrow");
            for (const Place cell : step.cells)
                expectCellFree(cell);
        }

        // The last words stay while the player looks on, and go when they turn to something else.
        player.Do("tap upPanel/partDown");
        player.Wait(3);
        tutorial_status = TUTORIAL_CONNECT_GRID;
        CheckTutorial(TUTORIAL_CONNECT_GRID);
        player.Wait(10);
        EXPECT_TRUE(IsVisible(Lookup("notice")));
        player.Do("tap upPanel/button_notify");
        player.Wait(2);
        EXPECT_FALSE(IsVisible(Lookup("notice")));
    });
}
