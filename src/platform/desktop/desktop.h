#pragma once

#include <filesystem>
#include <functional>

namespace desktop {

/// What the window asks of the game.
struct Game {
    std::function<void(double secondsSinceLastFrame)> frame;
    std::function<void()> pause;
    std::function<void()> resume;
    /// The player closed the window, or a signal ends the program.
    std::function<void()> close;
};

/// Connects to the display. Throws with one clear line when there is none.
void Connect();

/// Opens the window and runs frames until the game quits or the window is closed. With a folder, the window also
/// draws the scene afresh for a test when asked to (`FreshDrawings`).
void Run(const Game& game, const std::filesystem::path& freshDrawings = {});

} // namespace desktop
