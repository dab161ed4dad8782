#pragma once

/// The capacitor manager: how full the storage is, and two buttons that jump to the cell that matters most.
namespace theGame {

/// The cell ids that the capacitor button and the battery button jump to; 0 for none.
inline int managercapacitor_button1_id = 0;
inline int managercapacitor_button2_id = 0;

void BuildManagerCapacitorPage();

} // namespace theGame

namespace buttonScript {

void ClickManagerCapacitorButton1();
void ClickManagerCapacitorButton2();

/// Switches fast capture, or leads to it in the store while it is not bought.
void FastCaptureButton();

} // namespace buttonScript
