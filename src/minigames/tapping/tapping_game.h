// The tapping game: hit the cells as they light up.
#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object pageMiniGame;

/// Finds the objects of the page, makes its cells and hides it.
void BindTappingPage();

} // namespace varlist

namespace theGame {

inline bool miniGame_started = false;
/// The most hits in one game.
inline int miniGame_highscore = 0;
/// Hits over all games.
inline int miniGame_totalscore = 0;

} // namespace theGame

namespace buttonScript {

/// Attaches the handlers of the cells and of the back button.
void WireTappingPage();

/// Starts a game unless one is running.
void MiniGameStart();

/// Ends a running game and pays its cash.
void MiniGameFinish();

/// The factor on the game's pay-outs; it grows with the total score.
float GetMiniGameMultiplier();

/// Every tick: the countdown and the lighting of cells while a game runs.
void TappingGameTick();

/// Every second: the stopwatch, and the pause after a game has ended.
void TappingGameSecond();

} // namespace buttonScript
