// The window of the online backup, inside the save-slot view.
#pragma once

namespace buttonScript {

/// Wires the window's buttons and lists the codes remembered from earlier runs.
void InitHelpPageExportWindow();

/// Opens or closes the window. The first opening of a run asks the service for the player's codes.
void HelpPageShowExportWindow();

/// Shows the details of the selected backup code, or asks for the list again after a failed request.
void PageHelpExportWindowCodeInfo();

} // namespace buttonScript
