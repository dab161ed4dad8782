/*
 * Saves and suspends the game when the application goes to the background, makes up the missed
 * time when it returns, and handles the exit button and the final save. HandleAppPause leads to
 * OnPause and OnUnPause, which share isPaused and the real time at which the pause began. Closing
 * the window and quitting by button both end in SaveForExit, and gameQuittin keeps it from running
 * twice. QuitGame quits or toggles the help page depending on whether trigger_offbutton is above
 * 0.
 */
#include "game/loop/pause_quit.h"

#include "base/text.h"
#include "game/input/board_press.h"
#include "game/input/hold_capture.h"
#include "game/loop/frame_loop.h"
#include "game/loop/quit_screen.h"
#include "grid/board.h"
#include "grid/catchup/catch_up.h"
#include "grid/cell_types.h"
#include "grid/power/power_flow.h"
#include "grid/timer/second_timer.h"
#include "minigames/settle.h"
#include "notify/maintenance/module_panel.h"
#include "pages/daylight.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/packed_date.h"
#include "persistence/clock/time_checks.h"
#include "persistence/failure.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/clocks.h"
#include "ui/messages/critical_window.h"
#include "ui/navigation/pages.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace theGame {
namespace {

/// The one-second timer makes up for a shorter pause by itself.
constexpr double CATCH_UP_PAUSE_SECONDS = 2;
constexpr double REPORT_PAUSE_SECONDS = 300;
constexpr int CLOCK_JUMP_TOLERANCE_SECONDS = 6;

constexpr int EXIT_ARMED_STEPS = 20;
constexpr float EXIT_SHRINK_PER_STEP = 0.01f;
constexpr Color EXIT_DISARMED_COLOR{0.066f, 0.358f, 0.055f, 1};

/// The real time at which the pause began.
double isPaused_sec = 0;
/// A report was waiting already, and must survive a short pause.
bool isPaused_ignore_show_report = false;

/// Before a save that may be the last: energy already drained by a held finger must be paid for.
void SettleGestures()
{
    DeClick();
    FinishManagerCapture();
}

void RestartCrankedGenerators()
{
    for (const auto [x, y] : ALL_PLACES) {
        if (Cell(x, y).c_type == CELL_TYPE_MANUAL && Cell(x, y).c_systemmark > 1)
            RestartCellPower(x, y);
    }
}

void OnPause()
{
    if (holdUpdate || isPaused)
        return;
    SettleGestures();
    // Once saves have been counted as interrupted, a pause does not save; CatchUpPause then moves
    // the stored date forward instead.
    if (quitErrors == 0)
        SaveAll();
    // A sleeping machine gives no notice beforehand, so the pause counts from the last frame.
    isPaused_sec = lastFrameRealTime;
    isPaused = true;
    isPaused_ignore_show_report = show_report_page;
    RestartCrankedGenerators();
}

void ReportClockJump(double pause, double clockAdvance)
{
    // A pause of 10 s accepts a clock advance of 0 to 16 s; an advance of -1 s or 17 s is logged
    // and notified.
    if (clockAdvance >= 0 && clockAdvance <= pause + CLOCK_JUMP_TOLERANCE_SECONDS)
        return;
    ToLog(fmt::format("[error] at 0xE1:'{}':'{}'", base::Fixed(pause, 2), base::Fixed(clockAdvance, 2)));
    notify_SendChangeTimeNotify();
}

void CatchUpPause()
{
    // As in LoadGame, these must match the clock that the catch-up runs to, or the timer would
    // close the same hour again.
    currentHour = HOUR;
    currentMinute = MINUTE;
    if (!IsPageAllowsToSave(activePage))
        buttonScript::SetPage(PAGE_MAIN);
    // The pause did not save, but everything up to its last tick has been played.
    if (quitErrors > 0 && lastSaveAllTime)
        PrefsCache::SetInt(GetSavePath(svp_lastdate), ConvertDateToPacked(*lastSaveAllTime));

    // Zeroed first, so that a catch-up which leaves the count untouched does not move the timer's
    // start by an old value.
    improvedcalculate_sec_away = 0;
    ImprovedCALCULATE();
    GlobalTimer_lasttimeStart -= improvedcalculate_sec_away;

    SetDarkness();
    maintenanceScript::UpdateModulesColors(/*ignoreCondition=*/true);
}

void OnUnPause()
{
    if (holdUpdate || !isPaused)
        return;
    // Taken before the clock is refreshed; its distance to the reading after synchronization is
    // the advance that ReportClockJump compares with the real pause.
    const base::DateTime before = ConvertNowTimeToDateTime();
    UpdateLocalDateTime();
    do_GetUtcOffsetHour = true;
    // On failure isPaused stays true and isPaused_sec keeps its value, so a later resume notice
    // still measures the whole pause.
    if (!SynchronizeTime())
        return;

    const double pause = clocks::RealTime() - isPaused_sec;
    if (pause >= CATCH_UP_PAUSE_SECONDS) {
        ReportClockJump(pause, static_cast<double>(ConvertNowTimeToDateTime().ToSeconds() - before.ToSeconds()));
        CatchUpPause();
    }
    // A report that turned up during a pause of less than 300 s is dropped, while one that was
    // waiting when the pause began is kept.
    if (!isPaused_ignore_show_report && show_report_page && pause < REPORT_PAUSE_SECONDS) {
        show_report_page = false;
        varlist::upPanel_button_report.Hide();
    }
    isPaused = false;
    RestartCrankedGenerators();
}

void SaveForExit()
{
    minigames::SettleBeforeExit();
    SettleGestures();
    // The mark and gameQuittin are set before the save, so a second request to quit finds the
    // first one under way. Clearing backupSize keeps the quit screen from taking an earlier
    // backup's size for this one's.
    PrefsCache::SetInt("quit", 1);
    gameQuittin = true;
    backupSize = 0;
    if (loaded)
        SaveAll();
}

void ShowExitButton(bool armed)
{
    varlist::button_off.SetColor(armed ? colors::WHITE : EXIT_DISARMED_COLOR);
    varlist::button_off_image.SetActive(armed);
    varlist::button_off_text.SetActive(!armed);
}

void ScaleExitButton()
{
    // With 20 steps left the scale is 1.2, with 10 it is 1.1, and at 0 the button is back to its
    // normal size.
    varlist::button_off.SetScale(1 + EXIT_SHRINK_PER_STEP * static_cast<float>(trigger_offbutton));
}

} // namespace

