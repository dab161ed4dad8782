#pragma once

#include <string>
#include <vector>

namespace theGame {

/// The application is in the background; no frame runs.
inline bool isPaused = false;

/// Steps of a fifth of a second for which the exit button stays armed; 0 when it is not.
inline int trigger_offbutton = 0;

/// A quit is under way.
inline bool gameQuittin = false;
/// Message for the quit screen; empty for an ordinary exit.
inline std::string gameQuittinString;
/// The quit screen stays up and the application does not end by itself.
inline bool gameQuittinBlockQuit = false;

/// Values that the exit save's backup collected, scrolled over the quit screen, and how many there were.
inline std::vector<std::string> applicationQuitList;
inline int applicationQuitListtempint2 = 0;

/// The platform's pause (true) and resume (false) notice.
void HandleAppPause(bool pauseStatus);
/// The window is being closed: saves, as a clean exit, when there is a game to save.
void HandleAppQuit();

/// The back key with nothing left to close: arms the exit button, or quits when it is armed.
void KeyEscape();
/// Every tenth tick: an armed exit button shrinks, and in the end is disarmed.
void StepExitButton();
/// The exit button: saves and quits when armed, otherwise toggles the help page.
void QuitGame();

} // namespace theGame

namespace varlist {

/// Orderly shutdown with a message; with `blockquit` the quit screen stays up.
void CrashGame(const std::string& text, bool blockquit);

} // namespace varlist
