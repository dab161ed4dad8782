/*
 * Fills the drawer's shared object handles from paths in the scene. BindMaintenanceDrawer starts
 * at the drawer's root and passes each helper a binder for one branch, so the helpers name only
 * what lies below that branch. It has to run before the drawer is initialised or wired, because
 * that code uses the handles directly. The paths must match the scene's hierarchy.
 */
#include "notify/maintenance/maintenance_objects.h"

#include "ui/objects/binder.h"

namespace varlist {
namespace {

void BindModules(const ui::Binder& at)
{
    // The array holds 15 buttons, one for each module. "m15" stays outside it, because its click
    // leads to the store and not to buttonModule.
    at.Each(upPanel_maintenance_module_button, "m#");
    upPanel_maintenance_module_button15 = at("m15");
    upPanel_maintenance_module_border = at.Off("border");
}

void BindModuleInfo(const ui::Binder& at)
{
    upPanel_maintenance_moduleinfo = at();
    upPanel_maintenance_moduleinfo_SectionName = at("Mask/SectionName");
    upPanel_maintenance_moduleinfo_Text = at("Text");
    upPanel_maintenance_moduleinfo_button = at("button");
    upPanel_maintenance_moduleinfo_button_text = at("button/Text");
    upPanel_maintenance_moduleinfo_buttonOutline = at("buttonOutline");
    upPanel_maintenance_moduleinfo_Slider = at("Slider");
    // The fill is bound apart from its slider because its colour changes with the module's health.
    upPanel_maintenance_moduleinfo_SliderFill = at("Slider/Fill_Area/Fill");
}

void BindRepairBox(const ui::Binder& at)
{
    // Without a name the binder gives the branch's own object, here the box around the three
    // objects below.
    upPanel_maintenance_clearBackground = at.Off();
    upPanel_maintenance_clearText = at("clearText");
    upPanel_maintenance_clearSlider = at("Slider");
    upPanel_maintenance_button_clear = at("button_clear");
}

void BindTeams(const ui::Binder& at)
{
    upPanel_maintenance_employee_Text = at("Text");
    upPanel_maintenance_employee_Image = at("Image");
    upPanel_maintenance_employee_button_info = at("button_info");
    upPanel_maintenance_employee_button_add = at("button_add");
    walker = at.Off("walker");
}

void BindPowerBars(const ui::Binder& at)
{
    upPanel_maintenance_controller_slider = at("Slider");
    upPanel_maintenance_controller_slidermax = at("SliderVarMax");
    upPanel_maintenance_controller_slidertext = at("Slider/Text");
    // Shows the cap, although it hangs under the slider for the current sales and not under
    // "SliderVarMax".
    upPanel_maintenance_controller_slidertext2 = at("Slider/Text2");
}

} // namespace

void BindMaintenanceDrawer()
{
    const ui::Binder at("/Canvas/upPanel/partMaintenance");
    upPanel_maintenance = at.Off();
    upPanel_maintenance_panel = at("Panel");
    upPanel_maintenance_panel2 = at.Off("Panel2");
    upPanel_maintenance_panel_ScrollView = at("Panel/ScrollView");
    upPanel_maintenance_button_panel2 = at("Panel/button_panel2");
    upPanel_maintenance_button_premiumrepair = at("Panel/button_premiumrepair");
    // The repair box hangs directly under the panel, outside the scrolling node bound next.
    BindRepairBox(at.Below("Panel/clearBackground"));

    // This node is the parent of the module information, so it is the one whose height grows when
    // that window unrolls.
    const ui::Binder content = at.Below("Panel/ScrollView/Node");
    upPanel_maintenance_disabled = content.Off("MaintenanceDisabled");
    BindModules(content.Below("Modules"));
    BindModuleInfo(content.Below("ModuleInfo"));
    BindTeams(content.Below("Employee"));
    BindPowerBars(content.Below("Controller"));
}

} // namespace varlist
