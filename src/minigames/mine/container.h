// The window in which the two chest containers are enlarged.
#pragma once

namespace mineScript {

/// Shows the window, or closes it when it is shown.
void OpenContainerEnhance();
/// Closes the window if it is shown.
void CloseContainerEnhance();

/// Redraws it.
void GeneratePanelEnhance();

/// Enlarges the containers for premium points.
void ContainerEnhanceButtonP();
/// The same for a purple gem; without one, opens the statistics, where they are earned.
void ContainerEnhanceButtonPurple();

} // namespace mineScript
