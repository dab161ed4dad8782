#pragma once

/// Day and night on the board.
namespace theGame {

/// Values of `sunlight`; any other means permanent day.
inline constexpr int SUNLIGHT_NIGHT = 1;
inline constexpr int SUNLIGHT_BY_UTC = 2;
inline constexpr int SUNLIGHT_BY_LOCAL_TIME = 3;

/// The player's sunlight setting.
inline int sunlight = SUNLIGHT_BY_UTC;

/// How much sun there is now under that setting, 0 to 1.
float Daylight();

/// Tints the ground of every bought region by the daylight.
void SetDarkness();

} // namespace theGame
