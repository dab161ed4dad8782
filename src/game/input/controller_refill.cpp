/*
 * Pours the controller's reserve into its run time while the reserve bar is held. On each tick the
 * step moves one amount between the two shared counters, adds it to the running gain, then redraws
 * both displays and, on sound ticks, plays the loading sound.
 */
#include "game/input/controller_refill.h"

#include "base/percent.h"
#include "game/input/hold_gestures.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "pages/top_panel/controller_objects.h"
#include "pages/top_panel/controller_switch.h"
#include "ui/input/controller_hold.h"
#include "ui/sound.h"

#include <algorithm>

namespace theGame {
namespace {

constexpr int SECONDS_PER_TICK = 280;
/// What the reserve gains by itself during a hold only moves the bar, and leaves the text alone.
constexpr int TRICKLE = 10;
constexpr float RESERVE_BAR_SCALE = 0.5f;

} // namespace

void StepControllerRefill(int tick)
{
    if (!triggerController::controllerHold || globalControllerOff != 0)
        return;
    // The smallest limit wins, so neither counter leaves its range: with room for 500 and 100 left
    // in the reserve, 100 moves instead of 280. Zero means full or out of reserve.
    const int gain = std::min({GLOBAL_CONTROLLER_MAX - globalController, SECONDS_PER_TICK, globalControllerLoad});
    if (gain <= 0) {
        if (globalController > 0)
            UpdateControllerTextRemainingTime();
        return;
    }
    globalController += gain;
    globalControllerLoad -= gain;
    triggerController::totalControllerGain += gain;

    if (gain > TRICKLE)
        ControllerCountDown(false);
    else
        varlist::controllerCountdown.SetValue(base::WholePercent(globalController, GLOBAL_CONTROLLER_MAX));
    ShowControllerReserve();
    if (tick % HOLD_SOUND_TICKS == 0)
        Sound(varlist::soundLoad);
}

void ShowControllerReserve()
{
    varlist::controllerLoad.SetScale(RESERVE_BAR_SCALE);
    varlist::controllerLoad.SetValue(base::WholePercent(globalControllerLoad, GLOBAL_CONTROLLER_LOAD_MAX));
}

} // namespace theGame
