// The player's options and the settings panel that changes them. They belong to the installation, not to a slot.
#pragma once

namespace theGame {

inline constexpr int QUICKACCESS_ASK = 0;
inline constexpr int QUICKACCESS_ON = 1;
inline constexpr int QUICKACCESS_OFF = 2;

inline bool soundOff = false;
/// True hides the crosshair in the middle of the screen.
inline bool crosshair = false;
/// What a long press on the board does: one of the QUICKACCESS_ values.
inline int quickaccess = QUICKACCESS_ASK;
/// 0: a moved building is wired again at its new place; 1: it is not.
inline int moveautoconnect = 0;

} // namespace theGame

namespace buttonScript {

/// Start-up: reads the four options above from the preferences and shows them on their buttons.
void LoadPanelSettings();

/// Opens or closes the settings panel; closing applies a chosen language.
void SelectHelpSettingsButton();

/// Closes the settings panel if it is open.
void CloseHelpSettings();

void ButtonSound();
/// Switches between the window and full screen.
void ButtonNavigationBar();
void ButtonCrosshair();
void ButtonQuickAccess(int idx);
void ButtonMoveAutoConnect(int idx);

/// The fast-switch bar's button that turns re-wiring on and off.
void FastSwitchMACChange();
/// Colours that button green or red.
void UpdateMACColor();
/// Shows or hides the explanation of re-wiring.
void ButtonMoveAutoConnectInfo();

} // namespace buttonScript
