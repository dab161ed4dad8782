/*
 * Raises and lowers the hold flags, with clean-up where a hold begins or ends.
 */
#include "ui/input/holds.h"

#include "game/input/board_press.h"
#include "game/input/slide_mode.h"
#include "pages/store/store_focus.h"

using namespace theGame;

void triggerManagerScroll::SetManagerScrollHoldstatic(bool hold)
{
    if (hold && clicked)
        DeClick();
    managerScroll = hold;
    // Cleared on press and release alike, whereas only a press drops a pending board press.
    triggerManagerScroller = false;
}

void triggerManagerScroll::SetPageMapScrollHold(bool hold)
{
    pageMapScroll = hold;
}

void triggerPanel::SetPanelHold(bool hold)
{
    panelHold = hold;
    // Forgets the slide position, so the next hold does not continue from this one.
    if (!hold)
        slided_pos.reset();
}

void triggerManager::SetManagerCapacitorHold(bool hold)
{
    managerCapacitorHold = hold;
}

void triggerManager::SetManagerBatteryHold(bool hold)
{
    managerBatteryHold = hold;
}
