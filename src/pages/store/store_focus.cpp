/*
 * Leads the player to one row of the manager store by scrolling the list and framing the row.
 * FocusOnManagerElement only sets a goal; StepManagerScroll then moves towards it tick by tick
 * once the drawer has stopped sliding. FocusOnManagerElementImproved also opens or closes the
 * drawer and starts a block on buying, which StepManagerCooldown counts down.
 */
#include "pages/store/store_focus.h"

#include "base/numeric.h"
#include "game/input/board_press.h"
#include "pages/drawers/drawers.h"
#include "pages/store/store_objects.h"
#include "pages/store/store_state.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/slides.h"

#include <cmath>

using namespace theGame;
using namespace varlist;

namespace {

constexpr int BLOCK_SECONDS = 3;

// In the list's units.
constexpr float ROW_PITCH = 12;
constexpr float ROOM_ABOVE_ROW = 8;
constexpr float SCROLL_EASING = 0.08f;
// Easing covers a share of what is left and so only creeps up on the goal; this distance ends the
// scroll.
constexpr float SCROLL_ARRIVED = 0.25f;
/// A list that is this near its goal is nudged away first, so that the player sees it move.
constexpr float NUDGE_WITHIN = 2;
constexpr float NUDGE = 5;

int framedItem = 0;

float ScrollTarget(int item)
{
    const scene::Object list = upPanel_manager_Node;
    const float furthest = list.Size().y - list.Parent().Size().y;
    // Item 0 would give -8 and is held at 0, item 5 gives 52, and the last rows are held at the
    // end of the list.
    return base::Clamp(ROW_PITCH * static_cast<float>(item) - ROOM_ABOVE_ROW, 0, furthest);
}

void EnableBuyButtons(bool enabled)
{
    for (const scene::Object button : upPanel_manager_field_button)
        button.SetInteractable(enabled);
}

} // namespace

void theGame::StepManagerScroll()
{
    if (!triggerManagerScroller || buttonScript::triggermoveManager != buttonScript::SLIDE_IDLE)
        return;
    const float y = upPanel_manager_Node.AnchoredPosition().y;
    // At 100 units away one tick moves 8, the next 7.36, so the list slows as it arrives.
    if (std::abs(triggerManagerScrollerPos - y) > SCROLL_ARRIVED)
        upPanel_manager_Node.SetAnchoredY(y + (triggerManagerScrollerPos - y) * SCROLL_EASING);
    else
        triggerManagerScroller = false;
}

void theGame::StepManagerCooldown()
{
    // The buttons return only on the step from 1 to 0. Later calls find 0 and leave them alone.
    if (managerCooldown > 0 && --managerCooldown == 0)
        EnableBuyButtons(true);
}

namespace buttonScript {

void FocusOnManagerElement(int idx)
{
    const float target = ScrollTarget(idx);
    const float y = upPanel_manager_Node.AnchoredPosition().y;
    if (std::abs(target - y) < NUDGE_WITHIN)
        upPanel_manager_Node.SetAnchoredY(y + NUDGE);
    // Ends any scrolling left over from the player's swipe, which would work against the eased
    // scroll.
    upPanel_manager_Node.Parent().ScrollView().StopMovement();
    triggerManagerScroller = true;
    triggerManagerScrollerPos = target;

    framedItem = idx;
    upPanel_manager_field11outline.Show();
    upPanel_manager_field11outline.SetPosition(upPanel_manager_field_title.at(idx).Parent().Position());
}

void FocusOnManagerElementImproved(int idx)
{
    managerCooldown = BLOCK_SECONDS;
    EnableBuyButtons(false);

    // The last rows share one scroll position, so it is the frame that tells which item the store is open at.
    const bool alreadyThere = upPanel_manager_field11outline.Active() && framedItem == idx;
    if (moveManagerState == 0 || alreadyThere)
        ExpandManager();
    // The state is read again because ExpandManager may just have changed it; a store that was
    // closed by the call is not scrolled.
    if (moveManagerState == 1)
        FocusOnManagerElement(idx);
}

void LinkToManagerControllerMax()
{
    FocusOnManagerElementImproved(STORE_CONTROLLER);
}

void LinkToManagerManager()
{
    // Used from within the store, so it starts no block and the buy buttons stay usable.
    FocusOnManagerElement(STORE_MANAGER);
    DeClick();
}

} // namespace buttonScript
