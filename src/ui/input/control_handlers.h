#pragma once

namespace theGame {

/// The master volume, 0 to 10.
inline int volume = 0;
/// The volume has changed and the one-second timer has to store it.
inline bool triggerVolume = false;

} // namespace theGame

/// Handlers of the controls that are no plain buttons. Each page wires its own.
namespace triggerUp {

// Releases of the top panel's controls.
void UpPanelClickLvlUp();
void UpPanelClickHelpLvlUp();
void UpPanelClickButtonOff();
void UpPanelAdvanced();

// Changes of sliders and text fields; each reads its control itself.
void OnChangeSunlightMode();
void OnChangeVolume();
void OnChangeReportPageSlider();
void OnCommandLineChanged();
/// For Enter only: losing the focus must not run a half-typed command.
void OnCommandLineEndEdit();
/// Keeps the export window's field to the characters of a backup code.
void OnExportWindowCommandChanged();

} // namespace triggerUp
