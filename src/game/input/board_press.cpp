#include "game/input/board_press.h"

#include "game/edit/board_tap.h"
#include "game/effects/blinks.h"
#include "game/input/board_drags.h"
#include "game/input/camera.h"
#include "game/input/hold_capture.h"
#include "game/input/hold_gestures.h"
#include "game/input/hold_refuel.h"
#include "game/input/quick_access.h"
#include "game/input/slide_mode.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "pages/drawers/drawers.h"
#include "pages/store/store_state.h"
#include "platform/input.h"
#include "platform/scene/widgets.h"
#include "ui/input/controller_hold.h"
#include "ui/input/holds.h"
#include "ui/input/top_panel_drag.h"
#include "ui/main_screen.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <utility>

namespace theGame {
namespace {

/// The sprite that the press found on its place; a tap may put another one there.
scene::Object pressedSprite;

/// A pressed building shrinks a little and comes to the front.
void ShowPressed(Place place, bool pressed)
{
    const int type = Cell(place).c_type;
    const scene::Object sprite = Cell_go(place);
    if (type < CELL_TYPE_WIND || IsCellTypeGroup(type, NO_CLICKABLE) || !sprite)
        return;

    if (IsCellTypeGroup(type, CELL_TYPE_MINI))
        sprite.SetScale(pressed ? CELL_SCALE_MINI_EXTENDED : CELL_SCALE_MINI);
    else
        sprite.SetScale(pressed ? CELL_SCALE_EXTENDED : CELL_SCALE);
    if (type == CELL_TYPE_GENERATOR && !pressed)
        sprite.SetY(static_cast<float>(place.y)); // it may have been caught in mid-hop

    const int restingLayer = IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP) ? LAYER_CAPACITOR : LAYER_NORMAL;
    if (type != CELL_TYPE_LOCK)
        sprite.Sprite().order = pressed ? LAYER_NORMAL_EXTENDED : restingLayer;
}

void BeginPress()
{
    if (clicked)
        DeClick(); // the last press never saw its release
    const Place pointed = GetXYFromMousePosition();
    const Place place = IsOnBoard(pointed.x, pointed.y) ? pointed : Place{};
    clicked = true;
    clicked_pos_x = place.x;
    clicked_pos_y = place.y;
    pressedSprite = Cell_go(place);
    ShowPressed(place, true);
    ArmHoldGesture(place);
}

/// While the player collects from storage at speed, a tap that misses must not open a page.
bool MissesFastCapture(Place place)
{
    return managerStore_8 == FAST_CAPTURE_ON && buttonScript::moveManagerCapacitorState == 1 &&
           Cell(place).c_type != CELL_TYPE_FOREST && !IsWorthCapturing(place);
}

/// The taps that the main page answers without asking the tap handler. False for all others.
bool InterceptMainPageTap(Place place)
{
    if (MissesFastCapture(place)) {
        Sound(varlist::soundDong);
        FlashCapacitorManager();
        return true;
    }
    const CellRecord& cell = Cell(place);
    if (cell.c_type != CELL_TYPE_MANUAL)
        return false;
    if (cell.c_wire > 0 && buttonScript::blockAccessToManualGenerator > 0) {
        Sound(varlist::soundError);
        ShowHoldNode();
        return true;
    }
    if (cell.c_var == MANUAL_TOP_LEVEL) {
        WindUpAtOnce(place);
        return true;
    }
    return false;
}

void EndPress()
{
    const Place place = ClickedPlace();
    if (IsPressStillATap() && !(activePage == PAGE_MAIN && InterceptMainPageTap(place)))
        OnClickCell(place.x, place.y);
    DeClick();
}

void HandlePressAndRelease()
{
    if (std::exchange(triggerignoreframe, false) || buttonScript::pageBuild_slidemode || IsDraggingOnBoard())
        return;
    const bool onControl = triggerController::controllerHold || triggerPanel::panelHold || buttonScript::PointerDown;
    if (input::Down() && !onControl && !IsPinching())
        BeginPress();
    else if (input::Up() && clicked)
        EndPress();
}

} // namespace

void HandleBoardInput()
{
    if (!IsBoardPage(activePage) || triggerManagerScroll::managerScroll)
        return;
    StepStartupZoom();
    StepWheelZoom();
    if (IsDraggingOnBoard())
        StepBoardDrag();
    else if (!buttonScript::pageBuild_slidemode)
        StepCamera();
    else if (StepSlide())
        return;
    HandlePressAndRelease();
}

void HandleRelease()
{
    if (!input::Up())
        return;
    ReleaseCamera();
    waitsToDeClick = false;
    triggerPanel::panelHold = false;
    if (triggerManagerScroll::managerScroll)
        triggerManagerScroll::SetManagerScrollHoldstatic(false);
    // A page that opened under the finger has kept the release from the board.
    if (clicked || IsDraggingOnBoard())
        DeClick();
}

void CancelPressByPan()
{
    if (!clicked)
        return;
    if (IsHoldUnderWay())
        StopQuickAccess();
    else
        DeClick();
}

void DeClick()
{
    if (clicked && Cell_go(ClickedPlace()) == pressedSprite)
        ShowPressed(ClickedPlace(), false);
    // Selling can open a window, which ends the press again: by then there must be nothing left to sell.
    clicked = false;
    ResetHoldCounters();
    SettleCapture();
    SettleRefuel();

    SetProgressBarActiveFalse();
    varlist::subText.Hide();
    buttonScript::PointerDown = false;
    waitsToDeClick = false;
    triggerManagerScroll::managerScroll = false;
    EndBoardDrag();
}

void ShowHoldNode()
{
    varlist::holdNode.Hide();
    varlist::holdNode.Show();
}

} // namespace theGame
