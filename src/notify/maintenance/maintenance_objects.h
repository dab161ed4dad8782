/*
 * Holds the handles of the maintenance drawer's scene objects, shared by the code that binds,
 * wires, draws and animates them. As inline variables they exist once in the program, so what
 * BindMaintenanceDrawer assigns is seen by each file that includes them.
 */
#pragma once

#include "notify/maintenance/modules.h"
#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline scene::Object upPanel_maintenance;
inline scene::Object upPanel_maintenance_panel;
// The schematic with the section names; it opens and closes separately from the main panel.
inline scene::Object upPanel_maintenance_panel2;
inline scene::Object upPanel_maintenance_panel_ScrollView;
inline scene::Object upPanel_maintenance_button_panel2;
inline scene::Object upPanel_maintenance_button_premiumrepair;
inline scene::Object upPanel_maintenance_disabled;

// The index is the module's number in `MODULES` and in the health and repair arrays.
inline std::array<scene::Object, maintenanceScript::MAX_MODULES> upPanel_maintenance_module_button;
/// The slow-wear shortcut, which completes the grid of modules.
inline scene::Object upPanel_maintenance_module_button15;
inline scene::Object upPanel_maintenance_module_border;

inline scene::Object upPanel_maintenance_moduleinfo;
inline scene::Object upPanel_maintenance_moduleinfo_SectionName;
inline scene::Object upPanel_maintenance_moduleinfo_Text;
inline scene::Object upPanel_maintenance_moduleinfo_button;
inline scene::Object upPanel_maintenance_moduleinfo_button_text;
// Shown while at least one team is free.
inline scene::Object upPanel_maintenance_moduleinfo_buttonOutline;
// Health of the chosen module; hidden during a repair, when the repair box takes its place.
inline scene::Object upPanel_maintenance_moduleinfo_Slider;
inline scene::Object upPanel_maintenance_moduleinfo_SliderFill;

// The box of a running repair.
inline scene::Object upPanel_maintenance_clearBackground;
inline scene::Object upPanel_maintenance_clearText;
// Progress of the team now at work, not of the whole queue.
inline scene::Object upPanel_maintenance_clearSlider;
inline scene::Object upPanel_maintenance_button_clear;

inline scene::Object upPanel_maintenance_employee_Text;
inline scene::Object upPanel_maintenance_employee_Image;
inline scene::Object upPanel_maintenance_employee_button_info;
inline scene::Object upPanel_maintenance_employee_button_add;
inline scene::Object walker;

inline scene::Object upPanel_maintenance_controller_slider;
inline scene::Object upPanel_maintenance_controller_slidermax;
inline scene::Object upPanel_maintenance_controller_slidertext;
inline scene::Object upPanel_maintenance_controller_slidertext2;

// Call before any of the handles is used.
void BindMaintenanceDrawer();

} // namespace varlist
