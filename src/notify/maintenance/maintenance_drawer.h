#pragma once

/// The drawer of the maintenance department.
namespace maintenanceScript {

/// Start callback, after the binding.
void InitMaintenanceDrawer();

/// Attaches all the drawer's handlers.
void StartButtons();

/// Redraws the teams, the bars, the chosen module and the offers. `highlight` shows a lack of free teams in red.
void BuildMaintenancePage(bool highlight);

/// Once a second: refreshes the drawer while it is open.
void MaintenanceSecond();

/// Every frame: the drawer's animations and the walking figure.
void MaintenanceFrame(float frameSeconds);

/// The player agreed to buy a repair of everything.
void PremiumRepair();
/// The player agreed to buy another team.
void AddTechDepart();

} // namespace maintenanceScript
