#pragma once

/// The maintenance drawer's grid of modules, and the window about the chosen one.
namespace maintenanceScript {

/// Gives the buttons and the schematic their icons and names.
void LabelModules();

/// Recolours the module buttons. A button that shows its teams is redrawn only when the rules cleared its flag, or
/// with `ignoreCondition`.
void UpdateModulesColors(bool ignoreCondition);

/// Chooses a module, or lets go of the chosen one.
void buttonModule(int module);
/// Chooses the module whose team will be back first.
void buttonEmployee();
/// Sends a team to the chosen module.
void buttonRepair();
/// Calls the chosen module's teams back.
void buttonCancelRepair();

/// Redraws the chosen module's health or repair; does nothing when none is chosen.
void BuildModuleInfoWindow();

} // namespace maintenanceScript
