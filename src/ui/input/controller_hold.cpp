/*
 * Starts and ends a hold of the controller's load control and shows it by colour. A hold begins
 * with a gain of zero; its end passes the total to the quests. `RememberControllerColours` has to
 * run before the first hold, or there is no resting colour to darken or go back to.
 */
#include "ui/input/controller_hold.h"

#include "game/input/board_press.h"
#include "grid/economy/controller.h"
#include "help/page/help_topics.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "pages/top_panel/controller_switch.h"
#include "ui/navigation/pages.h"

using namespace theGame;

namespace triggerController {
namespace {

Color controllerImageDefaultColor;

Color HeldColor()
{
    constexpr float DARKENING = 0.08f;
    const Color& rest = controllerImageDefaultColor;
    return {rest.r - DARKENING, rest.g - DARKENING, rest.b - DARKENING, 1};
}

} // namespace

void RememberControllerColours()
{
    controllerImageDefaultColor = controllerImage.GetColor();
}

void SetControllerHold(bool hold)
{
    controllerHold = hold;
    controllerImage.SetColor(hold ? HeldColor() : controllerImageDefaultColor);
    if (hold) {
        // Cleared at the start rather than the end, so the total outlives the release and can be
        // counted below.
        totalControllerGain = 0;
        return;
    }
    ControllerCountDown(false);
    notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_020_HOLD_CONTROLLER);
    notifyScript::IncreaseElementVarByType(notifyScript::NOTIFY_QUEST_021_CONTROLLER_SECONDS, totalControllerGain);
    buttonScript::UpdateControllerMaxSecondStatus();
}

void ShowControllerHelp()
{
    DeClick();
    buttonScript::SetPage(activePage == PAGE_HELP ? PAGE_MAIN : PAGE_HELP);
    // Checked again because `SetPage` may just have left the help page.
    if (activePage == PAGE_HELP)
        buttonScript::ShowHelpTopic(buttonScript::HELP_TOPIC_CONTROLLER);
}

} // namespace triggerController
