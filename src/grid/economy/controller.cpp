/*
 * Drains the controller's run time and fills its load bar as seconds pass, then shows both as
 * whole percentages and a text.
 */
#include "grid/economy/controller.h"

#include "base/percent.h"
#include "grid/constants.h"
#include "pages/phrases.h"
#include "pages/top_panel/controller_objects.h"
#include "ui/input/controller_hold.h"

#include <algorithm>

namespace theGame {

int RunController(int seconds)
{
    // With 10 seconds left and 60 to pass, it ran for 10. `seconds` must not be negative, or the
    // clamp's bounds cross.
    const int ran = std::clamp(globalController, 0, seconds);
    globalController -= ran;
    // Widened because a long absence times 10 can overflow an int. An empty bar fills in 1440
    // seconds.
    const std::int64_t load = globalControllerLoad + std::int64_t{seconds} * GLOBAL_CONTROLLER_LOAD_MULTIPLIER;
    globalControllerLoad = static_cast<int>(std::min<std::int64_t>(load, GLOBAL_CONTROLLER_LOAD_MAX));
    return ran;
}

void ControllerCountDown(bool update)
{
    if (update)
        RunController(1);

    varlist::controllerLoad.SetValue(base::WholePercent(globalControllerLoad, GLOBAL_CONTROLLER_LOAD_MAX));
    varlist::controllerCountdown.SetValue(base::WholePercent(globalController, GLOBAL_CONTROLLER_MAX));
    // While the player winds it up, the text shows when it will run out instead.
    if (!update || !triggerController::controllerHold)
        varlist::controllerCountdownText.SetText(globalControllerOff != 0 ? "--:--:--"
                                                                          : pages::Duration(globalController));
}

} // namespace theGame
