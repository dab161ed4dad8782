/*
 * Fills the controller bar's scene handles from one canvas path and then attaches the input
 * handlers to them. WireController uses the handles that BindController stores, so binding has to
 * come first. The same handles are later read by the switch code, which recolours the off button
 * and shows or hides the refill button.
 */
#include "pages/top_panel/controller_objects.h"

#include "pages/drawers/drawers.h"
#include "pages/store/store_focus.h"
#include "pages/top_panel/controller_switch.h"
#include "ui/input/controller_hold.h"
#include "ui/input/wiring.h"
#include "ui/objects/binder.h"

void varlist::BindController()
{
    const ui::Binder at("/Canvas/upPanel/partController");
    controllerCountdown = at.Off("controller");
    controllerCountdownText = at("controller/Text");
    triggerController::controllerImage = at("controller/Image");
    controllerLoad = at.Off("load");
    controllerOff = at.Off("off");
    controllerOff_background = at.Off("off_background");
    controllerDot = at("dot");
    controllerMax = at("max");
    controllerMaxIMG = at("max/Image");
    controllerMaxSecond = at.Off("maxSecond");
}

void buttonScript::WireController()
{
    using namespace varlist;
    ui::OnClick(controllerOff, PowerGridOff);
    ui::OnClick(controllerMax, ExpandMaintenance);
    ui::OnClick(controllerMaxSecond, LinkToManagerControllerMax);
    ui::OnHold(controllerLoad, triggerController::SetControllerHold);
    // The list copies the handles as they stand at this moment, so a handle that is bound again
    // later would not carry its listener over.
    for (const scene::Object control :
         {controllerOff, controllerCountdown, controllerLoad, controllerMax, controllerMaxSecond})
        AddPointerDownListener(control);
}
