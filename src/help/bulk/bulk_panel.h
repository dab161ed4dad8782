// The bulk command tool: a panel on the sector overview that applies one command to many buildings.
#pragma once

namespace buttonScript::classAdvancedPage {

/// Finds and wires the panel's controls and leaves it hidden, with no command chosen.
void InitCommandTool();

/// Shows the panel, or hides it when it is shown.
void OpenCommandTool();

/// Goes to the sector overview and shows the panel with that entry of `Commands` chosen.
void ShowCommandTool(int command);

} // namespace buttonScript::classAdvancedPage
