// The sector overview: a sortable table with one row for each bought region.
#pragma once

namespace theGame {

/// The batteries beside the region towers take no surplus from the grid.
inline bool batteryOff = false;

/// Colours the tower-battery switches of the overview and of the cell page.
void UpdateAdvancedPanelBatteryButton();

} // namespace theGame

namespace buttonScript {

/// Attaches the handlers of the overview and of its command tool.
void WireSectorOverview();

/// Asks for the table; it is built a moment later, when the page has slid in.
void triggerGenerateAdvancedPage();

/// Every tick on which the one-second timer does not run: builds the table once it is due.
void StepAdvancedPageCountdown();

/// Builds the table now.
void GenerateAdvancedPage();

/// Empties the table and forgets a pending request.
void EraseAdvancedPage();

/// Builds the table anew after the board has changed.
void AdvancedPageUpdate();

/// Switches the tower batteries on or off.
void AdvancedPageBattery();

} // namespace buttonScript
