/*
 * Takes the game through whole runs, from start-up over the frame loop and pauses to exit, and
 * checks what is stored, logged and shown. A test::Device outlives its runs: what one run saved,
 * or Prepare changed in between, is what the next one loads. Many tests therefore begin with an
 * empty run that just creates the saved data. Time passes through the simulated clocks, so hours
 * away cost nothing, and the error log is compared by its codes.
 */
#include "app/app.h"
#include "game/loop/pause_quit.h"
#include "game/loop/startup.h"
#include "game/sandbox.h"
#include "grid/catchup/catch_up.h"
#include "grid/economy/controller.h"
#include "grid/economy/curves.h"
#include "grid/regions.h"
#include "notify/notifications.h"
#include "pages/drawers/drawers.h"
#include "pages/drawers/rewards_objects.h"
#include "pages/palette/fast_switch_objects.h"
#include "pages/top_panel/controller_switch.h"
#include "persistence/failure.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/audio.h"
#include "platform/clocks.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "ui/lang/languages.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/roll_text.h"
#include "ui/navigation/slides.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <utility>

using namespace sandbox;
using namespace theGame;
using notifyScript::IsElementByType;
using testing::HasSubstr;

namespace {

constexpr const char* QUIT_STATUS = "background/Quit/Panel/Status";

void StartSelling()
{
    // Gives the pause tests a running economy in which globalController falls by one a second, so
    // time away leaves a measurable trace.
    BuyWiredPlant();
    buttonScript::PowerGridOff();
}

} // namespace

TEST(StartUp, TheFirstStartProbesTheDiskAndTakesNoTapsBehindTheCurtain)
{
    test::Play([](Player& player) {
        EXPECT_TRUE(loaded);
        player.Do("expect debugText loaded in"); // the start-up report stands on the curtain in every build
        EXPECT_EQ(files::Length(files::PathOf("start")), 5120);
        EXPECT_EQ(consumptionMultiplierMaxHour, 13);
        EXPECT_EQ(consumptionMultiplierMinHour, 4);
        EXPECT_EQ(Regions.at(Regions_alphabeticalReference.front()), "Albacete");
        EXPECT_EQ(Cell(16, 27).c_type, CELL_TYPE_LOCK);

        // The report has gone after 4.2 seconds, yet taps are still ignored. They are accepted 0.2
        // seconds later, so the same click is sent on both sides of that limit.
        player.Wait(4.2);
        player.Do("hidden debugText");
        OnClickCell(27, 27);
        EXPECT_EQ(activePage, PAGE_MAIN);
        player.Wait(0.2);
        OnClickCell(27, 27);
        EXPECT_EQ(activePage, PAGE_CELL);

        // Start-up has already finished here. A second call must end in a log entry.
        StartAfterStart(false);
        EXPECT_THAT(ErrorLog(), HasSubstr("0xE9:03"));
    });
}

TEST(StartUp, StoredSettingsOutOfRangeDoNoHarm)
{
    test::Device device;
    device.Run([](Player&) {});
    device.Prepare([&] {
        // With the backup file gone, the start has to cope with the altered settings themselves.
        files::Delete(device.File("ba0.sv"));
        prefs::SetInt("lang", 11);
        prefs::SetInt("volume", 400);
        prefs::SetInt("idx", 9);
        // The string has seven ones, two in its first 13 characters and five at its end. The next
        // run must count 2 bought regions, so the tail adds none.
        prefs::SetString("0_2", "1000000000001" + std::string(12, '0') + "11111");
    });
    device.Run([](Player&) {
        EXPECT_TRUE(loaded);
        EXPECT_EQ(varlist::LANGUAGE, varlist::LANGUAGE_DEFAULT);
        EXPECT_EQ(SAVE_PATH_INDEX, 0);
        EXPECT_EQ(audio::MasterVolume(), 1);
        EXPECT_EQ(CountBoughtRegions(), 2);
    });
}

