/*
 * Moves the controller's remaining seconds between a running counter and a parked one, and keeps
 * the button colour, the end-time text and the refill button in step with them. Both counters are
 * globals shared with the rest of the game.
 */
#include "pages/top_panel/controller_switch.h"

#include "base/date.h"
#include "game/loop/frame_loop.h"
#include "grid/economy/controller.h"
#include "notify/tutorial/tutorial.h"
#include "pages/phrases.h"
#include "pages/top_panel/controller_objects.h"
#include "persistence/clock/game_clock.h"
#include "ui/messages/notice.h"
#include "ui/sound.h"

#include <utility>

using namespace theGame;
using namespace varlist;

namespace {

/// A third of a full controller.
constexpr int RUNNING_LOW_SECONDS = 28492;
constexpr int REFUSAL_SECONDS = 3;

} // namespace

void theGame::UpdateControllerTextRemainingTime()
{
    // Sums the present time and the seconds left, all in seconds. At 23:30:00 local with 7200 left
    // this is 84600 + 7200 = 91800.
    const int end =
        RealHour(HOUR) * base::SECONDS_PER_HOUR + MINUTE * base::SECONDS_PER_MINUTE + SECOND + globalController;
    // The remainder wraps past midnight: 91800 becomes 5400, which is 01:30. Whole days are
    // dropped.
    controllerCountdownText.SetText(pages::Duration(end % base::SECONDS_PER_DAY));
}

void buttonScript::PowerGridOff()
{
    // Until the game is loaded the press skips this refusal, and likewise the sound and the refill
    // button below.
    if (loaded && tutorial_status < tutorial_completed) {
        SendPlayerMessage(pages::Say(pages::TEXT_FINISH_TUTORIAL), REFUSAL_SECONDS, true);
        return;
    }
    // With both counters at zero there is nothing to park or to resume.
    if (globalController == 0 && globalControllerOff == 0) {
        Sound(soundError);
        return;
    }

    // The button wears the colour of what it offers next.
    if (globalControllerOff != 0) {
        globalController = std::exchange(globalControllerOff, 0);
        controllerOff.SetColor(colors::RED);
    } else {
        // The exchange moves the seconds and zeroes their source in one step, so none are counted
        // twice: 5000 running become 5000 parked and 0 running.
        globalControllerOff = std::exchange(globalController, 0);
        controllerOff.SetColor(colors::GREEN);
    }
    if (loaded) {
        Sound(soundBuy2);
        UpdateControllerMaxSecondStatus();
    }
}

void buttonScript::UpdateControllerMaxSecondStatus()
{
    // Parked seconds also hide the offer, since the running counter is then zero without the
    // controller being used up.
    controllerMaxSecond.SetActive(globalControllerLoad == 0 && globalControllerOff == 0 &&
                                  globalController < RUNNING_LOW_SECONDS);
}
