/*
 * Lets the top panel follow the pointer and decides on release whether it ends up open or closed.
 * `BeginDrag` resets the measurements, `StepTopPanelDrag` adds up the movement each frame, and
 * `EndDrag` compares the sum with the thresholds. The panel then gets to its place by a slide,
 * which is requested through `triggermoveMainInfoPage`. `moveMainInfoPageState` is 1 while the
 * panel counts as open, and a drag alone does not change it.
 */
#include "ui/input/top_panel_drag.h"

#include "base/numeric.h"
#include "game/input/board_press.h"
#include "notify/hints.h"
#include "notify/tutorial/tutorial.h"
#include "pages/top_panel/main_info.h"
#include "pages/top_panel/main_info_objects.h"
#include "pages/top_panel/panel_slide.h"
#include "platform/input.h"
#include "ui/navigation/slides.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

#include <cmath>
#include <utility>

using namespace theGame;
using namespace varlist;

namespace buttonScript {
namespace {

// Distances in canvas units.
constexpr float TAP_TOLERANCE = 20;
constexpr float DECISIVE_MOVE = 200;
/// A player who pulls this far and then returns was only peeking, unless the panel stays well out.
constexpr float PEEK_MOVE = 600;
// Example for a closed panel: pulled 650 and let go at 300, it slides back, though 300 without the
// longer pull would open it.
constexpr float DECISIVE_MOVE_AFTER_PEEK = 400;

// Net movement since the drag began, signed; a pull and an equal return cancel out.
float upPanelMinimalMove = 0;
bool upPanelMinimalMoveMovedAtLeast600 = false;
float lastPointerY = 0;

void BeginDrag()
{
    if (upPanelIsDragging || waitsToDeClick)
        return;
    upPanelIsDragging = true;
    triggermoveMainInfoPage = SLIDE_IDLE; // a slide would pull against the pointer, and hide the dashboard at its end
    upPanelMinimalMove = 0;
    upPanelMinimalMoveMoved = false;
    upPanelMinimalMoveMovedAtLeast600 = false;
    lastPointerY = input::Canvas().y;
    upPanel_up.Show();
    BuildUpPanel();
}

void EndDrag()
{
    if (!upPanelIsDragging)
        return;
    // Takes in the movement since the last frame before the drag is judged. It must come before
    // the flag is lowered, as it does nothing without a drag.
    StepTopPanelDrag();
    upPanelIsDragging = false;

    const float moved = std::abs(upPanelMinimalMove);
    const bool wasTap = !upPanelMinimalMoveMoved;
    if (moveMainInfoPageState == 1) {
        if (wasTap || moved >= DECISIVE_MOVE)
            CloseTopPanelByPress(wasTap);
        else
            triggermoveMainInfoPage = SLIDE_IN;
    } else if (moved >= (upPanelMinimalMoveMovedAtLeast600 ? DECISIVE_MOVE_AFTER_PEEK : DECISIVE_MOVE)) {
        OpenTopPanel();
    } else {
        triggermoveMainInfoPage = SLIDE_OUT; // after a tap, the click that follows opens it
    }
}

} // namespace

void AddPointerDownListenerDrag(scene::Object handle)
{
    handle.On(scene::PointerEvent::PotentialDrag, BeginDrag);
    handle.On(scene::PointerEvent::Up, EndDrag);
}

void StepTopPanelDrag()
{
    if (!upPanelIsDragging)
        return;
    const float pointerY = input::Canvas().y;
    const float from = upPanel.AnchoredPosition().y;
    // The exchange yields the previous pointer position and stores the new one, so only the
    // difference moves the panel: from 100, a pointer going from 300 to 330 gives 130, within the
    // limits.
    const float to = base::Clamp(from + pointerY - std::exchange(lastPointerY, pointerY),
                                 PAGEMAININFO_POSY_ANCHOREDPOSITION_MIN, PAGEMAININFO_POSY_ANCHOREDPOSITION_MAX);
    upPanel.SetAnchoredY(to);

    // Measured after clamping, so pulling against a limit adds nothing.
    upPanelMinimalMove += from - to;
    // Both flags stay up until the next drag begins, so returning to the start does not turn a
    // drag into a tap.
    upPanelMinimalMoveMoved |= std::abs(upPanelMinimalMove) > TAP_TOLERANCE;
    upPanelMinimalMoveMovedAtLeast600 |= std::abs(upPanelMinimalMove) > PEEK_MOVE;
}

void OpenTopPanel()
{
    moveMainInfoPageState = 1;
    triggermoveMainInfoPage = SLIDE_IN;
    upPanel_up.Show();
    CheckTutorial(TUTORIAL_OPEN_TOP_PANEL);
}

void CloseTopPanel(bool withSound)
{
    notifyScript::upPanelupprodtowerparentBlink = false;
    notifyScript::upPanelupprodcontrollerBlink = false;
    moveMainInfoPageState = 0;
    triggermoveMainInfoPage = SLIDE_OUT;
    if (withSound)
        Sound(soundSelect2);
    CheckTutorial(TUTORIAL_CLOSE_TOP_PANEL);
}

void CloseTopPanelByPress(bool withSound)
{
    CloseTopPanel(withSound);
    triggerignoreframe = true;
    // Until this is cleared, `BeginDrag` refuses to start a new drag.
    waitsToDeClick = true;
}

} // namespace buttonScript