TEST(StartUp, AnInterruptedSaveIsCountedAndMakesSavesMoreFrequent)
{
    test::Device device;
    device.Run([](Player&) {});
    // This value makes the next start believe that the last save was cut short. That start adds
    // one to quiterrors; the run after it finds the count unchanged, because the run in between
    // closed properly.
    device.Prepare([] { prefs::SetInt("0_success", 7); });
    device.Run([](Player&) {
        EXPECT_THAT(ErrorLog(), HasSubstr("0xF6:7:1:True:{0/0}:"));
        EXPECT_EQ(prefs::GetInt("quiterrors"), 1);
    });
    device.Run([](Player&) {
        EXPECT_EQ(prefs::GetInt("quiterrors"), 1);
        EXPECT_EQ(prefs::GetInt("quitcorrect"), 1);
        EXPECT_FLOAT_EQ(timeBetweenSaves, 9.7f);
    });
}

TEST(StartUp, ALostValueIsRepairedAndAnUnreadableOneOffersANewGame)
{
    test::Device device;
    device.Run([](Player&) { playerCash = 777; });
    // The backup file is still there in this part, so the deleted cash value can be recovered and
    // the run goes on. Below, the backup is deleted as well and the value cannot be parsed, which
    // aborts the loading.
    device.Prepare([] { prefs::DeleteKey("0_5"); });
    device.Run([](Player& player) {
        player.Expect("debugText", "repaired");
        EXPECT_EQ(playerCash, 777u);
        EXPECT_THAT(ErrorLog(), HasSubstr("0xF8:AA:0xC2"));
    });

    device.Prepare([&] {
        files::Delete(device.File("ba0.sv"));
        prefs::SetString("0_54", "not a number");
    });
    device.Run([](Player& player) {
        player.Wait(6);
        EXPECT_FALSE(loaded);
        player.Expect("mainText", "LOADING ABORTED DUE TO AN EXCEPTION(1,5,");
        player.Expect("button_newgame/Text", "Use another save slot");
    });
}

TEST(StartUp, TheCurtainReplaysTheTimeAwayUpToMidnight)
{
    test::Device device;
    device.Run([](Player&) {});
    // Twelve hours from Tuesday 12:00 end exactly at Wednesday 00:00. The replay must reach that
    // time while the curtain still fades, at 120, and the text must be cleared by 99.
    device.PassTime(12 * 3600);
    device.Run([](Player& player) {
        player.Expect("subTextLeft", "TUESDAY\n12:00");
        player.WaitUntil([] { return background_fade == 120; }, 3);
        EXPECT_THAT(varlist::subTextLeft.GetText(), testing::MatchesRegex("WEDNESDAY\n0?0:00"));
        player.WaitUntil([] { return background_fade == 99; }, 3);
        EXPECT_EQ(varlist::subTextLeft.GetText(), "");
    });
}

TEST(FrameLoop, TicksFollowTheFrameTimeAndAThrowIsLoggedOnce)
{
    test::Device device;
    device.errorsExpected = true;
    device.Run([](Player& player) {
        EXPECT_EQ(lasttime2, 0) << "the first frame only starts the game";
        // Time short of a tick is carried over: 0.019 alone gives none, but 0.019 + 0.05 = 0.069
        // gives three.
        app::RunFrame(0.019);
        EXPECT_EQ(lasttime2, 0);
        app::RunFrame(0.05);
        EXPECT_EQ(lasttime2, 3);

        // An empty object in place of the cash text makes the highlighting throw. It is put back
        // after two frames, and the rising tick count then shows that the loop survived.
        const scene::Object text = std::exchange(varlist::textCash, {});
        trigger_highlighcash = 6;
        player.Frames(2);
        varlist::textCash = text;
        player.Wait(0.5);
        EXPECT_THAT(ErrorLog(), HasSubstr("[error] at (0xA2:Update:48)"));
        EXPECT_GT(lasttime2, 25);
    });
}

