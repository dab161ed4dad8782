/*
 * Drives the game's one-second heartbeat and a lighter half-second one. GlobalTimer updates the
 * clock and, if SynchronizeTime agrees, runs the grid, then the interface, then the upkeep, so the
 * screen is drawn from figures that are already simulated. The phases leave their number in
 * GlobalTimer_error_phase before they work, which lets the next run log where an exception ended
 * this one. Slower duties hang on counters that RunDown empties and the caller winds up again.
 */
#include "grid/timer/second_timer.h"

#include "atlas/flag_quiz.h"
#include "game/effects/blinks.h"
#include "game/input/board_press.h"
#include "game/input/hold_gestures.h"
#include "game/loop/curtain.h"
#include "game/loop/frame_loop.h"
#include "grid/economy/curves.h"
#include "grid/economy/emissions.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "grid/report/report_page.h"
#include "grid/timer/countdowns.h"
#include "grid/timer/second_interface.h"
#include "grid/timer/simulation.h"
#include "help/page/save_slot_panel.h"
#include "help/page/statistics.h"
#include "minigames/mine/market.h"
#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_rewards.h"
#include "minigames/tapping/tapping_game.h"
#include "notify/drawer/notification_drawer.h"
#include "notify/grid_warnings.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/levelup_windows.h"
#include "notify/maintenance/maintenance_drawer.h"
#include "notify/notification_sound.h"
#include "notify/notifications.h"
#include "notify/saved_ints.h"
#include "pages/daylight.h"
#include "pages/store/store_focus.h"
#include "persistence/bug_report/screenshot.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/time_checks.h"
#include "persistence/log/error_log.h"
#include "persistence/log/unsent_logs.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_reader.h"
#include "persistence/save/save_writer.h"
#include "platform/clocks.h"
#include "platform/rng.h"
#include "ui/input/control_handlers.h"
#include "ui/messages/notice.h"
#include "ui/messages/player_text.h"
#include "ui/navigation/page_lock.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <utility>

