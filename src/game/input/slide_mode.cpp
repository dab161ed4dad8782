/*
 * Lets a held finger tap the places it passes. StepSlide taps while the finger is down and, when
 * it lifts, tries to buy the drawn wire, then either opens the tool for the next wire or returns
 * to click mode. The shared slided_pos keeps a place from being tapped again while the finger
 * rests on it, and while it is empty a release is ignored.
 */
#include "game/input/slide_mode.h"

#include "game/edit/board_tap.h"
#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "game/edit/edit_page_objects.h"
#include "game/input/board_press.h"
#include "game/input/camera.h"
#include "grid/cell_types.h"
#include "grid/colors.h"
#include "notify/quests/quests.h"
#include "notify/tutorial/tutorial.h"
#include "platform/input.h"
#include "ui/input/holds.h"
#include "ui/navigation/pages.h"

#include <utility>

namespace theGame {
namespace {

constexpr int SLID_WIRES_BEFORE_QUEST_CHECK = 3;

void ShowSlideMode(bool on)
{
    buttonScript::pageBuild_slidemode = on;
    for (const scene::Object button : {varlist::pageBuild_button_slidemode, varlist::pageDelete_button_slidemode})
        button.SetColor(on ? color_slidemode_on : color_slidemode_off);
}

void TapPlaceUnderFinger()
{
    const Place place = GetXYFromMousePosition();
    // The place is recorded even while the panel is held, so letting go of the panel does not tap
    // the place already under the finger.
    if (std::exchange(slided_pos, place) != place && !triggerPanel::panelHold)
        OnClickCell(place.x, place.y);
}

/// Buys the wire that the finger drew, if it is complete. True when it was bought.
bool BuyDrawnWire()
{
    if (activePage != PAGE_BUILD || buycelltype_id != CELL_TYPE_WIRE || !varlist::pageBuild_finishbuybutton.Active())
        return false;
    buttonScript::FinishBuyCell();
    return !buttonScript::FinishBuyCell_denied;
}

void OfferNextWire()
{
    if (++notifyScript::count_of_slidemodefastconnects > SLID_WIRES_BEFORE_QUEST_CHECK)
        notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_005_SLIDE_WIRES);
    buttonScript::SelectBuyCell(CELL_TYPE_WIRE, false);
    buttonScript::SetSlideMode();
}

} // namespace

bool StepSlide()
{
    if (input::Held())
        TapPlaceUnderFinger();
    if (!input::Up() || !slided_pos)
        return false;

    const bool openedByHold = std::exchange(fast_connect_wire_mode, false);
    // The purchase stands first in the test because it must be tried in all cases; further back,
    // && could skip it.
    if (BuyDrawnWire() && tutorial_status >= tutorial_part1_completed && !openedByHold) {
        OfferNextWire();
        return true;
    }
    buttonScript::SetClickMode();
    if (openedByHold && activePage == PAGE_BUILD)
        buttonScript::SetPage(PAGE_MAIN);
    return false;
}

} // namespace theGame

namespace buttonScript {

void SetSlideMode()
{
    theGame::ShowSlideMode(true);
    theGame::touchForce = {};
    theGame::DeClick();
}

void SetClickMode()
{
    theGame::ShowSlideMode(false);
    // With no place recorded, the next slide taps its first place even if it is the one tapped
    // last.
    theGame::slided_pos.reset();
}

void ToggleSlideMode()
{
    if (pageBuild_slidemode)
        SetClickMode();
    else
        SetSlideMode();
}

} // namespace buttonScript
