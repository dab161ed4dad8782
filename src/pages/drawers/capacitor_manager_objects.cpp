/*
 * Finds the scene objects of the capacitor manager drawer and connects its controls to their
 * handlers. BindCapacitorManager() fills the shared handles from paths below the drawer's root,
 * and WireCapacitorManager() then uses four of them, so binding has to come first. The paths must
 * match the names in the scene.
 */
#include "pages/drawers/capacitor_manager_objects.h"

#include "pages/drawers/capacitor_manager.h"
#include "pages/drawers/drawers.h"
#include "ui/input/wiring.h"
#include "ui/objects/binder.h"

void varlist::BindCapacitorManager()
{
    const ui::Binder at("/Canvas/upPanel/partManagerCapacitor");
    upPanel_manager_capacitor = at.Off();
    upPanel_manager_capacitor_panel = at("Panel");
    upPanel_manager_capacitor_fastCapture_light = at("Panel/fastCapture/Light");
    upPanel_manager_capacitor_fastCapture_button = at("Panel/fastCapture/Button");
    upPanel_manager_capacitor_fastCapture_button_text = at("Panel/fastCapture/Button/Text");

    // A second binder rooted at the inner panel keeps the row paths short: "battery/Text" here
    // means "Panel/Panel/battery/Text" under the drawer.
    const ui::Binder rows = at.Below("Panel/Panel");
    upPanel_manager_capacitor_text = rows("Text");
    upPanel_manager_capacitor_capacitor = rows("capacitor");
    upPanel_manager_capacitor_capacitorOutline = rows.Off("capacitorOutline");
    upPanel_manager_capacitor_capacitor_text = rows("capacitor/Text");
    upPanel_manager_capacitor_barCapacitor = rows("barCapacitor");
    upPanel_manager_capacitor_battery = rows("battery");
    upPanel_manager_capacitor_batteryOutline = rows.Off("batteryOutline");
    upPanel_manager_capacitor_battery_text = rows("battery/Text");
    upPanel_manager_capacitor_barBattery = rows("barBattery");
}

void buttonScript::WireCapacitorManager()
{
    using namespace varlist;
    // The panel itself is a control: a click on it toggles the drawer, which closes it while it is
    // open.
    ui::OnClick(upPanel_manager_capacitor_panel, ExpandManagerCapacitor);
    ui::OnClick(upPanel_manager_capacitor_capacitor, ClickManagerCapacitorButton1);
    ui::OnClick(upPanel_manager_capacitor_battery, ClickManagerCapacitorButton2);
    ui::OnClick(upPanel_manager_capacitor_fastCapture_button, FastCaptureButton);
    // The same four controls that take clicks also get the pointer-down listener, so a new control
    // has to be added in both places.
    for (const scene::Object control :
         {upPanel_manager_capacitor_panel, upPanel_manager_capacitor_capacitor, upPanel_manager_capacitor_battery,
          upPanel_manager_capacitor_fastCapture_button})
        AddPointerDownListener(control);
}
