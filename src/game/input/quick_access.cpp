/*
 * Runs three long presses, remove, move and connect, through one shared step that a table entry
 * supplies with counter, icon, colour and action. A counter that reaches 20 shows the bar if quick
 * access is on, and at 40 the action runs once. With quick access off or still to be asked about,
 * the gesture ends at 20 instead.
 */
#include "game/input/quick_access.h"

#include "game/edit/build_selection.h"
#include "game/edit/confirm_delete.h"
#include "game/input/board_drags.h"
#include "game/input/board_press.h"
#include "game/input/hold_gestures.h"
#include "game/input/slide_mode.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "help/page/settings.h"
#include "notify/tutorial/tutorial.h"
#include "ui/lang/tables.h"
#include "ui/main_screen.h"
#include "ui/messages/critical_window.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <array>

namespace theGame {
namespace {

constexpr int QUICK_ACCESS_DONE = 40;
/// The bar is full a little before the gesture acts.
constexpr int BAR_TICKS = 15;

void FastRemove()
{
    const Place place = ClickedPlace();
    ShowConfirmDelete(place);
    if (Cell(place).c_type == CELL_TYPE_WIRE)
        BeginReroute(place);
}

void FastMove()
{
    BeginFastMove(ClickedPlace());
}

void FastConnect()
{
    buttonScript::SelectBuyCell(CELL_TYPE_WIRE, false);
    buttonScript::SetSlideMode();
    // StepSlide reads this at the lift of the finger to leave the wire tool again.
    fast_connect_wire_mode = true;
}

struct Gesture {
    int* counter;
    const char* icon;
    Color fill;
    void (*act)();
};

constexpr Gesture FAST_REMOVE{&fast_remove_wire, "delete", colors::RED, FastRemove};
constexpr Gesture FAST_MOVE{&fast_move_cell, "move", colors::YELLOW, FastMove};
constexpr Gesture FAST_CONNECT{&fast_connect_wire, "tower", colors::GREEN, FastConnect};
constexpr std::array GESTURES{&FAST_REMOVE, &FAST_MOVE, &FAST_CONNECT};

void ShowOrAsk(const Gesture& gesture)
{
    if (quickaccess == QUICKACCESS_ON) {
        ShowHoldProgress(varlist::GetSprite(gesture.icon));
        varlist::progressBar.Child(0).SetColor(gesture.fill);
        return;
    }
    *gesture.counter = HOLD_DONE;
    if (quickaccess == QUICKACCESS_ASK && tutorial_status >= tutorial_completed) {
        ShowYesNoWindow(QUERY_PERMIT_DELETE, varlist::G_LANG[varlist::G_LANG_PERMIT_QUICK_ACCESS]);
        DeClick();
        Sound(varlist::soundSelect1);
    }
}

void Step(const Gesture& gesture)
{
    int& counter = *gesture.counter;
    if (counter <= 0 || ++counter < HOLD_SHOWN)
        return;
    if (counter == HOLD_SHOWN) {
        ShowOrAsk(gesture);
        return;
    }
    // Adding to a selection goes three times as fast, or its button would be gone before the second wire is in.
    if (gesture.counter == &fast_remove_wire && IsConfirmDeletePending())
        counter += 2;
    SetHoldProgress(counter - HOLD_SHOWN, BAR_TICKS);
    // At the faster pace the count goes 23, 26 and on to 41, seven ticks instead of twenty, and
    // skips 40; hence the test is not for equality.
    if (counter >= QUICK_ACCESS_DONE) {
        // Marked done before the action runs, so that whatever the action does to the counters has
        // the last word.
        counter = HOLD_DONE;
        SetProgressBarActiveFalse();
        gesture.act();
    }
}

} // namespace

void StepQuickAccess()
{
    Step(FAST_REMOVE);
    Step(FAST_MOVE);
}

void StepFastConnect()
{
    Step(FAST_CONNECT);
}

void StopQuickAccess()
{
    for (const Gesture* gesture : GESTURES) {
        // An idle or finished gesture is left as it is, and with none of the three running, a bar
        // shown by another gesture stays up.
        if (*gesture->counter > 0) {
            *gesture->counter = HOLD_DONE;
            SetProgressBarActiveFalse();
        }
    }
}

} // namespace theGame
