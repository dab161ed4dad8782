// The tapping game's scores, pace and pay.
#pragma once

namespace theGame {

/// The most hits in one game.
inline int miniGame_highscore = 0;
/// Hits over all games.
inline int miniGame_totalscore = 0;

} // namespace theGame

namespace buttonScript {

/// Every so many hits of the total bring a life and raise the multiplier by its step.
inline constexpr int MINIGAME_HITS_PER_LEVEL = 100;
inline constexpr float MINIGAME_MULTIPLIER_STEP = 0.02f;

/// The total score at which the multiplier next grows.
int GetMiniGameNextLvl();

/// The factor on the game's pay-outs; exactly 1 until the first hundred hits.
float GetMiniGameMultiplier();

/// Milliseconds from one lit cell to the next, after `ticks` of play and with the stopwatch at `seconds`.
int GetLightInterval(int ticks, int seconds);

} // namespace buttonScript