TEST(FrameLoop, AThrowIsLoggedWithThePhaseOfItsRow)
{
    struct Case {
        int phase;
        scene::Object* broken;
        void (*start)();
    };
    // Each row pairs a phase number with an object that this phase needs and an action that sets
    // the phase to work.
    const Case cases[]{
        {14, &varlist::leftRollTextMask, [] { ShowSubTextLeftText(1); }},
        {37, &varlist::upPanel_rew, buttonScript::ExpandREW},
        {38, &varlist::fastswitch_Node, [] { buttonScript::triggermoveFastSwitch = buttonScript::SLIDE_IN; }},
    };
    for (const Case& broken : cases) {
        test::Device device;
        device.errorsExpected = true;
        device.Run([&broken](Player& player) {
            player.Wait(6);
            broken.start();
            // The object is taken away after start() has run, so that the throw comes from the
            // frame loop and not from the action. It must be put back before the run goes on.
            const scene::Object object = std::exchange(*broken.broken, {});
            player.Wait(0.3);
            *broken.broken = object;
            player.Wait(0.5);
            EXPECT_THAT(ErrorLog(), HasSubstr(fmt::format("[error] at (0xA2:Update:{})", broken.phase)));
        });
    }
}

TEST(Pause, OnlyALongOneLeavesAReportAndNoSecondCountsTwice)
{
    PlaySandbox([](Player& player) {
        StartSelling();
        // The capacitor is placed but not confirmed, so nothing has been paid for it and it must
        // not outlast the interruption.
        buttonScript::SelectBuyCell(CELL_TYPE_CAPACITOR, true);
        OnClickCell(25, 25);
        player.Do("pause 3\n back\n wait 2\n hidden upPanel/button_report");
        EXPECT_EQ(Cell(25, 25).c_type, CELL_TYPE_VOID) << "it was never paid for";

        const int before = globalController;
        player.Do("pause 600\n wait 10\n expect upPanel/button_report");
        // The controller has to lose 600 seconds for the pause and 10 for the wait, 610 together.
        // Less would mean lost time, more that some of it was counted twice.
        EXPECT_NEAR(before - globalController, 610, 2);
        // A short pause makes no report of its own, but the one from the long pause must still be
        // there.
        player.Do("pause 3\n wait 2\n expect upPanel/button_report");
    });
}

