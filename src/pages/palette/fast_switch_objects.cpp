/*
 * Binds the fast-switch bar's scene objects and attaches their click and pointer-down handlers.
 * Wiring searches below a handle that binding has stored, so binding must come first. The button
 * index is passed on unchanged and serves as the slot in the bar's type list.
 */
#include "pages/palette/fast_switch_objects.h"

#include "help/page/settings.h"
#include "pages/drawers/drawers.h"
#include "pages/palette/fast_switch.h"
#include "ui/input/wiring.h"
#include "ui/objects/binder.h"

#include <span>

void varlist::BindFastSwitch()
{
    fastswitch_button_expand = ui::Binder("/Canvas/fastswitch_button_expand").Off();

    const ui::Binder at("/Canvas/fastswitch_Node");
    fastswitch_Node = at.Off();
    fastswitch_ScrollView = at("Node");
    fastswitch_Node_MAC = at("MAC");
    // The two fixed buttons hang directly on the bar; the other thirteen are in the scrolling
    // part, named `button_2` to `button_14` to match their array index.
    const std::span buttons(fastswitch_Node_button);
    at.Each(buttons.first(FAST_SWITCH_FIXED_BUTTONS), "button_#");
    at.Each(buttons.subspan(FAST_SWITCH_FIXED_BUTTONS), "Node/Node/button_#", FAST_SWITCH_FIXED_BUTTONS);
}

void buttonScript::WireFastSwitch()
{
    using namespace varlist;
    // Needed just for the wiring, so it gets no shared handle.
    const scene::Object rewiringInfo = fastswitch_Node_MAC.Find("button_info");
    ui::OnClick(fastswitch_button_expand, ExpandFastSwitch);
    ui::OnClickEach(fastswitch_Node_button, theGame::OnClickFastSwitchButton);
    ui::OnClick(fastswitch_Node_MAC, FastSwitchMACChange);
    ui::OnClick(rewiringInfo, ButtonMoveAutoConnectInfo);

    // The bar lies over a board that is being edited: no press on it may place a building.
    for (const scene::Object control :
         {fastswitch_button_expand, fastswitch_Node, fastswitch_ScrollView, fastswitch_Node_MAC, rewiringInfo})
        AddPointerDownListener(control);
    for (const scene::Object button : fastswitch_Node_button)
        AddPointerDownListener(button);
}
