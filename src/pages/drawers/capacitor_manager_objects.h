/*
 * Holds the handles of the capacitor manager drawer as inline variables, so that the sources
 * including it share one set. BindCapacitorManager() gives them their objects, and code that draws
 * or wires the drawer depends on that having run.
 */
#pragma once

#include "platform/scene/object.h"

namespace varlist {

// The drawer table keeps a reference to this one, so it sees the object that is bound later.
inline scene::Object upPanel_manager_capacitor;
inline scene::Object upPanel_manager_capacitor_panel;
inline scene::Object upPanel_manager_capacitor_text;
inline scene::Object upPanel_manager_capacitor_capacitor;
inline scene::Object upPanel_manager_capacitor_capacitorOutline;
inline scene::Object upPanel_manager_capacitor_capacitor_text;
inline scene::Object upPanel_manager_capacitor_battery;
inline scene::Object upPanel_manager_capacitor_batteryOutline;
inline scene::Object upPanel_manager_capacitor_battery_text;
inline scene::Object upPanel_manager_capacitor_barCapacitor;
inline scene::Object upPanel_manager_capacitor_barBattery;
inline scene::Object upPanel_manager_capacitor_fastCapture_light;
inline scene::Object upPanel_manager_capacitor_fastCapture_button;
inline scene::Object upPanel_manager_capacitor_fastCapture_button_text;

void BindCapacitorManager();

} // namespace varlist

namespace buttonScript {

void WireCapacitorManager();

}
