#pragma once

#include <array>

namespace theGame {

/// Step that start-up last entered, 1..12; shown when loading is aborted.
inline int Start_error_phase = 0;

/// Real time at start-up and the game clock at that moment (year, month, day, hour, minute, second):
/// the reference of the clock-drift test.
inline double startupRealTime = 0;
inline std::array<int, 6> startupDate{};

/// Start callback: derives the tables that need no save data.
void PrepareGameTables();

/// Loads the game and catches up the time away. With `checkAndroidAutoTime` it first waits for the
/// time service when the device's clock is set by hand; the reply calls it again with false.
void StartAfterStart(bool checkAndroidAutoTime);

/// Offers a new game in a free slot after loading has failed.
void ShowNewGameButton();

} // namespace theGame
