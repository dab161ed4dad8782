/*
 * Binds the top panel's strip and button row and connects them to the drawers they open. Binding
 * fills the global handles and notes the cash text's colour; wiring uses them later. Most controls
 * get a click handler and a press listener together, while the strip also takes drags and the off
 * button reacts on release.
 */
#include "ui/objects/top_panel_frame_objects.h"

#include "pages/drawers/drawers.h"
#include "pages/top_panel/panel_slide.h"
#include "ui/effects/backdrop.h"
#include "ui/effects/indicators.h"
#include "ui/input/control_handlers.h"
#include "ui/input/top_panel_drag.h"
#include "ui/input/wiring.h"
#include "ui/objects/binder.h"
#include "ui/report_controls.h"

using namespace buttonScript;

namespace varlist {
namespace {

// Expects a binder whose base is the strip itself, so textCash is found at
// /Canvas/upPanel/partDown/textCash.
void BindStrip(const ui::Binder& at)
{
    upPanel_down = at();
    textCash = at("textCash");
    // Read before the game can recolour the cash text, so that the scene's colour can be restored.
    textCashDefaultColor = textCash.GetColor();
    textCashAdd = at("textCashAdd");
    textProd = at("textProd");
    textProdReq = at("textProdReq");
    char_slash0 = at("char_slash0");
    char_slash1 = at("char_slash1");
    textDay = at("textDay");
    textCoins = at("textCoins");
    button_off = at("button_off");
    button_off_image = at.Off("button_off/Image");
    button_off_text = at("button_off/Text");
    button_offOutline = at("button_offOutline");
    upPanelOutlineScript::Attach(button_offOutline);
}

// Pairs the click handler with the press listener, so that a control wired through here cannot get
// one without the other.
void WireControl(scene::Object control, void (*onClick)())
{
    ui::OnClick(control, onClick);
    AddPointerDownListener(control);
}

} // namespace

void BindTopPanelFrame()
{
    const ui::Binder at("/Canvas/upPanel");
    upPanel = at();
    BindStrip(at.Below("partDown"));
    upPanel_button_manager = at("button_manager");
    upPanel_button_notify = at("button_notify");
    upPanel_button_games = at("button_games");
    upPanel_button_advcapacit = at("button_advcapacit");
    // Starts hidden, but is still wired below with the other buttons, so it works as soon as it is
    // shown.
    upPanel_button_report = at.Off("button_report");
    upPanel_button_rew = at("button_rew");
    upPanel_buttonHightlight = at.Off("buttonHightlight");
    upPanel_dummybutton_ControllerLoad = at("dummybutton_ControllerLoad");
    upPanel_dummybutton_ControllerMax = at("dummybutton_ControllerMax");
    subTextLesser = at("subTextLesser");
    ui::AttachBackdrop(subTextLesser);
}

void WireTopPanelFrame()
{
    WireControl(upPanel_down, ExpandMainInfo);
    // The strip is the panel's handle as well as a button, so it needs the drag listener on top of
    // its click handler.
    AddPointerDownListenerDrag(upPanel_down);
    WireControl(textCoins, ExpandManager);
    // This button has no global handle, so it is looked up below the strip here. It opens the same
    // drawer as the coin text and the manager button.
    WireControl(upPanel_down.Find("button_coins"), ExpandManager);
    WireControl(upPanel_button_manager, ExpandManager);
    WireControl(upPanel_button_notify, ExpandNotify);
    WireControl(upPanel_button_games, ExpandGames);
    WireControl(upPanel_button_advcapacit, ExpandManagerCapacitor);
    WireControl(upPanel_button_report, ShowReport);
    WireControl(upPanel_button_rew, ExpandREW);

    // On release, because a press while the panel is open slides the button away from under the pointer.
    AddPointerDownListener(button_off);
    // WireControl does not fit here, because it would attach a click handler.
    ui::OnRelease(button_off, triggerUp::UpPanelClickButtonOff);
}

} // namespace varlist
