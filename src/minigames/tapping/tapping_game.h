// The tapping game: hit the cells as they light up.
#pragma once

namespace theGame {

inline bool miniGame_started = false;
/// The hits of the running game.
inline int miniGame_countPassed = 0;
inline int miniGame_lifes = 0;

} // namespace theGame

namespace buttonScript {

/// Starts a game unless one is running.
void MiniGameStart();

/// Ends a running game and pays its cash.
void MiniGameFinish();

/// A tap on a cell: a hit when it is lit, a lost life when it is not, a new game when none is running.
void MiniGameClickCell(int cell);

/// Every tick: the countdown and the lighting of cells while a game runs.
void TappingGameTick();

/// Every second: the stopwatch, and the pause after a game has ended.
void TappingGameSecond();

} // namespace buttonScript
