/*
 * Turns displayed frames into game ticks of fixed length. RunGameFrame first asks StandStill,
 * which takes the frame while the quit screen, start-up, a failure or a pause has hold of it.
 * Otherwise input is handled once and the accumulated frame time is spent in ticks.
 * Update_error_phase and Update_fullframe outlive the frame, so the next running frame can log
 * where an earlier one was left by an exception.
 */
#include "game/loop/frame_loop.h"

#include "game/input/board_press.h"
#include "game/loop/pause_quit.h"
#include "game/loop/quit_screen.h"
#include "game/loop/startup.h"
#include "game/loop/tick.h"
#include "pages/top_panel/panel_slide.h"
#include "persistence/failure.h"
#include "persistence/log/error_log.h"
#include "platform/clocks.h"
#include "platform/input.h"
#include "ui/input/controller_hold.h"
#include "ui/input/holds.h"
#include "ui/input/top_panel_drag.h"
#include "ui/navigation/back_key.h"

#include <fmt/core.h>

namespace theGame {
namespace {

constexpr int PHASE_CLOSE_TOP_PANEL = 0;
constexpr int PHASE_BOARD_INPUT = 1;
constexpr int PHASE_RELEASE = 2;
constexpr int PHASE_FRAME_TIME = 3;

bool startAfterStart = false;
/// Set while a frame runs, and so still set after one that threw.
bool Update_fullframe = false;
/// Frame time that no tick has used yet.
float lasttime = 0;

/// Deals with every state in which the game does not run. False when it does.
bool StandStill()
{
    if (holdUpdate) {
        StepQuitScreen();
        return true;
    }
    // The flag is set before the call, so this path enters start-up once, even if it throws or has
    // to wait.
    if (!startAfterStart) {
        startAfterStart = true;
        StartAfterStart(true);
        return true;
    }
    if (varlist::globalFailure)
        return true;
    // Reached when start-up returned without a hold, a recorded failure or a loaded game.
    if (!loaded) {
        varlist::Failure("LOADING ABORTED DUE TO AN EXCEPTION(2)");
        ShowNewGameButton();
        return true;
    }
    return isPaused;
}

void CloseTopPanelOnPress()
{
    const bool holding =
        triggerController::controllerHold || triggerManager::managerCapacitorHold || triggerManager::managerBatteryHold;
    if (input::Down() && !holding && buttonScript::moveMainInfoPageState == 1 && !buttonScript::upPanelIsDragging)
        buttonScript::CloseTopPanelByPress(true);
}

void HandleInput()
{
    Update_error_phase = PHASE_CLOSE_TOP_PANEL;
    CloseTopPanelOnPress();
    Update_error_phase = PHASE_BOARD_INPUT;
    HandleBoardInput();
    Update_error_phase = PHASE_RELEASE;
    HandleRelease();
    buttonScript::StepTopPanelDrag();
}

bool HasStopped()
{
    return holdUpdate || varlist::globalFailure;
}

void RunDueTicks()
{
    Update_error_phase = PHASE_FRAME_TIME;
    lasttime += clocks::FrameTime();
    // With ticks of 0.02 s, 0.005 s left over plus a frame of 0.05 s runs two ticks and keeps
    // about 0.015 s. HasStopped is asked before each tick, since a tick may itself fail or begin
    // the quit screen.
    while (lasttime >= GLOBAL_TIME_SPAN && !HasStopped()) {
        lasttime -= GLOBAL_TIME_SPAN;
        RunGameTick();
    }
}

} // namespace

void RunGameFrame()
{
    lastFrameRealTime = clocks::RealTime();
    if (StandStill())
        return;
    if (Update_fullframe)
        ToLog(fmt::format("[error] at (0xA2:Update:{})", Update_error_phase));
    Update_fullframe = true;

    HandleInput();
    RunDueTicks();
    NoteNextTenthTick(lasttime);

    Update_error_phase = FRAME_COMPLETE;
    if (input::Back() && !HasStopped())
        OnKeyEscape();
    Update_fullframe = false;
}

} // namespace theGame