TEST(Pause, ASleepThatGaveNoNoticeIsCaughtUpToo)
{
    PlaySandbox([](Player& player) {
        StartSelling();
        buttonScript::SetPage(PAGE_DELETE);
        // The clock jumps without a pause being announced, as when a machine sleeps. The pause of
        // zero seconds that follows gives the game its chance to notice the gap.
        clocks::Advance(3600);
        player.Pause(0);
        EXPECT_NEAR(improvedcalculate_sec_away, 3600, 2);
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}

TEST(Pause, ClosingAMinimisedWindowLosesNoTime)
{
    test::Device device;
    device.Run([](Player& player) {
        EnterSandbox(player);
        StartSelling();
        // The run ends while paused, an hour later. The next start must count from the pause and
        // not from the closing.
        app::Pause();
        clocks::Advance(3600);
    });
    device.Run([](Player&) { EXPECT_NEAR(improvedcalculate_sec_away, 3600, 2); });
}

TEST(Pause, AClockMovedMeanwhileIsReportedOrEndsTheRun)
{
    for (const int shift : {8, 60}) {
        test::Play([shift](Player& player) {
            EnterSandbox(player);
            // The wall clock moves apart from the time that really passes. With a shift of 8, a
            // pause of 60 seconds looks like 68, which is logged and notified; with 60 the run
            // ends in a failure.
            clocks::ShiftWall(shift);
            player.Pause(60);
            EXPECT_EQ(varlist::globalFailure, shift == 60);
            if (shift == 8) {
                EXPECT_THAT(ErrorLog(), HasSubstr("0xE1:'60.00':'68.00'"));
                EXPECT_TRUE(IsElementByType(notifyScript::NOTIFY_CHANGETIME));
            }
        });
    }
}

TEST(Exit, TakesTwoPressesWithinFourSecondsAndCountsAsClean)
{
    test::Device device;
    device.Run([](Player& player) {
        EnterSandbox(player);
        // After 4.1 seconds the first press has expired and the button is back to its normal size,
        // so it takes two new presses to quit.
        player.Do("back\n wait 4.1");
        EXPECT_EQ(varlist::button_off.Scale(), (Vec2{1, 1}));
        player.Do("back\n back");
        // The result appears in frame 30 and the game closes in frame 40: 29 + 1, then 9 + 1. The
        // frame in between is checked to pin down both limits.
        player.Frames(29);
        player.Do("expect debugText");
        EXPECT_EQ(std::ranges::count(varlist::debugText.GetText(), '\n'), 17) << "the newest values that fit";
        player.Frames(1);
        player.Expect(QUIT_STATUS, "OK");
        player.Expect("debugText", " ** OK ** ");
        player.Frames(9);
        EXPECT_TRUE(player.Running());
        player.Frames(1);
        EXPECT_FALSE(player.Running());
    });
    device.Run([](Player& player) {
        EXPECT_FALSE(IsElementByType(notifyScript::NOTIFY_HARDQUIT));
        EXPECT_EQ(ErrorLog(), "");
        // Killing the run skips the orderly exit, so the next start must report a hard quit, which
        // the clean exit before it did not cause.
        player.Kill();
    });
    device.Run([](Player&) { EXPECT_TRUE(IsElementByType(notifyScript::NOTIFY_HARDQUIT)); });
}

TEST(Exit, NoQuestionIsLeftToBeAnsweredAfterTheLastSave)
{
    test::Play([](Player& player) {
        EnterSandbox(player);
        // This counts as the first press and the tap on the button as the second. The question
        // opened in between must vanish, since an answer after the last save would change a state
        // that is no longer stored.
        player.Back();
        ShowYesNoWindow(QUERY_PAGEDELETE, "Delete these?");
        player.Tap("upPanel/partDown/button_off");
        ASSERT_TRUE(gameQuittin);
        player.Do("hidden critical");
    });
}

TEST(Exit, AFailedSaveIsNeverShownAsOk)
{
    struct Case {
        const char* failingFile;
        int quitErrors; ///< from 1 on, saves skip the backup
    };
    // Without quit errors the save writes the backup, so that file can fail. With one error the
    // backup is skipped, and the failure has to hit the preferences instead.
    for (const auto [failingFile, errors] : {Case{"ba0.sv", 0}, Case{"prefs.db", 1}}) {
        test::Play([failingFile, errors](Player& player) {
            EnterSandbox(player);
            quitErrors = errors;
            player.Back();
            // The failure is armed after the first press, so the next write to that file belongs
            // to the save made by the second.
            files::FailNthWrite(1, failingFile);
            player.Back();
            player.Frames(30);
            player.Expect(QUIT_STATUS, "ERROR!");
            player.Expect("debugText", "ERROR!");
        });
    }
}

TEST(Exit, ACrashShowsItsMessageAndCanHoldTheScreen)
{
    test::Play([](Player& player) {
        EnterSandbox(player);
        quitErrors = 1; // saves skip the backup
        varlist::CrashGame("stopped on purpose", true);
        player.Wait(3);
        player.Expect(QUIT_STATUS, "stopped on purpose");
        EXPECT_THAT(varlist::debugText.GetText(), HasSubstr("** stopped on purpose **"));
        // The second argument of CrashGame keeps the message on the screen: the game waits for the
        // tap on closeApp instead of closing by itself.
        EXPECT_TRUE(player.Running());
        player.Do("tap background/closeApp");
        EXPECT_FALSE(player.Running());
    });
}
