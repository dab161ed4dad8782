#pragma once

/// The help page's switch for automatic error reports.
namespace networkScript {

/// Turns the reports off or on.
void ShowRateWindow();
/// Shows on the switch whether they are on.
void UpdateRateButton();

} // namespace networkScript
