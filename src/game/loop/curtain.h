#pragma once

#include "platform/geometry.h"

namespace theGame {

/// Ticks of the whole start-up curtain, and of its closing fade alone.
inline constexpr int CURTAIN_TICKS = 167;
inline constexpr int CURTAIN_FADE_TICKS = 100;

inline constexpr Color CURTAIN_COLOR{0.0975f, 0.2799f, 0.4056f, 1};

/// Ticks left of the curtain. The board takes no taps until it is 0.
inline int background_fade = 0;

/// Shows the time of day at a share of the way from the last save to now, with the weekday when a midnight lies
/// between.
void ShowTimeAway(float share);

/// One tick of the curtain: the title, the replay of the time away, then the fade.
void StepCurtain();

} // namespace theGame