void HandleAppPause(bool pauseStatus)
{
    if (!loaded || varlist::globalFailure)
        return;
    if (pauseStatus)
        OnPause();
    else
        OnUnPause();
}

void HandleAppQuit()
{
    if (loaded && !varlist::globalFailure && !gameQuittin)
        SaveForExit();
}

void KeyEscape()
{
    if (trigger_offbutton != 0) {
        QuitGame();
        return;
    }
    // Twenty steps, one every tenth tick of 0.02 s, leave about four seconds for the second press
    // that quits.
    trigger_offbutton = EXIT_ARMED_STEPS;
    ShowExitButton(true);
    ScaleExitButton();
    Sound(varlist::soundBuy1);
}

void StepExitButton()
{
    if (trigger_offbutton == 0)
        return;
    --trigger_offbutton;
    ScaleExitButton();
    if (trigger_offbutton == 0)
        ShowExitButton(false);
}

void QuitGame()
{
    triggerignoreframe = true;
    if (gameQuittin)
        return;
    if (trigger_offbutton != 0) {
        // It would stand above the quit screen, and its answer would come after the last save.
        if (IsEscapableQueryShown())
            ErrorWindowEsc();
        SaveForExit();
        BeginQuitScreen();
        return;
    }
    buttonScript::SetPage(activePage == PAGE_HELP ? PAGE_MAIN : PAGE_HELP);
    DeClick();
}

} // namespace theGame

void varlist::CrashGame(const std::string& text, bool blockquit)
{
    // A value other than 0 counts as armed, so QuitGame saves and quits instead of toggling the
    // help page. If a quit is already under way it returns early, and just the message and the
    // blocking flag change.
    theGame::trigger_offbutton = 2;
    theGame::gameQuittinBlockQuit = blockquit;
    theGame::gameQuittinString = text;
    theGame::QuitGame();
}