namespace theGame {
namespace {

constexpr int DUTY_SECONDS = 10;
// Twelve rounds of ten seconds: the regular autosave gets its turn every 120 seconds.
constexpr int DUTIES_PER_AUTOSAVE = 12;

/// The music first gets its chance within ten minutes, and then every ten to twenty.
constexpr int MUSIC_EARLIEST = 60;
constexpr int MUSIC_PAUSE = 600;
constexpr float MUSIC_CHANCE = 0.4f;

/// Set while the timer runs, so still set at the next run if an exception ended this one.
bool GlobalTimer_fullframe = false;

// ---- The clock and the economy ----

void RunHourEvents()
{
    // currentHour still holds the hour before the change, so the step from 23 to 0 marks midnight.
    // FollowClock must therefore update it only after this call.
    if (currentHour == base::HOURS_PER_DAY - 1 && HOUR == 0) {
        NextDay();
        Sound(varlist::soundBell);
    }
    if (HOUR == lvlup_nextDayHour) {
        LvlUpNextDay(true);
        if (!latesExecuteOfLvlUpNextDayReturnValueOfStartup)
            glitchfix_storageenergylvlup::DoAction();
    }
    if (HOUR == consumptionMultiplierMaxHour)
        sendnotify_SendPeakDemandNotify();
}

void FollowClock()
{
    if (currentHour != HOUR) {
        RunHourEvents();
        currentHour = HOUR;
        GetUtcOffsetHour();
    }
    // As with the hour, the old minute is needed for the check for 59 turning to 0, so
    // currentMinute is written last.
    if (currentMinute != MINUTE) {
        if (varlist::pageHelpLvlup_TimeSetWindow.Active())
            helplvlupScript::UpdateSetHourWindow();
        // Daylight saving moves the zone on the hour.
        if (currentMinute == base::MINUTES_PER_HOUR - 1 && MINUTE == 0)
            GetUtcOffsetHour();
        currentMinute = MINUTE;
    }
}

/// The economy follows real time, however late the frames are.
void SimulateElapsedSeconds()
{
    const double now = clocks::RealTime();
    // The time since the last run joins what was left over. With 0.3 left and 1.9 passed the sum
    // is 2.2: two seconds are simulated and 0.2 is carried on. A negative remainder has to be made
    // up before anything is simulated.
    GlobalTimer_lasttimeStart += now - std::exchange(GlobalTimer_lasttimeFrame, now);
    while (GlobalTimer_lasttimeStart >= 1) {
        // Taken off before the call, so a second whose simulation throws is not run again.
        GlobalTimer_lasttimeStart -= 1;
        GlobalCounters();
    }
}

void Autosave()
{
    // Being called is not enough to save: the game must be loaded, the page must allow it, and
    // timeBetweenSaves must have passed since the last save. That also limits the calls made every
    // ten seconds.
    if (loaded && IsPageAllowsToSave(activePage) && clocks::RealTime() - timeSinceLastSaveAll >= timeBetweenSaves)
        SaveAll();
}

void RunTenSecondDuties()
{
    SetDarkness();
    ReCalcWorldCO2();
    sendnotify_OverchargedStation();
    SendUnsentLogs();

    // The counter goes up first, so the twelfth round takes this branch and starts again from 0.
    if (++sixtySecondTimer >= DUTIES_PER_AUTOSAVE) {
        Autosave();
        sixtySecondTimer = 0;
        CheckTimeDespiteAutoTime();
    } else if (quitErrors > 0) {
        // A device that has once cut a save short does not save on pause, so it saves often instead.
        Autosave();
    }
    notifyScript::IncreaseElementVarByType(notifyScript::NOTIFY_QUEST_DAILY_045_PLAY_TIME, DUTY_SECONDS);
}

// ---- Upkeep ----

void RereadClockSettings()
{
    // Reading the request also clears it, so one request is served once.
    if (std::exchange(do_GetUtcOffsetHour, false)) {
        GetUtcOffsetHour();
        Update1224Hour();
    }
}

void WatchSavingAndLoading()
{
    // The flag is set back to true as it is read, so one failed save is logged once and not every
    // second.
    if (!std::exchange(lastSaveAllExecutedProperly, true))
        ToLog("[error] at 0xE3:A0:01");
    // Any value but FRAME_COMPLETE means that loading stopped on the way. The phase is reset here,
    // but debugSaveAllNoSave stays set.
    if (std::exchange(LoadAll_error_phase, FRAME_COMPLETE) != FRAME_COMPLETE) {
        // A game that was only half loaded must not overwrite its save.
        ToLog("[error] at 0xE3:A0:02");
        debugSaveAllNoSave = true;
    }
}

void CountCrankingSecond()
{
    using namespace notifyScript;
    if (move_manual <= 0)
        return;
    IncreaseElementVarByType(NOTIFY_QUEST_024_CRANK_120S, 1);
    IncreaseElementVarByType(NOTIFY_QUEST_032_CRANK_600S, 1);
    ++sv20ints[SV20INTS_MOVE_MANUAL_SECONDS];
    RunDown(buttonScript::blockAccessToManualGenerator);
}

void RunMusicTimer()
{
    if (!RunDown(varlist::backgroundTheme1Timer))
        return;
    if (rng::RangeFloat(0, 1) < MUSIC_CHANCE)
        Sound(varlist::soundBackgroundTheme1);
    // Wound up again whether or not the music played. Left at 0, the timer would never fire again,
    // because RunDown reports only the step down to 0.
    varlist::backgroundTheme1Timer = rng::Range(MUSIC_PAUSE, 2 * MUSIC_PAUSE);
}

void FinishFirstRun()
{
    ReCalcWorldCO2();
    UpdateTowerBatteriesWires(-1);
    // From here on GlobalTimer neither puts the curtain back nor calls this function again.
    GlobalTimer_firstframe = true;
    varlist::backgroundTheme1Timer = rng::Range(MUSIC_EARLIEST, MUSIC_PAUSE);

    // The last run gave up on a slot that would not load: show the player where they are now.
    if (PrefsCache::GetInt("exception") == 1) {
        // Cleared before the page opens, so the help page is forced on the player once and not at
        // every start.
        PrefsCache::SetInt("exception", 0);
        buttonScript::SetPage(PAGE_HELP);
        buttonScript::SelectHelpMemoryButton();
    }
    if (PrefsCache::GetInt(GetSavePath(svp_error)) == 1)
        PrefsCache::SetInt(GetSavePath(svp_error), 0);
}

// ---- The phases, under the numbers by which the error log knows them ----

void RunGridPhases()
{
    // Still runs under phase 0, which GlobalTimer set.
    FollowClock();

    GlobalTimer_error_phase = 1;
    OpenWaitingLevelPages();

    GlobalTimer_error_phase = 2;
    SimulateElapsedSeconds();
    CountDownNotice();
    CountDownPlayerText();

    GlobalTimer_error_phase = 3;
    // True only in the second in which the countdown ends, so SetAllStationOver runs once for each
    // countdown.
    if (RunDown(setAllStationOverTimer))
        SetAllStationOver();
    sendnotify_Send();
    if (RunDown(tenSecondTimer)) {
        // Wound up before the duties run, so an exception in one of them cannot leave the timer
        // stuck at 0.
        tenSecondTimer = DUTY_SECONDS;
        RunTenSecondDuties();
    }
}

void RunInterfacePhases()
{
    GlobalTimer_error_phase = 4;
    ReleaseLostPresses();

    GlobalTimer_error_phase = 7;
    ShowStripTexts();

    GlobalTimer_error_phase = 9;
    RebuildOpenDrawers();

    GlobalTimer_error_phase = 10;
    buttonScript::StartStatsBatchAtListEnd();

    GlobalTimer_error_phase = 11;
    RefreshOpenPage();
    buttonScript::TappingGameSecond();

    GlobalTimer_error_phase = 12;
    RereadClockSettings();
    RefreshMainScreen();

    GlobalTimer_error_phase = 13;
    mineScript::SuperOfferSecond();
    mineScript::BoosterSecond();
}

void RunUpkeepPhases()
{
    GlobalTimer_error_phase = 14;
    RunDown(mapScript::quiz_lastReward);
    CountDownPopPageCooldown();

    GlobalTimer_error_phase = 15;
    BlinkCommandCaret();
    WatchSavingAndLoading();
    buttonScript::StepScreenshotPreview();

    GlobalTimer_error_phase = 16;
    // However many changes set the flag since the last run, the volume is stored once.
    if (std::exchange(triggerVolume, false))
        PrefsCache::SetInt("volume", volume);
    managerCapacitorVar1 = false;
    notifyScript::UpdateNotifyBadge();

    GlobalTimer_error_phase = 17;
    CountCrankingSecond();
    notifyScript::CountDownSoundMutes();
    BlinkControllerDot();
    maintenanceScript::MaintenanceSecond();
    CountDownCapacitorManagerFlash();
    StepManagerCooldown();
    RunMusicTimer();
    lastSaveAllTime = ConvertNowTimeToDateTime();
}

} // namespace

void GlobalTimerHalfSecond()
{
    GlobalTimerHalfSecond_evenframe = !GlobalTimerHalfSecond_evenframe;
    mineScript::UpdateBarCounter();
    BlinkReportWarnings();
    BlinkBuildInfoHint();
}

void GlobalTimer()
{
    // The old value is true only if the last run never reached the line that clears it. The phase
    // is then still the one that failed, so it must be logged before it is reset below.
    if (std::exchange(GlobalTimer_fullframe, true))
        ToLog(fmt::format("[error] at (0xA2:GlobalTimer:{})", GlobalTimer_error_phase));
    GlobalTimer_error_phase = 0;
    // Until a first run has completed, each run puts the curtain back to its full length, which
    // keeps it from fading over an unfinished screen.
    if (!GlobalTimer_firstframe)
        background_fade = CURTAIN_TICKS;
    GlobalTimer_evenframe = !GlobalTimer_evenframe;

    UpdateLocalDateTime();
    if (SynchronizeTime()) {
        RunGridPhases();
        RunInterfacePhases();
        RunUpkeepPhases();
        // Comes after all the phases, so if one of them throws, the next run is again treated as
        // the first.
        if (!GlobalTimer_firstframe)
            FinishFirstRun();
        GlobalTimer_error_phase = FRAME_COMPLETE;
    }
    // Also reached when SynchronizeTime refused, so a skipped run is not logged as a broken one.
    GlobalTimer_fullframe = false;
}

} // namespace theGame
