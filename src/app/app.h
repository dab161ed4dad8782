// The game as its hosts see it: the desktop window and the play driver.
#pragma once

#include <string>

namespace app {

struct Settings {
    std::string dataFolder;
    std::string serviceAddress; ///< empty for none
};

/// Takes the data folder, loads the scene and runs the start callbacks. Throws when the game cannot start at all.
void Launch(const Settings& settings);

/// One frame, without the drawing.
void RunFrame(double secondsSinceLastFrame);

void Pause();
void Resume();
/// The window is being closed: saves as the exit button does.
void Close();

/// Writes what is left and gives the data folder back.
void Shutdown();

} // namespace app
